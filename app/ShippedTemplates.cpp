// The shipped template's folder and path.
#include "app/ShippedTemplates.h"

#include <exception>
#include <system_error>

#include "platform/folders/ProgramFolder.h"
#include "platform/folders/WorkingFolder.h"
#include "platform/text/Utf16.h"

namespace {

// Only a non-empty path is tested, because an empty path joined with "Shablons" would give a
// relative path checked against the process's working folder. The error_code overload turns a
// missing or unreadable folder into false instead of an exception.
bool HoldsTemplates(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder / "Shablons", error);
}

}  // namespace

std::u16string TemplatePath(const std::u16string& directory, const std::string& articleCode) {
  return directory + PathSeparator + u"Shablons" + PathSeparator + ToUtf16(articleCode) + u".dot";
}

std::filesystem::path ProgramDataFolder() {
  const std::filesystem::path executable = ExecutableFolder();
  if (executable.empty()) return {};
#ifdef _WIN32
  return executable;
#else
  // lexically_normal folds the "." and ".." steps of the joined path as text, without consulting
  // the file system.
  return (executable / TAVRELO_DATA_FROM_BINARY).lexically_normal();
#endif
}

std::u16string TemplateFolder(const std::function<std::u16string()>& workingFolder,
                              const std::filesystem::path& dataFolder) {
  std::u16string working;
  std::exception_ptr workingFailure;
  try {
    working = workingFolder();
    if (HoldsTemplates(PathFromUtf16(working))) return working;
  } catch (const std::exception&) {
    // Kept rather than rethrown, so the data folder still gets its chance. A throw from
    // PathFromUtf16 or HoldsTemplates after `working` was set is kept the same way.
    workingFailure = std::current_exception();
  }
  if (HoldsTemplates(dataFolder)) return PathToUtf16(dataFolder);
  if (workingFailure) std::rethrow_exception(workingFailure);
  // Reached only without a failure: `working` is the folder that lacked "Shablons".
  return working;
}

std::u16string ShippedTemplatePath(const std::string& articleCode) {
  return TemplatePath(TemplateFolder(CurrentDirectory, ProgramDataFolder()), articleCode);
}
