/*
 * Checks reading list files by their content. Text in UTF-8, UTF-16LE or Windows-1251 is split
 * into rows with a note on how it was read, and spreadsheets are offered sheet by sheet. It also
 * checks that error messages name only the file and that progress is reported and can cancel. Each
 * test writes its files into its own Cyrillic-named temporary folder set up by TListFolderTest.
 */
#include "app/fill/ListFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/text/Utf16.h"
#include "tests/fill/ListFolder.h"
#include "tests/fill/lists/ListFixtures.h"
#include "tests/fill/sheets/TestZip.h"

namespace {

class ListFile : public TListFolderTest {
 protected:
  // Each folder is named "списки-" followed by the test's name.
  ListFile() : TListFolderTest(u"списки-") {}

  // Returns the TListError message from reading the file, or "no error" so that a missing failure
  // shows up as a mismatch.
  static std::string ErrorOf(const std::filesystem::path& path) {
    try {
      ReadListFile(path);
    } catch (const TListError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(ListFile, CyrillicNameInEveryEncoding) {
  const std::string text = "Название;Цена\r\nЧай;100\r\n";
  for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Windows1251}) {
    const auto path = Written(u"товары «лето».csv", Encoded(text, encoding, encoding != TTextEncoding::Windows1251));
    EXPECT_EQ(ListFileName(path), "товары «лето».csv");
    const TListRows rows = ReadListFile(path);
    EXPECT_EQ(rows.Rows, (std::vector<std::vector<std::string>>{{"Название", "Цена"}, {"Чай", "100"}}));
    // HowRead names the detected encoding and the delimiter found.
    EXPECT_EQ(rows.HowRead, "кодировка " + EncodingName(encoding) + ", разделитель «;»");
  }
}

TEST_F(ListFile, FaultsNameTheFileOnly) {
  // Messages carry the file's name without its folder, plus the system's reason for failing to
  // open it.
  EXPECT_EQ(ErrorOf(Folder / PathFromUtf16(u"нет такого.csv")),
            "Не удалось прочитать файл «нет такого.csv»: файл или папка не найдены");
  std::filesystem::create_directory(Folder / PathFromUtf16(u"папка.csv"));
  EXPECT_EQ(ErrorOf(Folder / PathFromUtf16(u"папка.csv")), "Не удалось прочитать файл «папка.csv»: на месте файла папка");
  EXPECT_EQ(ErrorOf(Written(u"пустой.csv", "")), "Файл «пустой.csv» пуст");
  // Only a zip signature and a few more bytes: the file is taken as an archive by its content and
  // reported as damaged.
  EXPECT_EQ(ErrorOf(Written(u"таблица.xlsx", std::string("PK\3\4\x14\0\0\0", 8))),
            "Файл «таблица.xlsx»: архив повреждён");
  EXPECT_EQ(ErrorOf(Written(u"кавычка.csv", "a;b\n\"1;2\n")), "Файл «кавычка.csv», строка 2: кавычка не закрыта");
}

// A spreadsheet is told by its bytes, whatever its name: its sheets are offered, any one read.
TEST_F(ListFile, SpreadsheetBySheet) {
  const auto sheet = [](const std::string& name, const std::string& value) {
    return "<table:table table:name=\"" + name + "\"><table:table-row><table:table-cell office:value-type=\"string\">"
           "<text:p>" + value + "</text:p></table:table-cell></table:table-row></table:table>";
  };
  const std::string content =
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>" +
      sheet("Склад", "Чай") + sheet("Магазин", "Кофе") + "</office:spreadsheet></office:body></office:document-content>";
  // An OpenDocument spreadsheet under a .csv name; its sheets are listed in document order.
  const auto path = Written(u"остатки.csv", MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                                     {"content.xml", content}}));
  const TListFile file = LoadListFile(path);
  EXPECT_EQ(file.Sheets, (std::vector<std::string>{"Склад", "Магазин"}));
  // Sheet index 1 is the second sheet, «Магазин».
  EXPECT_EQ(ReadListRows(file, 1).Rows, (std::vector<std::vector<std::string>>{{"Кофе"}}));
  EXPECT_EQ(ReadListRows(file, 1).HowRead, "лист «Магазин»");
  // Without a sheet choice, ReadListFile reads the first sheet.
  EXPECT_EQ(ReadListFile(path).Rows, (std::vector<std::vector<std::string>>{{"Чай"}}));
  EXPECT_TRUE(LoadListFile(Written(u"текст.csv", "a;b\n")).Sheets.empty());
}

TEST_F(ListFile, ProgressCoversReadingAndParsing) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "строка " + std::to_string(i) + ";" + std::to_string(i) + "\n";
  const auto path = Written(u"большой.csv", text);
  std::vector<double> reports;
  const TListRows rows = ReadListFile(path, [&](double done) {
    reports.push_back(done);
    return true;
  });
  EXPECT_EQ(rows.Rows.size(), 100000u);
  ASSERT_FALSE(reports.empty());
  // Reports never go back and end at exactly 1; a callback that returns false stops the read with
  // TListCancelled.
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), 1);
  EXPECT_THROW(ReadListFile(path, [](double) { return false; }), TListCancelled);
}

}  // namespace
