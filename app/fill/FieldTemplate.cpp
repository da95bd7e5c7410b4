// The label's text split into literal pieces and column references.
#include "app/fill/FieldTemplate.h"

#include <algorithm>

#include "app/fill/FillError.h"

TFieldTemplate TFieldTemplate::Literal(std::string_view text) {
  TFieldTemplate result;
  result.Pieces.push_back({std::string(text)});
  return result;
}

TFieldTemplate TFieldTemplate::Parse(std::string_view text, const std::vector<std::string>& columns) {
  TFieldTemplate result;
  std::string literal;
  // Only a non-empty literal becomes a piece, so neighbouring fields leave no empty pieces;
  // clear() after the move returns the string to a known empty state.
  const auto flush = [&] {
    if (!literal.empty()) result.Pieces.push_back({std::move(literal)});
    literal.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    // Each doubled brace adds one brace and skips two characters. Because this test runs before
    // the lone «{» test, «{{x}}» becomes the text «{x}».
    if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
      literal += text[i];
      i += 2;
    } else if (text[i] == '{') {
      // The search also stops at another «{» or a newline, so a field cannot nest or span lines.
      // In «{a{b}» it stops at index 2, and the error quotes «{a».
      const std::size_t close = text.find_first_of("{}\n", i + 1);
      if (close == std::string_view::npos || text[close] != '}') {
        // min turns npos into the text's end, so an unclosed field quotes the rest of the text.
        const std::string_view opened = text.substr(i, std::min<std::size_t>(close, text.size()) - i);
        throw TFillError("Поле «" + std::string(opened) + "» не закрыто: нет «}» (для самой скобки пишите «{{»)");
      }
      // The name is used exactly as typed, with no trimming; «{}» matches only a column whose name
      // is empty.
      const std::string name(text.substr(i + 1, close - i - 1));
      const auto column = std::find(columns.begin(), columns.end(), name);
      if (column == columns.end()) throw TFillError("Поле {" + name + "}: в данных нет столбца «" + name + "»");
      flush();
      // The column's index is stored, so Fill reads the record by position without any lookup.
      result.Pieces.push_back({{}, static_cast<int>(column - columns.begin())});
      i = close + 1;
    } else {
      // A lone «}» arrives here and is kept as text.
      literal += text[i++];
    }
  }
  flush();
  return result;
}

std::string TFieldTemplate::Fill(const std::vector<std::string>& record) const {
  std::string text;
  for (const TPiece& piece : Pieces) text += piece.Column < 0 ? piece.Literal : record[piece.Column];
  return text;
}

bool TFieldTemplate::HasFields() const {
  return std::any_of(Pieces.begin(), Pieces.end(), [](const TPiece& piece) { return piece.Column >= 0; });
}
