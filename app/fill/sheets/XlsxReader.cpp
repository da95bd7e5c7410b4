/*
 * Reads an XLSX package with streaming XML handlers, led by its relationship parts. The root
 * relations name the workbook, the workbook lists the sheets with their relation ids and its date
 * system, and the workbook's relations lead to each sheet, the styles and the shared strings.
 * ReadXlsxRows reads them in that order: workbook, styles for which cell styles show dates, shared
 * strings, then the sheet, whose handler turns each cell into shown text and feeds TSheetRows.
 * IsXlsx and XlsxSheetNames need only the workbook part.
 */
#include "app/fill/sheets/XlsxReader.h"

#include <charconv>
#include <map>

#include "app/fill/sheets/SheetRows.h"
#include "app/fill/sheets/SheetValues.h"
#include "app/fill/sheets/XmlStream.h"
#include "app/fill/sheets/ZipEntries.h"

namespace {

// The sheet's size in Excel: no cell lies beyond XFD1048576.
constexpr long long kMaxColumns = 16384;
constexpr long long kMaxRows = 1048576;

std::string FilePlace(const TZipEntries& zip) { return "Файл «" + zip.FileName() + "»"; }

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "xl/workbook.xml" gives "xl/"; a path without a slash gives the package root, "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A relation's target as an archive path: absolute from the package's root, else from the folder
// of the part that names it.
std::string ResolveTarget(const std::string& folder, std::string_view target) {
  // Folder "xl/" and target "worksheets/sheet1.xml" give "xl/worksheets/sheet1.xml";
  // "../media/a.png" gives "media/a.png"; "/xl/styles.xml" gives "xl/styles.xml".
  std::string joined = !target.empty() && target[0] == '/' ? std::string(target.substr(1)) : folder + std::string(target);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Running while start equals the size also takes the last segment after the final slash.
  while (start <= joined.size()) {
    std::size_t end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string part = joined.substr(start, end - start);
    if (part == "..") {
      // A ".." at the root is dropped, so no path climbs above the package.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string path;
  for (const auto& part : parts) path += (path.empty() ? "" : "/") + part;
  return path;
}

// OOXML writes characters XML cannot hold as _xHHHH_ (a carriage return as _x000D_).
std::string DecodeEscapes(std::string text) {
  if (text.find("_x") == std::string::npos) return text;
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned code = 0;
    // Seven characters are needed, "_x", four hex digits and "_", and from_chars must take all
    // four digits, or the text stays as written.
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_' &&
        std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16).ptr == text.data() + i + 6) {
      // Four hex digits reach at most 0xFFFF, so one to three UTF-8 bytes suffice: _x000D_ gives a
      // carriage return, _x00E9_ gives 0xC3 0xA9.
      if (code < 0x80) {
        result += static_cast<char>(code);
      } else if (code < 0x800) {
        result += static_cast<char>(0xC0 | (code >> 6));
        result += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        result += static_cast<char>(0xE0 | (code >> 12));
        result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        result += static_cast<char>(0x80 | (code & 0x3F));
      }
      // Together with the loop's step this moves past the closing underscore.
      i += 6;
    } else {
      result += text[i];
    }
  }
  return result;
}

// The relations of a part: id and type to the archive path of the target.
struct TRelation {
  std::string Type;
  std::string Path;
};

class TRelationsHandler : public TXmlHandler {
 public:
  TRelationsHandler(std::string folder, std::map<std::string, TRelation>& relations)
      : Folder_(std::move(folder)), Relations_(relations) {}
  void Start(std::string_view name, const TXmlAttributes& attributes) override {
    // External targets are links outside the archive and name no part of it.
    if (name != "Relationship" || attributes.Get("TargetMode") == "External") return;
    // A repeated Id keeps the last relation read.
    Relations_[std::string(attributes.Get("Id"))] = {std::string(attributes.Get("Type")),
                                                    ResolveTarget(Folder_, attributes.Get("Target"))};
  }
  void End(std::string_view) override {}
  void Text(std::string_view) override {}

 private:
  std::string Folder_;
  std::map<std::string, TRelation>& Relations_;
};

std::map<std::string, TRelation> ReadRelations(TZipEntries& zip, const std::string& part) {
  std::map<std::string, TRelation> relations;
  const std::string folder = Folder(part);
  // Part "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty part gives "_rels/.rels",
  // the package's root relations.
  const std::string entry = folder + "_rels/" + part.substr(folder.size()) + ".rels";
  // A part without relations gives an empty map, not an error.
  if (!zip.Has(entry)) return relations;
  TRelationsHandler handler(folder, relations);
  ParseXmlEntry(zip, entry, FilePlace(zip), handler);
  return relations;
}

bool HasType(const TRelation& relation, std::string_view kind) {
  const std::string_view type = relation.Type;
  // Only the type's last segment is compared, and it must be preceded by a slash, so a longer
  // segment merely ending in `kind` does not match.
  return type.size() > kind.size() && type.substr(type.size() - kind.size()) == kind &&
         type[type.size() - kind.size() - 1] == '/';
}

std::string WorkbookPath(TZipEntries& zip) {
  for (const auto& [id, relation] : ReadRelations(zip, ""))
    if (HasType(relation, "officeDocument")) return relation.Path;
  // Without root relations, or none naming the document, the usual workbook path is tried.
  return "xl/workbook.xml";
}

struct TSheet {
  std::string Name;
  std::string RelationId;
};

struct TWorkbook {
  bool IsWorkbook = false;
  bool Date1904 = false;
  std::vector<TSheet> Sheets;
};

class TWorkbookHandler : public TXmlHandler {
 public:
  explicit TWorkbookHandler(TWorkbook& workbook) : Workbook_(workbook) {}
  void Start(std::string_view name, const TXmlAttributes& attributes) override {
    // The root element decides: unless it is "workbook", every later element is ignored and
    // IsWorkbook stays false.
    if (Depth_++ == 0) Workbook_.IsWorkbook = name == "workbook";
    if (!Workbook_.IsWorkbook) return;
    if (name == "workbookPr") {
      const std::string_view flag = attributes.Get("date1904");
      Workbook_.Date1904 = flag == "1" || flag == "true";
    } else if (name == "sheet") {
      // The "id" read here is the relation id that ReadXlsxRows looks up in the workbook's
      // relations.
      Workbook_.Sheets.push_back({std::string(attributes.Get("name")), std::string(attributes.Get("id"))});
    }
  }
  void End(std::string_view) override { --Depth_; }
  void Text(std::string_view) override {}

 private:
  TWorkbook& Workbook_;
  int Depth_ = 0;
};

TWorkbook ReadWorkbook(TZipEntries& zip, const std::string& path) {
  TWorkbook workbook;
  // A missing part gives IsWorkbook false, which is how IsXlsx answers no.
  if (!zip.Has(path)) return workbook;
  TWorkbookHandler handler(workbook);
  ParseXmlEntry(zip, path, FilePlace(zip), handler);
  return workbook;
}

// For each cell style, whether it shows a date.
class TStylesHandler : public TXmlHandler {
 public:
  void Start(std::string_view name, const TXmlAttributes& attributes) override {
    if (name == "numFmt") {
      // Custom formats are kept by id, so a style using one is judged by its code rather than by
      // the built-in list.
      CustomDates_[Number(attributes.Get("numFmtId"))] = IsDateFormat(attributes.Get("formatCode"));
    } else if (name == "cellXfs") {
      InCellFormats_ = true;
    } else if (name == "xf" && InCellFormats_) {
      const int id = Number(attributes.Get("numFmtId"));
      const auto custom = CustomDates_.find(id);
      DateStyles.push_back(custom != CustomDates_.end() ? custom->second : IsDateFormat(id));
    }
  }
  void End(std::string_view name) override {
    if (name == "cellXfs") InCellFormats_ = false;
  }
  void Text(std::string_view) override {}

  std::vector<bool> DateStyles;

 private:
  static int Number(std::string_view text) {
    int value = 0;
    // An absent or unreadable number stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  std::map<int, bool> CustomDates_;
  bool InCellFormats_ = false;
};

// The shared strings; a rich text's runs joined, its phonetic hints left out.
class TSharedStringsHandler : public TXmlHandler {
 public:
  void Start(std::string_view name, const TXmlAttributes&) override {
    if (name == "si") {
      Current_.clear();
    } else if (name == "rPh") {
      // Phonetic runs may hold their own t elements; the count keeps their text out of the string.
      ++Phonetic_;
    } else if (name == "t" && Phonetic_ == 0) {
      InText_ = true;
    }
  }
  void End(std::string_view name) override {
    if (name == "si") {
      // One entry per si, in order, so a cell's index picks its string.
      Strings.push_back(DecodeEscapes(std::move(Current_)));
      Current_.clear();
    } else if (name == "rPh") {
      --Phonetic_;
    } else if (name == "t") {
      InText_ = false;
    }
  }
  void Text(std::string_view text) override {
    if (InText_) Current_ += text;
  }

  std::vector<std::string> Strings;

 private:
  std::string Current_;
  int Phonetic_ = 0;
  bool InText_ = false;
};

class TWorksheetHandler : public TXmlHandler {
 public:
  TWorksheetHandler(std::string place, const std::vector<std::string>& strings, const std::vector<bool>& dateStyles,
                    bool date1904)
      : Rows(place), Place_(std::move(place)), Strings_(strings), DateStyles_(dateStyles), Date1904_(date1904) {}

  void Start(std::string_view name, const TXmlAttributes& attributes) override {
    if (name == "sheetData") {
      InData_ = true;
    } else if (!InData_) {
      return;
    } else if (name == "row") {
      const std::string_view number = attributes.Get("r");
      // A row without a number follows the one before: after row 2, it is row 3.
      long long row = Row_ + 1;
      if (!number.empty() &&
          std::from_chars(number.data(), number.data() + number.size(), row).ptr != number.data() + number.size())
        throw TListError(Place_ + ": номер строки «" + std::string(number) + "» не читается");
      // Numbers must increase: a second r="5" after row 5, or one above the sheet's last row, is
      // an error.
      if (row <= Row_ || row > kMaxRows)
        throw TListError(Place_ + ": строка " + std::to_string(row) + " не на своём месте");
      Row_ = row;
      // -1 puts a first cell without a reference at column 0.
      Column_ = -1;
    } else if (name == "c") {
      const std::string_view reference = attributes.Get("r");
      if (reference.empty()) {
        // A cell without a reference takes the next column.
        ++Column_;
      } else {
        const auto place = ParseCellName(reference);
        if (!place || place->Column >= kMaxColumns)
          throw TListError(Place_ + ": ячейка «" + std::string(reference) + "» вне листа");
        Column_ = place->Column;
      }
      Type_ = attributes.Get("t");
      const std::string_view style = attributes.Get("s");
      Style_ = 0;
      // An absent or unreadable style leaves 0.
      std::from_chars(style.data(), style.data() + style.size(), Style_);
      Value_.clear();
      InlineText_.clear();
    } else if (name == "v") {
      InValue_ = true;
    } else if (name == "is") {
      InInline_ = true;
    } else if (name == "rPh") {
      ++Phonetic_;
    } else if (name == "t" && InInline_ && Phonetic_ == 0) {
      InInlineText_ = true;
    }
  }

  void End(std::string_view name) override {
    if (name == "sheetData") {
      InData_ = false;
    } else if (!InData_) {
      return;
    } else if (name == "row") {
      // Each XML row is one sheet row; XLSX has no repeat count.
      Rows.EndRow(Row_);
    } else if (name == "c") {
      EndCell();
    } else if (name == "v") {
      InValue_ = false;
    } else if (name == "is") {
      InInline_ = false;
    } else if (name == "rPh") {
      --Phonetic_;
    } else if (name == "t") {
      InInlineText_ = false;
    }
  }

  void Text(std::string_view text) override {
    // Text may arrive in several pieces, so it is appended.
    if (InValue_) Value_ += text;
    if (InInlineText_) InlineText_ += text;
  }

  TSheetRows Rows;

 private:
  [[noreturn]] void CellError(const std::string& what) const {
    throw TListError(Place_ + ", ячейка " + CellName(Column_, Row_) + ": " + what);
  }

  void EndCell() {
    if (Type_ == "s") {
      const auto index = ParseNumber(Value_);
      // The index must name one of the shared strings read; a sheet without a shared strings part
      // fails every such cell.
      if (!index || *index < 0 || *index >= static_cast<double>(Strings_.size()))
        CellError("нет общей строки «" + Value_ + "»");
      Rows.Cell(Column_, Strings_[static_cast<std::size_t>(*index)], TCellKind::Text);
    } else if (Type_ == "inlineStr") {
      Rows.Cell(Column_, DecodeEscapes(InlineText_), TCellKind::Text);
    } else if (Type_ == "str") {
      Rows.Cell(Column_, DecodeEscapes(Value_), TCellKind::Text);
    } else if (Type_ == "b") {
      // "0" is false, any other value true; an empty value adds nothing.
      if (!Value_.empty()) Rows.Cell(Column_, Value_ == "0" ? "ЛОЖЬ" : "ИСТИНА", TCellKind::Other);
    } else if (Type_ == "e") {
      // An error cell keeps its code text, such as "#DIV/0!".
      Rows.Cell(Column_, Value_, TCellKind::Other);
    } else if (Type_ == "d") {
      // A stored ISO date shows as a date; anything else stays as written, marked Other.
      if (const auto date = IsoDate(Value_))
        Rows.Cell(Column_, *date, TCellKind::NumberOrDate);
      else
        Rows.Cell(Column_, Value_, TCellKind::Other);
    } else if (!Value_.empty()) {
      const auto number = ParseNumber(Value_);
      if (!number) CellError("значение «" + Value_ + "» не число");
      // A style outside the list, as when there is no styles part, means a plain number.
      const bool date = Style_ >= 0 && static_cast<std::size_t>(Style_) < DateStyles_.size() && DateStyles_[Style_];
      // A serial outside the date range falls back to the general number, still marked
      // NumberOrDate.
      const auto dateText = date ? SerialDate(*number, Date1904_) : std::nullopt;
      Rows.Cell(Column_, dateText ? *dateText : GeneralNumber(*number), TCellKind::NumberOrDate);
    }
  }

  std::string Place_;
  const std::vector<std::string>& Strings_;
  const std::vector<bool>& DateStyles_;
  bool Date1904_;
  bool InData_ = false;
  long long Row_ = 0;
  long long Column_ = -1;
  std::string Type_;
  int Style_ = 0;
  std::string Value_;
  std::string InlineText_;
  bool InValue_ = false;
  bool InInline_ = false;
  bool InInlineText_ = false;
  int Phonetic_ = 0;
};

const TRelation* FindRelation(const std::map<std::string, TRelation>& relations, std::string_view kind) {
  // The map is ordered by id, so among several relations of the kind the one with the smallest id
  // is taken.
  for (const auto& [id, relation] : relations)
    if (HasType(relation, kind)) return &relation;
  return nullptr;
}

void Report(const TListProgress& progress, double done) {
  // A false answer from the callback cancels by throwing TListCancelled.
  if (progress && !progress(done)) throw TListCancelled();
}

}  // namespace

bool IsXlsx(TZipEntries& zip) { return ReadWorkbook(zip, WorkbookPath(zip)).IsWorkbook; }

std::vector<std::string> XlsxSheetNames(TZipEntries& zip) {
  std::vector<std::string> names;
  for (auto& sheet : ReadWorkbook(zip, WorkbookPath(zip)).Sheets) names.push_back(std::move(sheet.Name));
  return names;
}

TListRows ReadXlsxRows(TZipEntries& zip, std::size_t sheetIndex, const TListProgress& progress) {
  const std::string workbookPath = WorkbookPath(zip);
  const TWorkbook workbook = ReadWorkbook(zip, workbookPath);
  // The index counts the workbook's sheet list from 0.
  if (sheetIndex >= workbook.Sheets.size())
    throw TListError(FilePlace(zip) + ": в книге нет листа № " + std::to_string(sheetIndex + 1));
  const TSheet& sheet = workbook.Sheets[sheetIndex];
  const std::string place = FilePlace(zip) + ", лист «" + sheet.Name + "»";
  const auto relations = ReadRelations(zip, workbookPath);
  const auto sheetRelation = relations.find(sheet.RelationId);
  // The sheet's relation must exist and lead to an entry in the archive.
  if (sheetRelation == relations.end() || !zip.Has(sheetRelation->second.Path))
    throw TListError(place + ": в архиве нет его данных");

  std::vector<bool> dateStyles;
  // Styles are optional; without them no cell is shown as a date.
  if (const TRelation* styles = FindRelation(relations, "styles"); styles && zip.Has(styles->Path)) {
    TStylesHandler handler;
    ParseXmlEntry(zip, styles->Path, FilePlace(zip), handler);
    dateStyles = std::move(handler.DateStyles);
  }
  Report(progress, 0);
  std::vector<std::string> strings;
  double stringsShare = 0;
  if (const TRelation* shared = FindRelation(relations, "sharedStrings"); shared && zip.Has(shared->Path)) {
    // Shared strings take the first 30% of progress and the sheet the rest: a half-read sheet
    // reports 0.3 + 0.5 × 0.7 = 0.65. Without them the sheet runs from 0 to 1.
    stringsShare = 0.3;
    TSharedStringsHandler handler;
    ParseXmlEntry(zip, shared->Path, FilePlace(zip), handler,
                  [&](double done) { Report(progress, done * stringsShare); });
    strings = std::move(handler.Strings);
  }
  // The handler holds references to strings and dateStyles, which stay alive until the parse below
  // ends.
  TWorksheetHandler handler(place, strings, dateStyles, workbook.Date1904);
  ParseXmlEntry(zip, sheetRelation->second.Path, place, handler,
                [&](double done) { Report(progress, stringsShare + done * (1 - stringsShare)); });
  return handler.Rows.Finish("лист «" + sheet.Name + "»");
}
