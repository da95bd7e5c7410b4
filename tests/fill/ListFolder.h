// A folder of its own for each test that reads list files, named in Cyrillic as users' folders are.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/text/Utf16.h"

class TListFolderTest : public testing::Test {
 protected:
  // The folder's name starts with `prefix`, then the test's.
  explicit TListFolderTest(std::u16string prefix) : FPrefix(std::move(prefix)) {}

  std::filesystem::path Folder;

  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    Folder = std::filesystem::temp_directory_path() / PathFromUtf16(FPrefix + ToUtf16(test->name()));
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
  }
  // Wine now and then refuses to remove a folder just after its files were closed; a leftover in
  // the temporary folder fails nothing.
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }

  std::filesystem::path Written(const std::u16string& name, const std::string& bytes) {
    const std::filesystem::path path = Folder / PathFromUtf16(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  std::u16string FPrefix;
};
