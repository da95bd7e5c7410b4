// The corrections in the registry: round trip per printer, and values that are damaged or not
// ours. HKEY_CURRENT_USER is a scratch key for the test, so the user's settings stay untouched.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/printfit/CorrectionStore.h"

namespace {

const wchar_t* const ScratchKey = L"Software\\TavreloPrint store test";
const wchar_t* const StoreKey = L"Software\\TavreloPrint\\Print correction";

class CorrectionStoreWindows : public testing::Test {
 protected:
  HKEY Scratch = nullptr;

  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, ScratchKey);
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, ScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                             &Scratch, nullptr));
    ASSERT_EQ(ERROR_SUCCESS, RegOverridePredefKey(HKEY_CURRENT_USER, Scratch));
  }
  void TearDown() override {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(Scratch);
    RegDeleteTreeW(HKEY_CURRENT_USER, ScratchKey);
  }

  static void Write(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(HKEY_CURRENT_USER, StoreKey, name, type, data, size));
  }
  static std::wstring Stored(const wchar_t* name) {
    wchar_t value[64] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, StoreKey, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
      return L"(none)";
    return value;
  }
};

}  // namespace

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

  SaveCorrection("Office_Laser", {0, 0});
  EXPECT_EQ(LoadCorrection("Office_Laser"), TPrintCorrection{});
  EXPECT_EQ(LoadCorrection("any printer"), (TPrintCorrection{-100, 100}));
  EXPECT_EQ(LoadCorrection("Other"), TPrintCorrection{});
}

TEST_F(CorrectionStoreWindows, DamagedOrForeignValuesReadAsZero) {
  const DWORD number = 15;
  const std::wstring tooLong(200, L'1');
  const struct {
    const char* What;
    DWORD Type;
    std::wstring Text;  // written with its terminating zero
  } texts[] = {
      {"words", REG_SZ, L"fifteen minus five"},
      {"empty", REG_SZ, L""},
      {"one value", REG_SZ, L"15"},
      {"beyond the limit", REG_SZ, L"101 0"},
      {"millimetres, not tenths", REG_SZ, L"1.5 0"},
      {"full-width digits", REG_SZ, L"\xFF11\xFF15 -5"},
      {"longer than any correction", REG_SZ, tooLong + L" 0"},
      {"several strings", REG_MULTI_SZ, std::wstring(L"15 -5") + L'\0'},
      {"bytes", REG_BINARY, L"15 -5"},
  };
  for (const auto& c : texts) {
    Write(L"Office_Laser", c.Type, c.Text.c_str(), static_cast<DWORD>((c.Text.size() + 1) * sizeof(wchar_t)));
    EXPECT_EQ(LoadCorrection("Office_Laser"), TPrintCorrection{}) << c.What;
  }
  Write(L"Office_Laser", REG_DWORD, &number, sizeof number);
  EXPECT_EQ(LoadCorrection("Office_Laser"), TPrintCorrection{}) << "a number";

  // A damaged value costs only its own printer; saving replaces it.
  SaveCorrection("Home", {7, 8});
  EXPECT_EQ(LoadCorrection("Home"), (TPrintCorrection{7, 8}));
  SaveCorrection("Office_Laser", {3, 4});
  EXPECT_EQ(LoadCorrection("Office_Laser"), (TPrintCorrection{3, 4}));
}
