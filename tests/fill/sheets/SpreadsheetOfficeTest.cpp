// Real spreadsheet files: a CSV and a flat ODS written here, turned into XLSX and ODS by
// LibreOffice (headless), then read back. The flat ODS holds what a CSV cannot: date cells,
// repeated rows and columns, merged cells, a second sheet. Its dates are from March 1900 on:
// before, LibreOffice's day numbers and the 1900 system's differ by one, and XLSX means the latter.
#include "app/fill/sheets/Spreadsheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TRows = std::vector<std::vector<std::string>>;

// Dates in ISO form, which LibreOffice's import takes for dates in every locale.
const char* const kCsv =
    "Код;Название;Цена;Остаток;Годен до;Примечание\n"
    "4607001234567;Молоко «Домик в деревне» 3,2%;0.1;-5;2024-03-05;\n"
    "4607001234568;Кефир;89.9;150000000000000000000;2024-12-31;хранить при +4\n"
    ";;;;;\n";

// The first sheet is meant to read as six full rows. The row marked number-rows-repeated="2"
// should give two identical rows. The leading cell with number-columns-repeated="2" should give
// two empty cells. The cell spanning two columns is followed by a covered cell that reads as
// empty. The string repeated over two columns reads as «два» twice. Date cells use style ce1,
// whose data style N37 shows day.month.year, so 2000-02-29 is expected as 29.02.2000.
const char* const kFods = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:date-style style:name="N37"><number:day number:style="long"/><number:text>.</number:text><number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/></number:date-style>
 <style:style style:name="ce1" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N37"/>
</office:automatic-styles>
<office:body><office:spreadsheet>
<table:table table:name="Склад">
 <table:table-column table:number-columns-repeated="4"/>
 <table:table-row>
  <table:table-cell office:value-type="string"><text:p>Артикул</text:p></table:table-cell>
  <table:table-cell office:value-type="string"><text:p>Товар</text:p></table:table-cell>
  <table:table-cell office:value-type="string"><text:p>Поступил</text:p></table:table-cell>
  <table:table-cell office:value-type="string"><text:p>Вес</text:p></table:table-cell>
 </table:table-row>
 <table:table-row table:number-rows-repeated="2">
  <table:table-cell office:value-type="float" office:value="4607001234567"><text:p>4607001234567</text:p></table:table-cell>
  <table:table-cell office:value-type="string"><text:p>Чай</text:p></table:table-cell>
  <table:table-cell/>
  <table:table-cell office:value-type="float" office:value="0.25"><text:p>0,25</text:p></table:table-cell>
 </table:table-row>
 <table:table-row>
  <table:table-cell table:number-columns-repeated="2"/>
  <table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="2000-02-29"><text:p>29.02.2000</text:p></table:table-cell>
  <table:table-cell office:value-type="float" office:value="-3"><text:p>-3</text:p></table:table-cell>
 </table:table-row>
 <table:table-row>
  <table:table-cell office:value-type="string"><text:p>Б-2</text:p></table:table-cell>
  <table:table-cell office:value-type="string" table:number-columns-spanned="2" table:number-rows-spanned="1"><text:p>Чай «Зелёный»</text:p></table:table-cell>
  <table:covered-table-cell/>
  <table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="1900-03-01"><text:p>01.03.1900</text:p></table:table-cell>
 </table:table-row>
 <table:table-row>
  <table:table-cell office:value-type="string"><text:p>Б-3</text:p></table:table-cell>
  <table:table-cell office:value-type="string" table:number-columns-repeated="2"><text:p>два</text:p></table:table-cell>
  <table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="2024-03-05"><text:p>05.03.2024</text:p></table:table-cell>
 </table:table-row>
</table:table>
<table:table table:name="Второй"><table:table-row><table:table-cell office:value-type="string"><text:p>один</text:p></table:table-cell></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>
)";

// Suite-wide fixture. The inputs are written and converted once, before any test runs. Each test
// then only reads the results from Folder_/out, and the whole folder is removed after the last
// test.
class SpreadsheetOffice : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the folder name keeps two runs on one machine from writing into the same
    // folder.
    Folder_ = new fs::path(fs::temp_directory_path() / ("tavrelo-sheets-" + std::to_string(::getpid())));
    fs::create_directories(*Folder_);
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before soffice reads it.
    std::ofstream(*Folder_ / "товары.csv") << kCsv;
    std::ofstream(*Folder_ / "склад.fods") << kFods;
    // The CSV as UTF-8 with «;», numbers read in English (a point before the fraction), dates
    // recognised.
    Convert("товары.csv", "xlsx", "CSV:59,34,76,1,,1033,false,true");
    // The ODS is converted with the same CSV import options as the XLSX, so one expected table can
    // serve both.
    Convert("товары.csv", "ods", "CSV:59,34,76,1,,1033,false,true");
    // An empty filter adds no --infilter, leaving LibreOffice to choose the import for the flat
    // ODS by itself.
    Convert("склад.fods", "xlsx", {});
    Convert("склад.fods", "ods", {});
  }
  // Removes the inputs, the converted files, the private profile and soffice.log together.
  static void TearDownTestSuite() {
    fs::remove_all(*Folder_);
    delete Folder_;
  }

  // The command runs from inside the folder, so `--outdir out` puts results in Folder_/out, and
  // every conversion appends its output to the same soffice.log.
  static void Convert(const std::string& file, const std::string& format, const std::string& filter) {
    // A profile of its own, so that a parallel run or a user's office does not hold it.
    const std::string command = "cd '" + Folder_->string() + "' && soffice --headless --norestore " +
                                "'-env:UserInstallation=file://" + Folder_->string() + "/profile' " +
                                (filter.empty() ? "" : "'--infilter=" + filter + "' ") + "--convert-to " +
                                format + " --outdir out '" + file + "' >>soffice.log 2>&1";
    // std::system gives the shell's status, so a non-zero value means either the cd or soffice
    // failed, and the printed command shows which one was run. EXPECT rather than ASSERT lets the
    // remaining conversions still run.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Reads a converted file whole, in binary mode so the zip bytes of XLSX and ODS pass unchanged.
  // When the file is missing, it records a failure and returns an empty string.
  static std::string Bytes(const std::string& file) {
    std::ifstream stream(*Folder_ / "out" / file, std::ios::binary);
    EXPECT_TRUE(stream) << "LibreOffice did not write " << file;
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  }

  // Created in SetUpTestSuite and deleted in TearDownTestSuite; it is null outside the suite's
  // lifetime.
  static fs::path* Folder_;
};

fs::path* SpreadsheetOffice::Folder_ = nullptr;

}  // namespace

// The expected values show how the CSV comes back. Decimal points come back as commas ("0,1").
// 150000000000000000000 comes back as "1,5E+20", and ISO dates come back as dd.mm.yyyy. The fourth
// CSV line, made only of separators, gives no row, so there are three rows.
TEST_F(SpreadsheetOffice, ListFromCsvInBothFormats) {
  const TRows expected{
      {"Код", "Название", "Цена", "Остаток", "Годен до", "Примечание"},
      {"4607001234567", "Молоко «Домик в деревне» 3,2%", "0,1", "-5", "05.03.2024", ""},
      {"4607001234568", "Кефир", "89,9", "1,5E+20", "31.12.2024", "хранить при +4"},
  };
  // Both files come from one CSV with one filter, so they must read identically.
  for (const char* file : {"товары.xlsx", "товары.ods"}) {
    SCOPED_TRACE(file);
    const std::string bytes = Bytes(file);
    // The single sheet is expected to carry the CSV's base name.
    EXPECT_EQ(SpreadsheetSheetNames(bytes, file), (std::vector<std::string>{"товары"}));
    const TListRows rows = ReadSpreadsheetRows(bytes, 0, file);
    EXPECT_EQ(rows.Rows, expected);
    // Lines are 1-based source row numbers counting the header, one per row in Rows.
    EXPECT_EQ(rows.Lines, (std::vector<long>{1, 2, 3}));
    EXPECT_TRUE(rows.FirstRowNamesColumns);
    EXPECT_EQ(rows.HowRead, "лист «товары»");
  }
}

// The repeated row counts as two lines, so Lines runs 1 to 6 for six rows.
TEST_F(SpreadsheetOffice, DatesRepeatsMergesAndSheetsInBothFormats) {
  const TRows expected{
      {"Артикул", "Товар", "Поступил", "Вес"},
      {"4607001234567", "Чай", "", "0,25"},
      {"4607001234567", "Чай", "", "0,25"},
      {"", "", "29.02.2000", "-3"},
      {"Б-2", "Чай «Зелёный»", "", "01.03.1900"},
      {"Б-3", "два", "два", "05.03.2024"},
  };
  for (const char* file : {"склад.xlsx", "склад.ods"}) {
    SCOPED_TRACE(file);
    const std::string bytes = Bytes(file);
    EXPECT_EQ(SpreadsheetSheetNames(bytes, file), (std::vector<std::string>{"Склад", "Второй"}));
    const TListRows rows = ReadSpreadsheetRows(bytes, 0, file);
    EXPECT_EQ(rows.Rows, expected);
    EXPECT_EQ(rows.Lines, (std::vector<long>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(rows.FirstRowNamesColumns);
    // The second sheet has one string cell. It is expected back with FirstRowNamesColumns false,
    // so that lone cell stays a record rather than a column name.
    const TListRows second = ReadSpreadsheetRows(bytes, 1, file);
    EXPECT_EQ(second.Rows, (TRows{{"один"}}));
    EXPECT_FALSE(second.FirstRowNamesColumns);
    EXPECT_EQ(second.HowRead, "лист «Второй»");
  }
}
