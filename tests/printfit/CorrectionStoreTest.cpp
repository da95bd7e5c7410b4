// The stored corrections: round trip per printer, files edited on Windows, and files that are
// damaged or not ours, which are kept and named rather than dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/printfit/CorrectionStore.h"
#include "tests/automation/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Members initialise in declaration order: Folder, then File and Config, which both use it. Config
// points XDG_CONFIG_HOME at the test's own folder for the fixture's lifetime. SetUp and TearDown
// remove that folder, so no test sees another's file.
class CorrectionStore : public testing::Test {
 protected:
  fs::path Folder = fs::path(testing::TempDir()) / ("store-" + std::to_string(getpid()));
  fs::path File = Folder / "TavreloPrint" / "print-correction";
  TScopedEnvironment Config{"XDG_CONFIG_HOME", Folder.string()};

  void SetUp() override { fs::remove_all(Folder); }
  void TearDown() override { fs::remove_all(Folder); }

  // Binary mode writes CR LF and byte order marks unchanged, so the loader sees the exact bytes of
  // each case.
  void Write(const std::string& bytes) {
    fs::create_directories(File.parent_path());
    std::ofstream(File, std::ios::binary) << bytes;
  }
  static std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The store's first line with version 1. A header with no version or another version counts as a
// file not written by the store.
const std::string Header = "TavreloPrint print correction 1\n";

}  // namespace

// No printer maps to the literal key "any printer", so it shares one entry with a printer of that
// name.
TEST_F(CorrectionStore, KeyIsThePrinterNameOrAnyPrinter) {
  EXPECT_EQ(CorrectionPrinterKey("Office_Laser"), "Office_Laser");
  EXPECT_EQ(CorrectionPrinterKey(std::nullopt), "any printer");
}

// An empty store loads as zero. Names with backslashes, commas, percent signs and line breaks must
// round trip through the store's one-line-per-printer file.
TEST_F(CorrectionStore, EachPrinterKeepsItsOwnCorrection) {
  EXPECT_EQ(LoadCorrection("any printer"), TPrintCorrection{});
  const std::vector<std::pair<std::string, TPrintCorrection>> printers{
      {"Office_Laser", {15, -5}},
      {"any printer", {-100, 100}},
      {"\\\\server\\Принтер 2, этаж %20", {1, 0}},
      {"line\nbreak\rname", {0, -1}},
  };
  for (const auto& [name, correction] : printers) SaveCorrection(name, correction);
  for (const auto& [name, correction] : printers) EXPECT_EQ(LoadCorrection(name), correction) << name;

  // Saving zero for one printer leaves the others as they were, and a printer never saved reads as
  // zero.
  SaveCorrection("Office_Laser", {0, 0});
  EXPECT_EQ(LoadCorrection("Office_Laser"), TPrintCorrection{});
  EXPECT_EQ(LoadCorrection("any printer"), (TPrintCorrection{-100, 100}));
  EXPECT_EQ(LoadCorrection("Other"), TPrintCorrection{});
  // Written through a temporary file that is renamed over it: nothing else is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), fs::directory_iterator()), 1);
}

// None of these contents may throw. Office_Laser reads as zero for a wrong or missing header, a
// missing name or value, a plus sign, a decimal point, a value past ±100 tenths, an overflowing
// number and a bad escape.
TEST_F(CorrectionStore, DamagedOrForeignContentReadsAsZero) {
  const struct {
    const char* What;
    std::string Bytes;
  } cases[] = {
      {"foreign file", "[General]\nOffice_Laser=15 -5\n"},
      {"header without version", "TavreloPrint print correction\n15 -5 Office_Laser\n"},
      {"header only", Header},
      {"no name", Header + "15 -5\n"},
      {"right beyond the limit", Header + "101 0 Office_Laser\n"},
      {"down beyond the limit", Header + "0 -101 Office_Laser\n"},
      {"millimetres, not tenths", Header + "1.5 0 Office_Laser\n"},
      {"plus sign", Header + "+15 0 Office_Laser\n"},
      {"one value", Header + "15 Office_Laser\n"},
      {"cut short", Header + "15 -"},
      {"broken escape", Header + "15 -5 Office_Laser%G1\n"},
      {"huge number", Header + "99999999999999999999 0 Office_Laser\n"},
      {"binary", std::string("\0\xff\xfe\x01 15 -5 Office_Laser", 23)},
  };
  // Each case overwrites the whole file before loading.
  for (const auto& c : cases) {
    Write(c.Bytes);
    EXPECT_EQ(LoadCorrection("Office_Laser"), TPrintCorrection{}) << c.What;
  }

  // A damaged line costs only its own printer; saving another keeps it as it is, and saving its
  // own printer replaces it.
  Write(Header + "zz 1 Office_Laser\n7 8 Home\n%G1 unreadable line\n");
  // Home still loads although the line before it is damaged and the line after it cannot be read
  // at all.
  EXPECT_EQ(LoadCorrection("Home"), (TPrintCorrection{7, 8}));
  // A printer not yet in the file is appended at the end, and every other line, damaged or not, is
  // kept byte for byte.
  SaveCorrection("Work", {3, 4});
  EXPECT_EQ(Bytes(File), Header + "zz 1 Office_Laser\n7 8 Home\n%G1 unreadable line\n3 4 Work\n");
  // Saving Office_Laser replaces its damaged line in place, keeping its position among the others.
  SaveCorrection("Office_Laser", {3, 4});
  EXPECT_EQ(Bytes(File), Header + "3 4 Office_Laser\n7 8 Home\n%G1 unreadable line\n3 4 Work\n");
}

// A byte order mark, CR LF endings and a missing last line end are all accepted. The next save
// rewrites the file with plain LF, no mark and the usual header.
TEST_F(CorrectionStore, AFileEditedOnWindowsReadsAsWritten) {
  const struct {
    const char* What;
    std::string Bytes;
  } cases[] = {
      {"CRLF line ends", "TavreloPrint print correction 1\r\n15 -5 Office_Laser\r\n7 8 Home\r\n"},
      {"byte order mark", "\xEF\xBB\xBF" + Header + "15 -5 Office_Laser\n7 8 Home\n"},
      {"both, no last line end", "\xEF\xBB\xBFTavreloPrint print correction 1\r\n15 -5 Office_Laser\r\n7 8 Home"},
  };
  for (const auto& c : cases) {
    Write(c.Bytes);
    EXPECT_EQ(LoadStoredCorrection("Office_Laser").Value, (TPrintCorrection{15, -5})) << c.What;
    EXPECT_EQ(LoadStoredCorrection("Office_Laser").Problem, "") << c.What;
    SaveCorrection("Work", {1, 2});
    EXPECT_EQ(Bytes(File), Header + "15 -5 Office_Laser\n7 8 Home\n1 2 Work\n") << c.What;
  }
}

// Problem stays empty for a sound line and for a printer with no line. A damaged line is quoted
// with the text it holds, and a foreign file is named by its full path.
TEST_F(CorrectionStore, WhatCannotBeReadIsNamed) {
  const struct {
    const char* What;
    std::string Bytes;
    std::string Problem;  // for Office_Laser
  } cases[] = {
      {"sound", Header + "15 -5 Office_Laser\n", ""},
      {"nothing stored", Header + "15 -5 Home\n", ""},
      {"words", Header + "zz 1 Office_Laser\n",
       "для принтера «Office_Laser» записано «zz 1», а не два целых числа от -100 до 100 (десятые доли миллиметра)"},
      {"beyond the limit", Header + "101 0 Office_Laser\n",
       "для принтера «Office_Laser» записано «101 0», а не два целых числа от -100 до 100 (десятые доли миллиметра)"},
      {"foreign file", "[General]\nOffice_Laser=15 -5\n", "файл " + File.string() + " не в формате программы"},
  };
  for (const auto& c : cases) {
    Write(c.Bytes);
    EXPECT_EQ(LoadStoredCorrection("Office_Laser").Problem, c.Problem) << c.What;
  }
  // A folder in the file's place is reported as not a file.
  fs::remove(File);
  fs::create_directories(File);
  EXPECT_EQ(LoadStoredCorrection("Office_Laser").Problem, File.string() + " — не файл");
}

// Before saving, a foreign file is moved to ".unreadable" and a fresh file is started. A second
// foreign file goes to ".unreadable-2", so the first survives, and the folder then holds three
// entries.
TEST_F(CorrectionStore, AFileNotOursIsKeptAsideNotOverwritten) {
  const std::string foreign = "[General]\nOffice_Laser=15 -5\n";
  const std::string other = "TavreloPrint print correction 2\n15 -5 Office_Laser\n";
  Write(foreign);
  SaveCorrection("Home", {7, 8});
  EXPECT_EQ(Bytes(File), Header + "7 8 Home\n");
  EXPECT_EQ(Bytes(File.string() + ".unreadable"), foreign);
  // A second one goes beside the first, which stays.
  Write(other);
  SaveCorrection("Home", {1, 1});
  EXPECT_EQ(Bytes(File.string() + ".unreadable"), foreign);
  EXPECT_EQ(Bytes(File.string() + ".unreadable-2"), other);
  EXPECT_EQ(LoadCorrection("Home"), (TPrintCorrection{1, 1}));
  EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), fs::directory_iterator()), 3);
}

// A folder where the file belongs loads as zero, and saving throws a runtime_error whose message
// the caller can show. The single folder entry shows that no temporary file is left behind.
TEST_F(CorrectionStore, UnusableFolderGivesZeroAndASaveErrorToShow) {
  fs::create_directories(File);  // a folder where the file belongs
  EXPECT_EQ(LoadCorrection("any printer"), TPrintCorrection{});
  try {
    SaveCorrection("any printer", {1, 1});
    FAIL() << "saving over a folder succeeded";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Не удалось сохранить поправку печати"), std::string::npos);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(File.parent_path()), fs::directory_iterator()), 1);
}

// A relative XDG_CONFIG_HOME is ignored in favour of HOME/.config, and nothing named "relative" is
// created under the working directory.
TEST_F(CorrectionStore, WithoutAnAbsoluteConfigFolderTheHomeConfigIsUsed) {
  TScopedEnvironment relative("XDG_CONFIG_HOME", "relative/config");
  TScopedEnvironment home("HOME", Folder.string());
  SaveCorrection("any printer", {2, -2});
  EXPECT_TRUE(fs::exists(Folder / ".config" / "TavreloPrint" / "print-correction"));
  EXPECT_FALSE(fs::exists("relative"));
  EXPECT_EQ(LoadCorrection("any printer"), (TPrintCorrection{2, -2}));
}
