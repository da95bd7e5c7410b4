// What the fill dialog remembers of an article, per user: where the last filled sheet ended (the
// label to propose as the next start), the text, the data file and the choices. Kept in the
// settings store, one entry per article: a file under $XDG_CONFIG_HOME/TavreloPrint/ on Linux,
// HKCU\Software\TavreloPrint\Fill on Windows.
#pragma once

#include <optional>
#include <string>

enum class TFillAlignment { Left, Centre };
enum class TFillCodeKind { None, Ean13, Code128, Qr };

struct TFillMemory {
  // The first free label of the last sheet, from 1.
  int NextLabel = 1;
  std::string Text;
  // UTF-8; empty: no data file.
  std::string DataFile;
  int Copies = 1;
  // The column holding each record's count; empty: Copies for every record.
  std::string CountColumn;
  TFillAlignment Alignment = TFillAlignment::Left;
  // Points; none: the largest size that fits.
  std::optional<int> FontSizePoints;
  // Whether the file's first row names the columns; none: as the file's reading detects.
  std::optional<bool> HeaderRow;
  TFillCodeKind Code = TFillCodeKind::None;
  // The column a code's value comes from with a data file, the one value without.
  std::string CodeColumn;
  std::string CodeText;
  bool CodeLeftOfText = false;

  bool operator==(const TFillMemory&) const = default;
};

struct TStoredFillMemory {
  // The defaults when nothing is stored or it cannot be read.
  TFillMemory Value;
  // Empty, or why what is stored could not be read, in Russian.
  std::string Problem;
};

// Never throws.
TStoredFillMemory LoadFillMemory(const std::string& articleCode);

// Replaces the article's entry and keeps the others. Throws std::runtime_error with the Russian
// text to show when it cannot.
void SaveFillMemory(const std::string& articleCode, const TFillMemory& memory);

// The entry as the store keeps it: one line of "name=value" fields parted by ';', with '%', ';',
// '=', spaces and control characters written as %XX, so it is one word of one line everywhere.
std::string FillMemoryText(const TFillMemory& memory);
// None when the text is not such an entry; fields it does not know are passed over.
std::optional<TFillMemory> ParseFillMemoryText(const std::string& text);
