// The readers on small spreadsheets written here by hand, byte for byte: what each format's
// cells become, and every kind of damage.
#include "app/fill/sheets/Spreadsheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fill/sheets/ZipEntries.h"
#include "tests/fill/sheets/TestZip.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

// Replaces only the first match and throws when there is none, so a case whose edit no longer
// matches the fixture fails instead of reading the unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from);
  return text.replace(at, from.size(), to);
}

// Two sheets whose r:id values resolve through workbook.xml.rels; date1904 is false here, and the
// 1904 test switches it on.
const std::string kWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr date1904="false"/><sheets><sheet name="Товары" sheetId="1" r:id="rId1"/><sheet name="Пусто" sheetId="2" r:id="rId2"/></sheets></workbook>)";

// Custom 164 is a date, 165 a time; cell style 1 is the built-in date, 2 the custom date, 3 the time.
const std::string kStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/><numFmt numFmtId="165" formatCode="[$-419]h:mm"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>)";

// Entry 3 is rich text in two runs plus a phonetic run that must not appear in the cell. Entry 4
// holds an _x000A_ escape that becomes a line break.
const std::string kSharedStrings =
    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="5" uniqueCount="5">
<si><t>Код</t></si><si><t>Название</t></si><si><t>Дата</t></si>
<si><r><t xml:space="preserve">Молоко </t></r><r><rPr><b/></rPr><t>3,2%</t></r><rPh sb="0" eb="1"><t>ミルク</t></rPh></si>
<si><t>Цена_x000A_за кг</t></si></sst>)";

// Row 3 left out, row 4 with a gap at E, rows 5 and 6 without values.
const std::string kSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>4</v></c></row>
<row r="2"><c r="A2"><v>4607001234567</v></c><c r="B2" t="s"><v>3</v></c><c r="C2" s="1"><v>45000</v></c><c r="D2"><v>0.1</v></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><r><t>Ке</t></r><r><t>фир</t></r></is></c><c r="B4" t="b"><v>1</v></c><c r="C4" s="2"><v>61</v></c><c r="D4"><v>-12.5</v></c><c r="F4" s="3"><v>0.5</v></c></row>
<row r="5"/><row r="6"><c r="A6" s="1"/></row>
</sheetData><mergeCells count="1"><mergeCell ref="E2:F2"/></mergeCells></worksheet>)";

// A whole package: content types, root relationships, the workbook and its relationships. The
// relationship targets are relative, go through ./ and .., or are absolute from the package root,
// and each must land on its entry; the external hyperlink is outside the archive. sheet2.xml stays
// last, so pop_back in the missing-data case removes exactly that entry.
std::vector<TTestZipEntry> XlsxEntries() {
  return {
      {"[Content_Types].xml",
       R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/></Types>)"},
      {"_rels/.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
      {"xl/workbook.xml", kWorkbook},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="./worksheets/../worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="/xl/sharedStrings.xml"/>
<Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="https://example.com/" TargetMode="External"/>
</Relationships>)"},
      {"xl/styles.xml", kStyles},
      {"xl/sharedStrings.xml", kSharedStrings},
      {"xl/worksheets/sheet1.xml", kSheet},
      {"xl/worksheets/sheet2.xml", R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)"},
  };
}

// Replaces the content of the entry with the given name and zips the rest unchanged; a name that
// matches no entry leaves the package as built.
std::string Xlsx(const std::string& entry = {}, const std::string& content = {}) {
  auto entries = XlsxEntries();
  for (auto& each : entries)
    if (each.Name == entry) each.Content = content;
  return MakeZip(entries);
}

// The last rows repeat to the end of the sheet in every direction, as LibreOffice writes them.
const std::string kContent =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/">
<office:body><office:spreadsheet>
<table:table table:name="Лист1"><table:table-column table:number-columns-repeated="16384"/>
<table:table-row>
 <table:table-cell office:value-type="string" calcext:value-type="string"><text:p>Код</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Название</text:p></table:table-cell>
 <table:table-cell office:value-type="string"><text:p>Дата</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="16381"/>
</table:table-row>
<table:table-row>
 <table:table-cell office:value-type="float" office:value="4607001234567" calcext:value-type="float"><text:p>4,61E+12</text:p></table:table-cell>
 <table:table-cell office:value-type="string" table:number-columns-spanned="2"><text:p>Сыр <text:span>«Российский»</text:span></text:p><text:p>50<text:s text:c="2"/>%<text:tab/>x<text:line-break/>y<text:s/></text:p><office:annotation><dc:creator>Я</dc:creator><text:p>заметка</text:p></office:annotation></table:table-cell>
 <table:covered-table-cell office:value-type="string"><text:p>скрыто</text:p></table:covered-table-cell>
 <table:table-cell table:number-columns-repeated="16381"/>
</table:table-row>
<table:table-row table:number-rows-repeated="2"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
<table:table-row table:number-rows-repeated="3">
 <table:table-cell office:value-type="percentage" office:value="0.15"><text:p>15%</text:p></table:table-cell>
 <table:table-cell office:value-type="currency" office:currency="RUB" office:value="-1234.5" calcext:value-type="currency"><text:p>-1 234,50 ₽</text:p></table:table-cell>
 <table:table-cell office:value-type="date" office:date-value="2024-03-05T00:00:00"><text:p>05.03.24</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="2"/>
 <table:table-cell office:value-type="boolean" office:boolean-value="true" table:number-columns-repeated="2"><text:p>ИСТИНА</text:p></table:table-cell>
 <table:table-cell table:number-columns-repeated="16377"/>
</table:table-row>
<table:table-row table:number-rows-repeated="1048569"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>
</table:table>
<table:table table:name="Справка"><table:table-row><table:table-cell office:value-type="string"><text:p>только текст</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>ещё</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document-content>)";

// The mimetype entry followed by content.xml; a case can pass its own content.
std::string Ods(const std::string& content = kContent) {
  return MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

}  // namespace

TEST(SpreadsheetBytes, XlsxCellsAsTheSpreadsheetShowsThem) {
  const std::string xlsx = Xlsx();
  EXPECT_EQ(SpreadsheetSheetNames(xlsx, "t.xlsx"), (std::vector<std::string>{"Товары", "Пусто"}));
  const TListRows rows = ReadSpreadsheetRows(xlsx, 0, "t.xlsx");
  // Row 3, absent from the XML, becomes an empty row, and rows 5 and 6, which hold no values, are
  // not read. F4 takes the width to column F. Styles decide the text: C2 with built-in format 14
  // and C4 with custom 164 show dates, while F4 with the time format 165 shows its number 0,5.
  // B4's boolean shows as ИСТИНА, and the merge E2:F2 adds nothing.
  EXPECT_EQ(rows.Rows, (TRows{{"Код", "Название", "Дата", "Цена\nза кг", "", ""},
                              {"4607001234567", "Молоко 3,2%", "15.03.2023", "0,1", "", ""},
                              {"", "", "", "", "", ""},
                              {"Кефир", "ИСТИНА", "01.03.1900", "-12,5", "", "0,5"}}));
  EXPECT_EQ(rows.Lines, (std::vector<long>{1, 2, 3, 4}));
  // Here the first row is text and the rows below hold numbers.
  EXPECT_TRUE(rows.FirstRowNamesColumns);
  EXPECT_EQ(rows.HowRead, "лист «Товары»");

  // Sheet 1 has no rows in its sheetData, so it yields no rows and no header.
  const TListRows empty = ReadSpreadsheetRows(xlsx, 1, "t.xlsx");
  EXPECT_TRUE(empty.Rows.empty());
  EXPECT_FALSE(empty.FirstRowNamesColumns);
  EXPECT_EQ(empty.HowRead, "лист «Пусто»");
}

TEST(SpreadsheetBytes, XlsxDatesOfThe1904System) {
  const TListRows rows =
      ReadSpreadsheetRows(Xlsx("xl/workbook.xml", Replace(kWorkbook, "date1904=\"false\"", "date1904=\"1\"")), 0, "t.xlsx");
  ASSERT_EQ(rows.Rows.size(), 4u);
  // In the 1904 system the same serials fall 1462 days later: 45000 is 16.03.2027, and 61 is
  // 02.03.1904, counting 01.01.1904 as 0.
  EXPECT_EQ(rows.Rows[1][2], "16.03.2027");
  EXPECT_EQ(rows.Rows[3][2], "02.03.1904");
}

TEST(SpreadsheetBytes, XlsxCellsWithoutReferencesFollowEachOther) {
  const std::string sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row><c t="inlineStr"><is><t>а</t></is></c><c t="str"><v>б</v></c></row><row><c><v>1</v></c><c t="e"><v>#DIV/0!</v></c><c t="d"><v>2024-02-29T00:00:00</v></c></row>
</sheetData></worksheet>)";
  const TListRows rows = ReadSpreadsheetRows(Xlsx("xl/worksheets/sheet1.xml", sheet), 0, "t.xlsx");
  // Without r attributes, each cell takes the next column and each row the next line. Type str and
  // type e give their text as is, type d gives its ISO date as dd.mm.yyyy, and the first row is
  // padded to three columns.
  EXPECT_EQ(rows.Rows, (TRows{{"а", "б", ""}, {"1", "#DIV/0!", "29.02.2024"}}));
  EXPECT_EQ(rows.Lines, (std::vector<long>{1, 2}));
  EXPECT_TRUE(rows.FirstRowNamesColumns);

  // A number in the first row: it is a record, not the columns' names.
  const std::string numbersFirst = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row><c t="inlineStr"><is><t>а</t></is></c><c><v>2</v></c></row><row><c t="inlineStr"><is><t>б</t></is></c><c><v>3</v></c></row>
</sheetData></worksheet>)";
  EXPECT_FALSE(ReadSpreadsheetRows(Xlsx("xl/worksheets/sheet1.xml", numbersFirst), 0, "t.xlsx").FirstRowNamesColumns);
}

TEST(SpreadsheetBytes, OdsCellsAsTheSpreadsheetShowsThem) {
  const std::string ods = Ods();
  EXPECT_EQ(SpreadsheetSheetNames(ods, "t.ods"), (std::vector<std::string>{"Лист1", "Справка"}));
  const TListRows rows = ReadSpreadsheetRows(ods, 0, "t.ods");
  // The three repeated rows share these values. Percentage, currency and date come from
  // office:value and office:date-value, not from the shown text, and the boolean repeated across
  // two columns fills F and G.
  const std::vector<std::string> last{"0,15", "-1234,5", "05.03.2024", "", "", "ИСТИНА", "ИСТИНА"};
  // Repeats expand, but the trailing empty columns and the final 1048569 empty rows are not read,
  // which leaves 7 columns and 7 rows. The float shows its full value, not 4,61E+12. The spanned
  // B2 takes one column, and the covered C2 shows none of its text. Paragraphs join with a line
  // break; text:s with c=2 gives two spaces, plain text:s one, text:tab a tab and text:line-break
  // a line break; the annotation is left out.
  EXPECT_EQ(rows.Rows, (TRows{{"Код", "Название", "Дата", "", "", "", ""},
                              {"4607001234567", "Сыр «Российский»\n50  %\tx\ny ", "", "", "", "", ""},
                              {"", "", "", "", "", "", ""},
                              {"", "", "", "", "", "", ""},
                              last,
                              last,
                              last}));
  // The repeated rows are counted one by one, so lines run from 1 to 7.
  EXPECT_EQ(rows.Lines, (std::vector<long>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(rows.FirstRowNamesColumns);
  EXPECT_EQ(rows.HowRead, "лист «Лист1»");

  const TListRows text = ReadSpreadsheetRows(ods, 1, "t.ods");
  EXPECT_EQ(text.Rows, (TRows{{"только текст"}, {"ещё"}}));
  // Here the first row is not taken for names, although it is text; the row after it is text too.
  EXPECT_FALSE(text.FirstRowNamesColumns);
  EXPECT_EQ(text.HowRead, "лист «Справка»");
}

TEST(SpreadsheetBytes, ProgressReachesTheEndAndCancels) {
  for (const std::string& bytes : {Xlsx(), Ods()}) {
    std::vector<double> seen;
    ReadSpreadsheetRows(bytes, 0, "t", [&](double done) {
      seen.push_back(done);
      return true;
    });
    ASSERT_FALSE(seen.empty());
    // Progress never goes back, and it ends at exactly 1.0.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i - 1], seen[i]);
    EXPECT_DOUBLE_EQ(seen.back(), 1.0);
    // Refusing at the first call cancels. The counter lets the first call through and refuses the
    // second, so a cancel later in the read also throws TListCancelled.
    EXPECT_THROW(ReadSpreadsheetRows(bytes, 0, "t", [](double) { return false; }), TListCancelled);
    int calls = 0;
    EXPECT_THROW(ReadSpreadsheetRows(bytes, 0, "t", [&](double) { return ++calls < 2; }), TListCancelled);
  }
}

TEST(SpreadsheetBytes, BadInputIsOneLineNamingFileAndPlace) {
  const std::string xlsx = Xlsx();
  // content.xml is put first, so its compressed data starts near the front of the archive, inside
  // the bytes XORed below.
  std::string flipped = MakeZip({{"content.xml", kContent}, {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}});
  // Inside content.xml's deflated data, past its local header.
  for (std::size_t i = 60; i < 90; ++i) flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
  const struct {
    const char* What;
    std::string Bytes;
    std::size_t Sheet;
    std::string Error;
  } cases[] = {
      {"empty", "", 0, "Файл «список.xlsx» пуст"},
      {"text", "Код;Название\n1;2\n", 0, "Файл «список.xlsx»: это не таблица XLSX или ODS"},
      {"truncated", xlsx.substr(0, xlsx.size() / 2), 0, "Файл «список.xlsx»: архив повреждён"},
      {"neither", MakeZip({{"readme.txt", "привет"}}), 0, "Файл «список.xlsx»: это архив, но не таблица XLSX или ODS"},
      {"text document", MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", kContent}}),
       0, "Файл «список.xlsx»: это архив, но не таблица XLSX или ODS"},
      {"damaged data", flipped, 0, "Файл «список.xlsx»: архив повреждён, элемент «content.xml» не читается"},
      {"sheet XML", Xlsx("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>\n<c></row>"), 0,
       "Файл «список.xlsx», лист «Товары»: XML повреждён, строка 2 элемента архива «xl/worksheets/sheet1.xml»"},
      {"strings XML", Xlsx("xl/sharedStrings.xml", "<sst><si><t>Код</t></si>&garbage;"), 0,
       "Файл «список.xlsx»: XML повреждён, строка 1 элемента архива «xl/sharedStrings.xml»"},
      {"content XML", Ods(Replace(kContent, "<text:p>Дата</text:p>", "<text:p>Дата</text:q>")), 0,
       "Файл «список.xlsx»: XML повреждён, строка 8 элемента архива «content.xml»"},
      {"no such XLSX sheet", xlsx, 2, "Файл «список.xlsx»: в книге нет листа № 3"},
      {"no such ODS sheet", Ods(), 2, "Файл «список.xlsx»: в таблице нет листа № 3"},
      {"sheet data missing", MakeZip([] {
         // Without its last entry, sheet2.xml, the second sheet Пусто is still listed but has no
         // data.
         auto entries = XlsxEntries();
         entries.pop_back();
         return entries;
       }()),
       1, "Файл «список.xlsx», лист «Пусто»: в архиве нет его данных"},
      {"not a number", Xlsx("xl/worksheets/sheet1.xml", Replace(kSheet, "<v>0.1</v>", "<v>abc</v>")), 0,
       "Файл «список.xlsx», лист «Товары», ячейка D2: значение «abc» не число"},
      {"no shared string", Xlsx("xl/worksheets/sheet1.xml", Replace(kSheet, "<v>3</v>", "<v>30</v>")), 0,
       "Файл «список.xlsx», лист «Товары», ячейка B2: нет общей строки «30»"},
      {"beyond the last column", Xlsx("xl/worksheets/sheet1.xml", Replace(kSheet, "r=\"F4\"", "r=\"XFE4\"")), 0,
       "Файл «список.xlsx», лист «Товары»: ячейка «XFE4» вне листа"},
      {"ODS not a number", Ods(Replace(kContent, "office:value=\"0.15\"", "office:value=\"15%\"")), 0,
       "Файл «список.xlsx», лист «Лист1», ячейка A5: значение «15%» не число"},
      {"ODS values to the far corner",
       Ods(Replace(kContent, "<table:table-row table:number-rows-repeated=\"1048569\"><table:table-cell table:number-columns-repeated=\"16384\"/>",
                   "<table:table-row table:number-rows-repeated=\"1048569\"><table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"float\" office:value=\"1\"/>")),
       0, "Файл «список.xlsx», лист «Лист1»: лист слишком велик для списка, в нём больше 20 000 000 ячеек"},
  };
  // Each case must throw TListError with exactly its text; a read that returns counts as a
  // failure, and SCOPED_TRACE tells which case it was. In the later cases, 30 is past the 5 shared
  // strings, XFE is one column past the last one, XFD, and the far-corner value repeats over 16384
  // columns of 1048569 rows, past 20 000 000 cells.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    try {
      ReadSpreadsheetRows(c.Bytes, c.Sheet, "список.xlsx");
      ADD_FAILURE() << "read";
    } catch (const TListError& error) {
      EXPECT_EQ(std::string(error.what()), c.Error);
    }
  }
  // SpreadsheetSheetNames fails the same way on the first 100 bytes of the archive, on an ODS
  // without content.xml, on a content without tables and on a content cut short.
  EXPECT_THROW(SpreadsheetSheetNames(xlsx.substr(0, 100), "список.xlsx"), TListError);
  EXPECT_THROW(SpreadsheetSheetNames(MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}), "список.xlsx"),
               TListError);
  EXPECT_THROW(SpreadsheetSheetNames(Ods("<office:document-content/>"), "список.xlsx"), TListError);
  // The names need the whole content, where the rows of the first sheet stop at its end.
  EXPECT_THROW(SpreadsheetSheetNames(Ods(kContent.substr(0, kContent.size() - 40)), "список.xlsx"), TListError);
}

// A few hundred kilobytes that inflate past the limit stop there, whether the entry is the sheet
// or the mimetype, without the memory to hold them.
TEST(SpreadsheetBytes, ZipBombStopsAtTheEntryLimit) {
  // content.xml inflates to one byte past kMaxZipEntryBytes, while the archive stays under a
  // hundredth of that size, as the next line checks.
  const std::string content = MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                       {"content.xml", "<document-content>", kMaxZipEntryBytes + 1}});
  EXPECT_LT(content.size(), kMaxZipEntryBytes / 100);
  try {
    ReadSpreadsheetRows(content, 0, "бомба.ods");
    ADD_FAILURE() << "read";
  } catch (const TListError& error) {
    // The message states the limit as 512 МБ.
    EXPECT_EQ(std::string(error.what()), "Файл «бомба.ods»: элемент архива «content.xml» больше 512 МБ");
  }
  // A mimetype entry that inflates to exactly kMaxZipEntryBytes still lets the names of both
  // sheets be read.
  const std::string mimetype = MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", kMaxZipEntryBytes},
                                        {"content.xml", kContent}});
  EXPECT_EQ(SpreadsheetSheetNames(mimetype, "бомба.ods"), (std::vector<std::string>{"Лист1", "Справка"}));
}
