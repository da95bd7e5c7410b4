// The text on the labels with its fields: «{Название столбца}» stands for the record's value in
// that column, «{{» and «}}» for a brace. Parsed once against the columns, then filled per record
// without looking anything up again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TFieldTemplate {
 public:
  // The same text on every label, braces and all: there are no columns to name.
  static TFieldTemplate Literal(std::string_view text);
  // Throws TFillError for a field that names no column and for a «{» never closed; a lone «}»
  // stands for itself.
  static TFieldTemplate Parse(std::string_view text, const std::vector<std::string>& columns);

  // The text for a record that has a value for every column.
  std::string Fill(const std::vector<std::string>& record) const;
  bool HasFields() const;

 private:
  struct TPiece {
    std::string Literal;
    int Column = -1;  // else the literal
  };
  std::vector<TPiece> Pieces;
};
