/*
 * Reads an ODS archive's content.xml through one streaming XML handler. A pass collects every
 * top-level table's name and, when a sheet index is wanted, also feeds that table's cells into
 * TSheetRows. As soon as the wanted table closes, the handler throws TTableRead to stop parsing,
 * so reaching the document's end instead means the sheet is not there. Cells become the text the
 * sheet shows: numbers through GeneralNumber, ISO dates as day.month.year, booleans as the two
 * Russian words, and other types from the cell's paragraphs.
 */
#include "app/fill/sheets/OdsReader.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/fill/sheets/SheetRows.h"
#include "app/fill/sheets/SheetValues.h"
#include "app/fill/sheets/XmlStream.h"
#include "app/fill/sheets/ZipEntries.h"

namespace {

constexpr std::string_view kOfficeNamespace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kSpreadsheetType = "application/vnd.oasis.opendocument.spreadsheet";
// LibreOffice's sheet: no value lies beyond these.
constexpr long long kMaxColumns = 16384;
constexpr long long kMaxRows = 1048576;

// The start of every error message about this file.
std::string FilePlace(const TZipEntries& zip) { return "Файл «" + zip.FileName() + "»"; }

// An absent or unreadable count leaves the default 1, and 0 or a negative count also becomes 1;
// "3" gives 3.
long long Repeat(const TXmlAttributes& attributes, std::string_view name) {
  const std::string_view text = attributes.Get(name);
  long long count = 1;
  if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), count);
  return count < 1 ? 1 : count;
}

// Thrown once the chosen table has ended: the rest of content.xml is not needed.
struct TTableRead {};

// The tables' names, and the rows of the one chosen (none when `wanted` is empty).
class TContentHandler : public TXmlHandler {
 public:
  TContentHandler(std::string filePlace, std::optional<std::size_t> wanted)
      : Rows(filePlace), FilePlace_(std::move(filePlace)), Wanted_(wanted) {}

  void Start(std::string_view name, const TXmlAttributes& attributes) override {
    if (name == "table") {
      // A table inside a cell is not one of the sheets.
      if (TableDepth_++ > 0) return;
      Names.emplace_back(attributes.Get("name"));
      // The new name's position is this table's index. With no wanted index, Active_ stays false
      // for every table, so only names are gathered.
      Active_ = Wanted_ && *Wanted_ == Names.size() - 1;
      // The rows restart with this sheet's place, so a too-large-sheet error names the sheet.
      if (Active_) Rows = TSheetRows(SheetPlace());
      return;
    }
    // Rows and cells belong to the sheet only at depth 1; those of a table inside a cell are
    // skipped.
    if (!Active_ || TableDepth_ != 1) return;
    if (name == "table-row") {
      RowRepeat_ = Repeat(attributes, "number-rows-repeated");
      // Columns count from 0 again at every row.
      Column_ = 0;
    } else if (name == "table-cell" || name == "covered-table-cell") {
      InCell_ = true;
      Covered_ = name == "covered-table-cell";
      CellRepeat_ = Repeat(attributes, "number-columns-repeated");
      Type_ = attributes.Get("value-type", kOfficeNamespace);
      Value_ = attributes.Get("value", kOfficeNamespace);
      DateValue_ = attributes.Get("date-value", kOfficeNamespace);
      BooleanValue_ = attributes.Get("boolean-value", kOfficeNamespace);
      // Find gives null when the attribute is absent, which keeps an empty string-value apart from
      // none at all.
      const char* stringValue = attributes.Find("string-value", kOfficeNamespace);
      StringValue_ = stringValue ? std::optional<std::string>(stringValue) : std::nullopt;
      Text_.clear();
      Paragraphs_ = 0;
    } else if (!InCell_) {
      return;
    } else if (name == "annotation") {
      // Annotations are counted as they nest; their paragraphs are comments, not the cell's text.
      ++Annotation_;
    } else if (Annotation_ > 0) {
      return;
    } else if (name == "p" || name == "h") {
      // Paragraphs after the first are joined by a newline: paragraphs "a" and "b" give "a\nb".
      if (Paragraphs_++ > 0) Text_ += '\n';
      ++InParagraph_;
    } else if (name == "s") {
      // A space element stands for c spaces, at most 1000 are added.
      Text_.append(static_cast<std::size_t>(std::min<long long>(Repeat(attributes, "c"), 1000)), ' ');
    } else if (name == "tab") {
      Text_ += '\t';
    } else if (name == "line-break") {
      Text_ += '\n';
    }
  }

  void End(std::string_view name) override {
    if (name == "table") {
      // Closing the wanted top-level table ends the parse by throwing TTableRead, which
      // ReadOdsRows catches as success.
      if (--TableDepth_ == 0 && Active_) throw TTableRead();
      return;
    }
    if (!Active_ || TableDepth_ != 1) return;
    if (name == "table-row") {
      // Row_ is the number of the row now ending, checked before its rows are added.
      if (Row_ > kMaxRows) throw TListError(SheetPlace() + ": строк больше, чем может быть на листе");
      Rows.EndRow(Row_, RowRepeat_);
      // A row repeated covers that many sheet rows: one at row 5 with a repeat of 3 fills 5 to 7,
      // and the next row is 8.
      Row_ += RowRepeat_;
    } else if (name == "table-cell" || name == "covered-table-cell") {
      EndCell();
      InCell_ = false;
    } else if (name == "annotation") {
      --Annotation_;
    } else if ((name == "p" || name == "h") && Annotation_ == 0) {
      // Paragraphs inside annotations were never counted at their start, so only those outside are
      // uncounted here.
      --InParagraph_;
    }
  }

  void Text(std::string_view text) override {
    // Only text inside a paragraph of the cell, outside any annotation, becomes its value.
    if (InCell_ && Annotation_ == 0 && InParagraph_ > 0) Text_ += text;
  }

  std::vector<std::string> Names;
  TSheetRows Rows;

 private:
  std::string SheetPlace() const { return FilePlace_ + ", лист «" + Names.back() + "»"; }

  void EndCell() {
    std::string value;
    TCellKind kind = TCellKind::Text;
    // A covered cell keeps the empty value and the Text kind, so it adds nothing to the row.
    if (Covered_) {
      // Merged away: empty, whatever it still holds.
    } else if (Type_ == "float" || Type_ == "percentage" || Type_ == "currency") {
      const auto number = ParseNumber(Value_);
      if (!number)
        throw TListError(SheetPlace() + ", ячейка " + CellName(Column_, Row_) + ": значение «" + Value_ +
                         "» не число");
      value = GeneralNumber(*number);
      kind = TCellKind::NumberOrDate;
    } else if (Type_ == "date") {
      const auto date = IsoDate(DateValue_);
      // An unreadable date-value falls back to the cell's shown text, marked Other so it does not
      // count as a date.
      value = date ? *date : Text_;
      kind = date ? TCellKind::NumberOrDate : TCellKind::Other;
    } else if (Type_ == "boolean") {
      value = BooleanValue_ == "true" ? "ИСТИНА" : "ЛОЖЬ";
      kind = TCellKind::Other;
    } else if (Type_ == "time") {
      value = Text_;
      kind = TCellKind::Other;
    } else {
      // Strings and cells with no value type take string-value when present, else the paragraphs'
      // text.
      value = StringValue_ ? *StringValue_ : Text_;
    }
    // Empty values are not stored but still advance the column below, so thousands of repeated
    // empty cells cost nothing.
    if (!value.empty()) {
      // Only columns that receive a value are checked against the limit, so trailing repeated
      // empty cells never raise this error.
      if (Column_ + CellRepeat_ > kMaxColumns)
        throw TListError(SheetPlace() + ", ячейка " + CellName(Column_, Row_) + ": столбцов больше, чем может быть на листе");
      for (long long copy = 0; copy < CellRepeat_; ++copy) Rows.Cell(Column_ + copy, value, kind);
    }
    Column_ += CellRepeat_;
  }

  std::string FilePlace_;
  std::optional<std::size_t> Wanted_;
  int TableDepth_ = 0;
  bool Active_ = false;
  long long Row_ = 1;
  long long RowRepeat_ = 1;
  long long Column_ = 0;
  bool InCell_ = false;
  bool Covered_ = false;
  long long CellRepeat_ = 1;
  std::string Type_, Value_, DateValue_, BooleanValue_;
  std::optional<std::string> StringValue_;
  std::string Text_;
  int Paragraphs_ = 0;
  int InParagraph_ = 0;
  int Annotation_ = 0;
};

}  // namespace

bool IsOds(TZipEntries& zip) {
  if (!zip.Has("mimetype")) return false;
  // The spreadsheet's type or its template's, which only adds to it.
  return zip.Head("mimetype", kSpreadsheetType.size()) == kSpreadsheetType;
}

std::vector<std::string> OdsSheetNames(TZipEntries& zip) {
  // With no wanted index every table is only named, and the parse runs through the whole of
  // content.xml.
  TContentHandler handler(FilePlace(zip), std::nullopt);
  ParseXmlEntry(zip, "content.xml", FilePlace(zip), handler);
  return handler.Names;
}

TListRows ReadOdsRows(TZipEntries& zip, std::size_t sheetIndex, const TListProgress& progress) {
  TContentHandler handler(FilePlace(zip), sheetIndex);
  // Progress starts at 0 before parsing; a false answer cancels.
  if (progress && !progress(0)) throw TListCancelled();
  try {
    ParseXmlEntry(zip, "content.xml", FilePlace(zip), handler, [&](double done) {
      if (progress && !progress(done)) throw TListCancelled();
    });
  } catch (const TTableRead&) {
    if (progress && !progress(1)) throw TListCancelled();
    return handler.Rows.Finish("лист «" + handler.Names.back() + "»");
  }
  // The parse ended without the wanted table, so the index lies beyond the last sheet.
  throw TListError(FilePlace(zip) + ": в таблице нет листа № " + std::to_string(sheetIndex + 1));
}
