// The run-time documents' folder: a week's documents kept at start, older ones removed, and a
// document written again counting as new.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/Catalogue.h"
#include "app/RunTimeFolder.h"
#include "app/printfit/RunTimeDocuments.h"

#ifndef _WIN32
#include "tests/automation/ScopedEnvironment.h"
#endif

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Week is 24 × 7 = 168 hours; the cases below sit an hour either side of it (167 h kept, 169 h
// removed), so the test never lands exactly on the boundary.
const std::chrono::hours Week{24 * 7};

#ifdef _WIN32
// The cache folder's variable for a scope; the system's own is put back after it.
class TScopedEnvironment {
 public:
  // The variable's value is read before it is overwritten, so the destructor can put it back; only
  // the name pointer is kept, so the string passed as `name` must outlive the object.
  TScopedEnvironment(const wchar_t* name, const std::wstring& value) : FName(name) {
    if (const wchar_t* old = _wgetenv(name)) FOld = old;
    _wputenv_s(name, value.c_str());
  }
  ~TScopedEnvironment() { _wputenv_s(FName, FOld.c_str()); }

 private:
  const wchar_t* FName;
  std::wstring FOld;
};
#endif

// Members are initialised in declaration order: Root exists before Cache points the cache variable
// at it, and Folder is the place under Root where the tests expect the documents to appear.
class RunTimeDocuments : public testing::Test {
 protected:
  fs::path Root = fs::temp_directory_path() / "run-time-documents-test";
#ifdef _WIN32
  TScopedEnvironment Cache{L"LOCALAPPDATA", Root.wstring()};
#else
  TScopedEnvironment Cache{"XDG_CACHE_HOME", Root.string()};
#endif
  fs::path Folder = Root / "TavreloPrint";

  void SetUp() override {
    fs::remove_all(Root);
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Root); }

  // Writes a file whose content is its own name, then moves its write time back by `age` from now
  // on the filesystem clock.
  fs::path Aged(const std::string& name, std::chrono::hours age) {
    const fs::path file = Folder / name;
    std::ofstream(file) << name;
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    return file;
  }
};

}  // namespace

// Ages of 0 h, 6 days and 167 h must survive; 169 h and 400 days must go; a subfolder in the same
// place must be left alone.
TEST_F(RunTimeDocuments, OnlyThoseOlderThanAWeekAreRemoved) {
  const struct {
    const char* Name;
    std::chrono::hours Age;
    bool Kept;
  } cases[] = {
      {"KT5101-test.rtf", 0h, true},
      {"KT5102-r5-d0.rtf", 24h * 6, true},
      {"KT5103-test.rtf", Week - 1h, true},
      {"KT5104-test.rtf", Week + 1h, false},
      {"KT5105-r-3-d2.rtf", 24h * 400, false},
  };
  for (const auto& c : cases) Aged(c.Name, c.Age);
  fs::create_directory(Folder / "a folder");
  RemoveRunTimeDocumentsOlderThan(Week);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(Folder / c.Name), c.Kept) << c.Name;
  EXPECT_TRUE(fs::exists(Folder / "a folder"));
}

// Backdates the sheet to eight days, then asks for it again. The same path must come back, and the
// sheet must survive removal, so the second call has to renew its write time.
TEST_F(RunTimeDocuments, ADocumentWrittenAgainIsNew) {
  const TLabelArticle& article = LabelCatalogue[0];
  const fs::path sheet = TestSheetFile(article);
  fs::last_write_time(sheet, fs::file_time_type::clock::now() - Week - 24h);
  EXPECT_EQ(TestSheetFile(article), sheet);
  RemoveRunTimeDocumentsOlderThan(Week);
  EXPECT_TRUE(fs::exists(sheet));
}

// With no cache root at all, removal must neither throw nor create the folder.
TEST_F(RunTimeDocuments, NoFolderIsNoFailure) {
  fs::remove_all(Root);
  RemoveRunTimeDocumentsOlderThan(Week);
  EXPECT_FALSE(fs::exists(Root));
}

// Two writes with the same stem and extension must give two paths, each holding its own text. A
// writer that throws after partial output must let the exception through and leave no file behind.
TEST_F(RunTimeDocuments, EachNewDocumentIsAFileOfItsOwnAndAFailedOneLeavesNone) {
  const auto write = [](const char* text) { return [text](std::ostream& out) { out << text; }; };
  const fs::path first = WriteNewRunTimeDocument("KT5106-fill", ".rtf", write("one"));
  const fs::path second = WriteNewRunTimeDocument("KT5106-fill", ".rtf", write("two"));
  EXPECT_NE(first, second);
  const auto read = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(first), "one");
  EXPECT_EQ(read(second), "two");
  EXPECT_THROW(WriteNewRunTimeDocument("KT5106-fill", ".rtf",
                                       [](std::ostream& out) {
                                         out << "half";
                                         throw std::runtime_error("cancelled");
                                       }),
               std::runtime_error);
  // Only the first two documents may remain in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2);
}
