// The corrections in the registry: round trip per printer, and values that are damaged or not
// ours, each named. HKEY_CURRENT_USER is a scratch key for the test, so the user's settings stay untouched.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/printfit/CorrectionStore.h"
#include "tests/support/ScratchCurrentUserTest.h"

namespace {

// Each printer is a value under this subkey, named by the printer's name.
const wchar_t* const StoreKey = L"Software\\TavreloPrint\\Print correction";

// The base class is given its scratch key path, under which HKEY_CURRENT_USER is redirected for
// the test.
class CorrectionStoreWindows : public TScratchCurrentUserTest {
 protected:
  CorrectionStoreWindows() : TScratchCurrentUserTest(L"Software\\TavreloPrint store test") {}

  // Writes a value of any type and raw bytes, bypassing SaveCorrection, to plant damaged data. The
  // ASSERT inside a void helper returns only from the helper.
  static void Write(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(HKEY_CURRENT_USER, StoreKey, name, type, data, size));
  }
  // The value is read as REG_SZ into 64 wide characters. A missing value, another type or a longer
  // text all give "(none)".
  static std::wstring Stored(const wchar_t* name) {
    wchar_t value[64] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, StoreKey, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
      return L"(none)";
    return value;
  }
};

}  // namespace

// The stored form is the plain text "right down" in tenths, so the user can read and edit it.
TEST_F(CorrectionStoreWindows, EachPrinterKeepsItsOwnCorrectionAsText) {
  EXPECT_EQ(LoadCorrection("any printer"), TPrintCorrection{});
  const std::vector<std::pair<std::string, TPrintCorrection>> printers{
      {"Office_Laser", {15, -5}},
      {"any printer", {-100, 100}},
      {"\\\\server\\Принтер 2, этаж", {1, 0}},
  };
  for (const auto& [name, correction] : printers) SaveCorrection(name, correction);
  for (const auto& [name, correction] : printers) EXPECT_EQ(LoadCorrection(name), correction) << name;
  // The value is the text the user can read and edit in the registry.
  EXPECT_EQ(Stored(L"Office_Laser"), L"15 -5");
  EXPECT_EQ(Stored(L"\\\\server\\Принтер 2, этаж"), L"1 0");

  // Saving zero for one printer leaves the others, and an unknown printer reads as zero.
  SaveCorrection("Office_Laser", {0, 0});
  EXPECT_EQ(LoadCorrection("Office_Laser"), TPrintCorrection{});
  EXPECT_EQ(LoadCorrection("any printer"), (TPrintCorrection{-100, 100}));
  EXPECT_EQ(LoadCorrection("Other"), TPrintCorrection{});
}

// Each value is written with its terminating zero, and its size in bytes counts that zero. A
// REG_SZ text that is not two integers within ±100 is quoted in full, as UTF-8, even at 200
// digits. Any other type, including REG_EXPAND_SZ, is named with its full registry path.
TEST_F(CorrectionStoreWindows, DamagedOrForeignValuesReadAsZeroAndAreNamed) {
  const DWORD number = 15;
  const std::wstring tooLong(200, L'1');
  const std::string where = "значение реестра HKCU\\Software\\TavreloPrint\\Print correction\\Office_Laser ";
  const std::string notTwoNumbers = "», а не два целых числа от -100 до 100 (десятые доли миллиметра)";
  const struct {
    const char* What;
    DWORD Type;
    std::wstring Text;  // written with its terminating zero
    std::string Problem;
  } texts[] = {
      {"words", REG_SZ, L"fifteen minus five", "для принтера «Office_Laser» записано «fifteen minus five" + notTwoNumbers},
      {"empty", REG_SZ, L"", "для принтера «Office_Laser» записано «" + notTwoNumbers},
      {"one value", REG_SZ, L"15", "для принтера «Office_Laser» записано «15" + notTwoNumbers},
      {"beyond the limit", REG_SZ, L"101 0", "для принтера «Office_Laser» записано «101 0" + notTwoNumbers},
      {"millimetres, not tenths", REG_SZ, L"1.5 0", "для принтера «Office_Laser» записано «1.5 0" + notTwoNumbers},
      {"full-width digits", REG_SZ, L"\xFF11\xFF15 -5",
       "для принтера «Office_Laser» записано «\xEF\xBC\x91\xEF\xBC\x95 -5" + notTwoNumbers},
      {"longer than any correction", REG_SZ, tooLong + L" 0",
       "для принтера «Office_Laser» записано «" + std::string(200, '1') + " 0" + notTwoNumbers},
      {"several strings", REG_MULTI_SZ, std::wstring(L"15 -5") + L'\0', where + "имеет тип REG_MULTI_SZ, а не строку (REG_SZ)"},
      {"bytes", REG_BINARY, L"15 -5", where + "имеет тип REG_BINARY, а не строку (REG_SZ)"},
      {"to be expanded", REG_EXPAND_SZ, L"15 -5", where + "имеет тип REG_EXPAND_SZ, а не строку (REG_SZ)"},
  };
  // Each case overwrites the same value, and the load must give zero together with the expected
  // problem.
  for (const auto& c : texts) {
    Write(L"Office_Laser", c.Type, c.Text.c_str(), static_cast<DWORD>((c.Text.size() + 1) * sizeof(wchar_t)));
    const TStoredCorrection stored = LoadStoredCorrection("Office_Laser");
    EXPECT_EQ(stored.Value, TPrintCorrection{}) << c.What;
    EXPECT_EQ(stored.Problem, c.Problem) << c.What;
  }
  // The DWORD is written apart from the table because its data is a number, not text.
  Write(L"Office_Laser", REG_DWORD, &number, sizeof number);
  EXPECT_EQ(LoadStoredCorrection("Office_Laser").Value, TPrintCorrection{}) << "a number";
  EXPECT_EQ(LoadStoredCorrection("Office_Laser").Problem, where + "имеет тип REG_DWORD, а не строку (REG_SZ)");
  // A printer never saved has no problem to report.
  EXPECT_EQ(LoadStoredCorrection("Never_set").Problem, "");

  // A damaged value costs only its own printer; saving another leaves it, saving its own replaces it.
  SaveCorrection("Home", {7, 8});
  // Saving Home leaves the damaged Office_Laser value and its problem untouched.
  EXPECT_EQ(LoadCorrection("Home"), (TPrintCorrection{7, 8}));
  EXPECT_EQ(LoadStoredCorrection("Office_Laser").Problem, where + "имеет тип REG_DWORD, а не строку (REG_SZ)");
  // Saving Office_Laser replaces the DWORD with a proper string, and its problem clears.
  SaveCorrection("Office_Laser", {3, 4});
  EXPECT_EQ(LoadStoredCorrection("Office_Laser").Value, (TPrintCorrection{3, 4}));
  EXPECT_EQ(LoadStoredCorrection("Office_Laser").Problem, "");
}
