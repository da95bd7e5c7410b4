// What the fill remembers per article, through the platform's settings store: a private file on
// Linux, a scratch HKEY_CURRENT_USER under Wine, so the user's settings stay untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fill/picker/FillMemory.h"

#ifdef _WIN32
#include <windows.h>

#include "tests/support/ScratchCurrentUserTest.h"
#else
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/automation/ScopedEnvironment.h"
#endif

namespace {

#ifdef _WIN32
class FillMemoryStore : public TScratchCurrentUserTest {
 protected:
  FillMemoryStore() : TScratchCurrentUserTest(L"Software\\TavreloPrint fill memory test") {}

  // Writes a value as a user or another program might have; `value` is ASCII.
  static void Store(const std::string& article, const std::string& text) {
    const std::wstring name(article.begin(), article.end());
    const std::wstring value(text.begin(), text.end());
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\TavreloPrint\\Fill", name.c_str(), REG_SZ,
                                             value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))));
  }
};
#else
namespace fs = std::filesystem;

class FillMemoryStore : public testing::Test {
 protected:
  fs::path Folder = fs::path(testing::TempDir()) / ("fill-memory-" + std::to_string(getpid()));
  fs::path File = Folder / "TavreloPrint" / "fill";
  TScopedEnvironment Config{"XDG_CONFIG_HOME", Folder.string()};

  void SetUp() override { fs::remove_all(Folder); }
  void TearDown() override { fs::remove_all(Folder); }
  // Writes a line as a user or another program might have, after those the store wrote.
  void Store(const std::string& article, const std::string& value) {
    ASSERT_TRUE(fs::exists(File));
    std::ofstream(File, std::ios::app) << value << " " << article << "\n";
  }
};
#endif

TFillMemory Everything() {
  TFillMemory memory;
  memory.NextLabel = 17;
  memory.Text = "Мёд липовый {Сорт}\r\nЦена: {Цена} ₽; 100% = «лучший»\nконец строки \t табуляция";
  memory.DataFile = "C:\\Users\\Пётр\\Документы\\прайс; версия=2 (100%).csv";
  memory.Copies = 3;
  memory.CountColumn = "Кол-во = штук; всего";
  memory.Alignment = TFillAlignment::Centre;
  memory.FontSizePoints = 14;
  memory.HeaderRow = false;
  memory.Code = TFillCodeKind::Code128;
  memory.CodeColumn = "Код; товара";
  memory.CodeText = "https://example.org/?a=1&b=2";
  memory.CodeLeftOfText = true;
  return memory;
}

}  // namespace

TEST_F(FillMemoryStore, NothingStoredGivesTheDefaults) {
  const TStoredFillMemory stored = LoadFillMemory("KT5110");
  EXPECT_EQ(stored.Value, TFillMemory{});
  EXPECT_EQ(stored.Value.NextLabel, 1);
  EXPECT_EQ(stored.Value.Copies, 1);
  EXPECT_TRUE(stored.Problem.empty());
}

TEST_F(FillMemoryStore, EachArticleKeepsItsOwnTextFileAndChoices) {
  TFillMemory other;
  other.NextLabel = 5;
  other.Text = "Просто текст";
  other.HeaderRow = true;
  const std::vector<std::pair<std::string, TFillMemory>> articles{
      {"KT5110", Everything()}, {"KT5101", TFillMemory{}}, {"KT5120", other}};
  for (const auto& [code, memory] : articles) SaveFillMemory(code, memory);
  for (const auto& [code, memory] : articles) {
    const TStoredFillMemory stored = LoadFillMemory(code);
    EXPECT_EQ(stored.Value, memory) << code;
    EXPECT_TRUE(stored.Problem.empty()) << stored.Problem;
  }
  // A later fill of one article replaces only its entry.
  TFillMemory later = other;
  later.NextLabel = 9;
  later.FontSizePoints.reset();
  SaveFillMemory("KT5120", later);
  EXPECT_EQ(LoadFillMemory("KT5120").Value, later);
  EXPECT_EQ(LoadFillMemory("KT5110").Value, Everything());
}

TEST_F(FillMemoryStore, AnEntryTheProgramCannotReadIsNamedAndGivesTheDefaults) {
  SaveFillMemory("KT5110", Everything());
  for (const char* value : {"v=2;next=5", "next=5", "v=1;next=0", "v=1;next=abc", "v=1;copies=1000",
                            "v=1;text=%E", "v=1;align=right", "v=1;size=big", "v=1;header=maybe", "v=1;text", "v=1;code=pdf417",
                            "v=1;codeplace=right"}) {
    Store("KT5101", value);
    const TStoredFillMemory stored = LoadFillMemory("KT5101");
    EXPECT_EQ(stored.Value, TFillMemory{}) << value;
    EXPECT_NE(stored.Problem.find("KT5101"), std::string::npos) << value;
  }
  // The others stay readable, and a save of the damaged one replaces it.
  EXPECT_EQ(LoadFillMemory("KT5110").Value, Everything());
  SaveFillMemory("KT5101", Everything());
  EXPECT_EQ(LoadFillMemory("KT5101").Value, Everything());
  EXPECT_EQ(LoadFillMemory("KT5110").Value, Everything());
}

TEST(FillMemoryText, IsOneWordOfOneLineAndReadsBackWhatItWrote) {
  const std::string text = FillMemoryText(Everything());
  EXPECT_EQ(text.find_first_of(" \r\n\t"), std::string::npos) << text;
  EXPECT_TRUE(text.starts_with("v=1;")) << text;
  EXPECT_EQ(ParseFillMemoryText(text), Everything());
  // Fields it does not know, as a later version may write, are passed over.
  EXPECT_EQ(ParseFillMemoryText(text + ";sheet=Лист2"), Everything());
  // Fields left out keep their defaults.
  TFillMemory next;
  next.NextLabel = 4;
  EXPECT_EQ(ParseFillMemoryText("v=1;next=4"), next);
}
