// Where the shipped templates are looked for: the working folder while it holds them, else the
// program's own data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/ShippedTemplates.h"
#include "platform/folders/ProgramFolder.h"
#include "platform/text/Utf16.h"

namespace fs = std::filesystem;

namespace {

// Removes what an earlier run left, so every case starts from an empty folder.
fs::path Folder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("shipped-templates-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

TEST(ShippedTemplates, TheWorkingFolderFirstThenTheProgramsDataFolder) {
  const fs::path working = Folder("working"), data = Folder("data"), empty = Folder("empty");
  fs::create_directory(working / "Shablons");
  fs::create_directory(data / "Shablons");
  // `in` turns a folder into the UTF-16 path callback that TemplateFolder takes for the working
  // folder. `gone` throws instead, as when the working folder has been deleted.
  const auto in = [](const fs::path& folder) { return [folder] { return PathToUtf16(folder); }; };
  const auto gone = []() -> std::u16string { throw std::runtime_error("Рабочая папка программы удалена"); };
  const struct {
    const char* What;
    std::function<std::u16string()> Working;
    fs::path Data;
    fs::path Expected;  // empty: the working folder's failure
  } cases[] = {
      {"working folder with templates", in(working), data, working},
      {"working folder without", in(empty), data, data},
      {"neither", in(empty), empty, empty},
      {"no data folder", in(empty), fs::path(), empty},
      {"working folder gone", gone, data, data},
      {"working folder gone, no templates", gone, empty, fs::path()},
  };
  // The working folder wins when it has Shablons, the data folder when only it has them, and
  // otherwise the working folder itself. When the working folder is gone and the data folder has
  // no templates, the error passes through to the caller.
  for (const auto& c : cases) {
    try {
      EXPECT_EQ(PathFromUtf16(TemplateFolder(c.Working, c.Data)), c.Expected) << c.What;
    } catch (const std::runtime_error& error) {
      // A throw is expected only where Expected is empty; any other case that throws fails with
      // its name and the error's message.
      EXPECT_EQ(c.Expected, fs::path()) << c.What << ": " << error.what();
    }
  }
  for (const fs::path& folder : {working, data, empty}) fs::remove_all(folder);
}

TEST(ShippedTemplates, TheDataFolderIsWhereTheInstallPutsThem) {
  const fs::path executable = ExecutableFolder();
  ASSERT_FALSE(executable.empty());
  // The executable folder must contain this test binary itself, with or without the Windows
  // extension.
  EXPECT_TRUE(fs::exists(executable / "shipped_templates_test") || fs::exists(executable / "shipped_templates_test.exe"));
#ifdef _WIN32
  // The installer puts Shablons beside the program.
  EXPECT_EQ(ProgramDataFolder(), executable);
#else
  // Installed as /usr/bin/TavreloPrint, the templates are under /usr/share/tavreloprint.
  EXPECT_EQ(ProgramDataFolder(), (executable / "../share/tavreloprint").lexically_normal());
#endif
}
