// A data file read off the calling thread, as the fill dialog polls it: the records and how they
// were read once the reading ends, the first row named as asked or as guessed, one Russian line
// naming a file that cannot be read, nothing at all after a cancel, and another sheet of a
// spreadsheet already loaded read without the file.
#include "app/fill/ui/ListReading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/text/Utf16.h"
#include "tests/fill/ListFolder.h"
#include "tests/fill/lists/ListFixtures.h"
#include "tests/fill/sheets/TestZip.h"

#ifdef __linux__
#include <dirent.h>
#endif

namespace {

using namespace std::chrono_literals;

// Generous for a loaded machine; no duration is asserted.
constexpr auto Patience = 60s;

// The outcome once the reading has one; none when the deadline passed first.
std::optional<TListReading::TOutcome> Outcome(TListReading& reading) {
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto outcome = reading.TakeOutcome()) return outcome;
    std::this_thread::sleep_for(10ms);
  }
  return std::nullopt;
}

class ListReading : public TListFolderTest {
 protected:
  ListReading() : TListFolderTest(u"чтение-") {}
};

TEST_F(ListReading, AFileIsReadToItsRecords) {
  const auto path = Written(u"товары.csv", InWindows1251("Название;Цена\r\nЧай;100\r\nКофе;250\r\n"));
  TListReading reading({.Path = path, .File = {}, .Sheet = 0, .FirstRowNamesColumns = {}});
  const auto outcome = Outcome(reading);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->Error, "");
  ASSERT_TRUE(outcome->File);
  EXPECT_EQ(outcome->File->Name, "товары.csv");
  EXPECT_EQ(outcome->Sheet, 0u);
  EXPECT_TRUE(outcome->FirstRowNamesColumns) << "as guessed";
  ASSERT_TRUE(outcome->Records);
  EXPECT_EQ(outcome->Records->Columns, (std::vector<std::string>{"Название", "Цена"}));
  EXPECT_EQ(outcome->Records->Records, (std::vector<std::vector<std::string>>{{"Чай", "100"}, {"Кофе", "250"}}));
  EXPECT_EQ(outcome->Records->Lines, (std::vector<long>{2, 3}));
  EXPECT_EQ(outcome->HowRead, "кодировка Windows-1251, разделитель «;»");
  EXPECT_EQ(reading.Done(), 1);
  // Taken once.
  EXPECT_FALSE(reading.TakeOutcome());

  // The first row a record, as the user says.
  TListReading asked({.Path = path, .File = {}, .Sheet = 0, .FirstRowNamesColumns = false});
  const auto records = Outcome(asked);
  ASSERT_TRUE(records && records->Records);
  EXPECT_FALSE(records->FirstRowNamesColumns);
  EXPECT_EQ(records->Records->Columns, (std::vector<std::string>{"Столбец 1", "Столбец 2"}));
  EXPECT_EQ(records->Records->Records.size(), 3u);
}

TEST_F(ListReading, AFileThatCannotBeReadGivesOneLineNamingIt) {
  std::filesystem::create_directory(Folder / PathFromUtf16(u"папка.csv"));
  const struct {
    std::filesystem::path Path;
    const char* Error;
  } cases[] = {
      {Folder / PathFromUtf16(u"нет такого.csv"), "Не удалось прочитать файл «нет такого.csv»: файл или папка не найдены"},
      {Folder / PathFromUtf16(u"папка.csv"), "Не удалось прочитать файл «папка.csv»: на месте файла папка"},
      {Written(u"пустой.csv", ""), "Файл «пустой.csv» пуст"},
      {Written(u"таблица.xlsx", std::string("PK\3\4\x14\0\0\0", 8)), "Файл «таблица.xlsx»: архив повреждён"},
      {Written(u"кавычка.csv", "a;b\n\"1;2\n"), "Файл «кавычка.csv», строка 2: кавычка не закрыта"},
      {Written(u"длинная.csv", "Имя;Цена\nЧай;100\nКофе;250;сорт\n"),
       "Файл «длинная.csv», строка 3: значений больше, чем столбцов (3 вместо 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Error);
    TListReading reading({.Path = c.Path, .File = {}, .Sheet = 0, .FirstRowNamesColumns = {}});
    const auto outcome = Outcome(reading);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->Error, c.Error);
    EXPECT_FALSE(outcome->Records);
  }
}

// Another sheet of a workbook already loaded: its rows, the same file, no second load.
TEST_F(ListReading, ASheetOfASpreadsheetAlreadyLoaded) {
  const auto sheet = [](const std::string& name, const std::string& value) {
    return "<table:table table:name=\"" + name + "\"><table:table-row><table:table-cell office:value-type=\"string\">"
           "<text:p>" + value + "</text:p></table:table-cell></table:table-row></table:table>";
  };
  const std::string content =
      "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>" +
      sheet("Склад", "Чай") + sheet("Магазин", "Кофе") + "</office:spreadsheet></office:body></office:document-content>";
  const auto path = Written(u"остатки.ods", MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                                     {"content.xml", content}}));
  TListReading first({.Path = path, .File = {}, .Sheet = 0, .FirstRowNamesColumns = {}});
  const auto loaded = Outcome(first);
  ASSERT_TRUE(loaded && loaded->File);
  EXPECT_EQ(loaded->File->Sheets, (std::vector<std::string>{"Склад", "Магазин"}));
  ASSERT_TRUE(loaded->Records);
  EXPECT_EQ(loaded->Records->Records, (std::vector<std::vector<std::string>>{{"Чай"}}));

  // Gone from the disk: the second sheet comes from the bytes loaded.
  std::filesystem::remove(path);
  TListReading second({.Path = {}, .File = loaded->File, .Sheet = 1, .FirstRowNamesColumns = {}});
  const auto other = Outcome(second);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->Error, "");
  EXPECT_EQ(other->File, loaded->File);
  EXPECT_EQ(other->Sheet, 1u);
  ASSERT_TRUE(other->Records);
  EXPECT_EQ(other->Records->Records, (std::vector<std::vector<std::string>>{{"Кофе"}}));
  EXPECT_EQ(other->HowRead, "лист «Магазин»");
}

#ifdef __linux__
int ThreadsOfThisProcess() {
  int count = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(tasks))
      if (entry->d_name[0] != '.') ++count;
    closedir(tasks);
  }
  return count;
}

// A cancelled reading ends without an outcome, whether it was loading the file or reading a sheet.
TEST_F(ListReading, ACancelledReadingLeavesNoOutcome) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "строка " + std::to_string(i) + ";" + std::to_string(i) + "\n";
  const auto path = Written(u"большой.csv", text);
  const auto file = std::make_shared<const TListFile>(LoadListFile(path));
  const int threadsBefore = ThreadsOfThisProcess();
  for (const bool loaded : {false, true}) {
    SCOPED_TRACE(loaded ? "a sheet of a file loaded" : "a file");
    auto reading = std::make_unique<TListReading>(
        loaded ? TListReading::TRequest{.Path = {}, .File = file, .Sheet = 0, .FirstRowNamesColumns = {}}
               : TListReading::TRequest{.Path = path, .File = {}, .Sheet = 0, .FirstRowNamesColumns = {}});
    reading->Cancel();
    // Its thread has ended once the process is back to the threads it had.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (ThreadsOfThisProcess() > threadsBefore && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(10ms);
    ASSERT_EQ(ThreadsOfThisProcess(), threadsBefore);
    EXPECT_FALSE(reading->TakeOutcome());
    EXPECT_LT(reading->Done(), 1);
  }
}
#endif

}  // namespace
