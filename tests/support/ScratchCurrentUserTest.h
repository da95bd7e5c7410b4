// A Windows test whose HKEY_CURRENT_USER is a scratch key of its own, emptied before and after, so
// the user's settings stay untouched.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

class TScratchCurrentUserTest : public testing::Test {
 protected:
  // `scratchKey`: under the real HKEY_CURRENT_USER, one for each test program.
  explicit TScratchCurrentUserTest(const wchar_t* scratchKey) : FScratchKey(scratchKey) {}

  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, FScratchKey);
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, FScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                             &FScratch, nullptr));
    ASSERT_EQ(ERROR_SUCCESS, RegOverridePredefKey(HKEY_CURRENT_USER, FScratch));
  }
  void TearDown() override {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(FScratch);
    RegDeleteTreeW(HKEY_CURRENT_USER, FScratchKey);
  }

 private:
  const wchar_t* FScratchKey;
  HKEY FScratch = nullptr;
};
