#include "app/fill/lists/DelimitedText.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "app/fill/lists/TextDecoding.h"

namespace {

// Bytes decoded and parsed at a time, and between two reports of progress.
constexpr std::size_t PieceSize = 64 * 1024;

// Rows the separator is guessed from, at most.
constexpr std::size_t SampleRows = 50;

class TDelimitedParser {
 public:
  TDelimitedParser(char separator, const std::string& fileName) : Separator(separator), FileName(fileName) {}

  // Throws TListError at a control character no text file holds.
  void Feed(std::string_view text) {
    for (const char c : text) Take(c);
  }

  // Throws TListError when a quote is still open.
  void Finish() {
    if (State == TState::Quoted) throw TListError(FileLinePlace(FileName, QuoteLine) + ": кавычка не закрыта");
    if (State != TState::RowStart) EndRow();
    State = TState::RowStart;
  }

  // The line the next character is on.
  long Line() const { return CurrentLine; }

  TListRows Rows;

 private:
  enum class TState { RowStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };

  char Separator;
  const std::string& FileName;
  TState State = TState::RowStart;
  bool AfterCarriageReturn = false;
  long CurrentLine = 1;
  long RowLine = 1;
  long QuoteLine = 0;
  std::string Field;
  std::vector<std::string> Row;

  void Take(char c) {
    // The LF of a CRLF: the line was counted and the row ended at the CR.
    if (AfterCarriageReturn) {
      AfterCarriageReturn = false;
      if (c == '\n') return;
    }
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') {
      throw TListError(FileLinePlace(FileName, CurrentLine) + ": двоичные данные, это не текстовый список");
    }
    const bool lineEnd = c == '\n' || c == '\r';
    if (lineEnd) {
      ++CurrentLine;
      AfterCarriageReturn = c == '\r';
    }
    switch (State) {
      case TState::RowStart:
        if (lineEnd) return;
        RowLine = CurrentLine;
        State = TState::FieldStart;
        [[fallthrough]];
      case TState::FieldStart:
        if (c == '"') {
          State = TState::Quoted;
          QuoteLine = CurrentLine;
          return;
        }
        State = TState::Unquoted;
        [[fallthrough]];
      case TState::Unquoted:
        break;
      case TState::Quoted:
        if (c == '"') {
          State = TState::QuoteInQuoted;
        } else {
          // A line break in a value is one LF, whatever the file's line ends.
          Field += c == '\r' ? '\n' : c;
        }
        return;
      case TState::QuoteInQuoted:
        if (c == '"') {
          Field += '"';
          State = TState::Quoted;
          return;
        }
        // Text after the closing quote is kept, as if unquoted.
        State = TState::Unquoted;
        break;
    }
    if (c == Separator) {
      EndField();
      State = TState::FieldStart;
    } else if (lineEnd) {
      EndRow();
      State = TState::RowStart;
    } else {
      Field += c;
    }
  }

  void EndField() {
    Row.push_back(std::move(Field));
    Field.clear();
  }

  void EndRow() {
    EndField();
    const bool empty = std::all_of(Row.begin(), Row.end(), [](const std::string& value) { return value.empty(); });
    if (!empty) {
      Rows.Rows.push_back(std::move(Row));
      Rows.Lines.push_back(RowLine);
    }
    Row.clear();
  }
};

struct TSeparator {
  char Character;
  const char* Name;
};

// In this order when several fit equally well: a tab is rarely part of a value, and a comma is
// often one, as the decimal comma.
constexpr std::array<TSeparator, 3> Separators = {{{'\t', "табуляция"}, {';', ";"}, {',', ","}}};

// How well a separator splits the sample: how many rows share the most common field count, when
// that count is above one.
std::size_t Fit(const TListRows& sample) {
  std::map<std::size_t, std::size_t> rowsByCount;
  for (std::size_t i = 0; i < std::min(sample.Rows.size(), SampleRows); ++i) ++rowsByCount[sample.Rows[i].size()];
  std::pair<std::size_t, std::size_t> best{0, 0};  // rows, count
  for (const auto& [count, rows] : rowsByCount) {
    if (count > 1 && rows > best.first) best = {rows, count};
  }
  return best.first;
}

// The beginning of the text, decoded; only its whole rows are looked at.
std::string DecodedBeginning(std::string_view bytes, TTextEncoding encoding) {
  std::string text;
  TTextDecoder decoder(encoding);
  decoder.Decode(bytes.substr(0, PieceSize), text);
  return text;
}

// Nullptr when no separator splits the rows: a list of one column.
const TSeparator* GuessedSeparator(const std::string& beginning, const std::string& fileName) {
  const TSeparator* best = nullptr;
  std::size_t bestFit = 0;
  for (const TSeparator& separator : Separators) {
    TDelimitedParser parser(separator.Character, fileName);
    try {
      parser.Feed(beginning);
    } catch (const TListError&) {
      // The whole reading tells where.
    }
    const std::size_t fit = Fit(parser.Rows);
    if (fit > bestFit) best = &separator, bestFit = fit;
  }
  return best;
}

}  // namespace

TListRows ReadDelimitedText(std::string_view bytes, const std::string& fileName, const TListProgress& progress) {
  const auto report = [&](double done) {
    if (progress && !progress(done)) throw TListCancelled();
  };
  report(0);
  if (bytes.empty()) throw TListError("Файл «" + fileName + "» пуст");
  const TDetectedEncoding detected = DetectEncoding(bytes);
  const std::string_view text = bytes.substr(detected.MarkLength);
  const TSeparator* separator = GuessedSeparator(DecodedBeginning(text, detected.Encoding), fileName);

  TDelimitedParser parser(separator ? separator->Character : '\0', fileName);
  TTextDecoder decoder(detected.Encoding);
  std::string piece;
  for (std::size_t start = 0; start < text.size(); start += PieceSize) {
    piece.clear();
    const bool valid = decoder.Decode(text.substr(start, PieceSize), piece);
    parser.Feed(piece);
    if (!valid) throw TListError(FileLinePlace(fileName, parser.Line()) + ": неверный текст UTF-16");
    report(static_cast<double>(start + PieceSize < text.size() ? start + PieceSize : text.size()) / text.size());
  }
  piece.clear();
  decoder.Finish(piece);
  parser.Feed(piece);
  if (decoder.Unfinished()) throw TListError(FileLinePlace(fileName, parser.Line()) + ": текст UTF-16 оборван");
  parser.Finish();
  if (parser.Rows.Rows.empty()) throw TListError("Файл «" + fileName + "» пуст");

  TListRows rows = std::move(parser.Rows);
  rows.FirstRowNamesColumns = FirstRowNamesColumnsGuess(rows.Rows);
  rows.HowRead = "кодировка " + EncodingName(detected.Encoding) + ", " +
                 (separator ? std::string("разделитель «") + separator->Name + "»" : std::string("без разделителя"));
  return rows;
}
