#include "app/RunTimeFolder.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "platform/folders/UserFolders.h"
#include "platform/text/SystemReason.h"

namespace {

// The writing and the removal of old documents take turns, so a document is never removed
// between being found current and being handed to the word processor.
std::mutex FolderMutex;

std::filesystem::path CacheFolder() {
  const std::filesystem::path folder = UserCacheFolder();
  if (folder.empty()) throw std::runtime_error("Не найдена папка для документов пользователя");
  return folder / "TavreloPrint";
}

// The path as the message boxes take it, also where the system's own code page is not UTF-8.
std::string Utf8Name(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

bool HoldsAlready(const std::filesystem::path& file, const std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  return in && std::string(std::istreambuf_iterator<char>(in), {}) == bytes;
}

// Writes `temporary` through `write` and renames it to `file`; the caller holds the folder.
void WriteAndRename(const std::filesystem::path& temporary, const std::filesystem::path& file,
                    const std::function<void(std::ostream&)>& write) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (!error) {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    try {
      if (out) write(out);
    } catch (...) {
      out.close();
      std::filesystem::remove(temporary, error);
      throw;
    }
    out.close();
    // The stream keeps no reason of its own; errno holds the failed call's.
    if (!out) error = std::error_code(errno ? errno : EIO, std::generic_category());
  }
  if (!error) std::filesystem::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw std::runtime_error("Не удалось записать документ " + Utf8Name(file) + ": " + SystemReason(error));
  }
}

}  // namespace

std::filesystem::path WriteRunTimeDocument(const std::string& name, const std::string& bytes) {
  const std::filesystem::path file = CacheFolder() / name;
  const std::lock_guard lock(FolderMutex);
  if (HoldsAlready(file, bytes)) {
    // Used again: as new as a document written now.
    std::error_code error;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    return file;
  }
  WriteAndRename(file.parent_path() / (name + ".new"), file, [&](std::ostream& out) { out << bytes; });
  return file;
}

std::filesystem::path WriteNewRunTimeDocument(const std::string& stem, const std::string& extension,
                                              const std::function<void(std::ostream&)>& write) {
  const std::filesystem::path folder = CacheFolder();
  std::filesystem::path file;
  std::filesystem::path temporary;
  {
    // The name is taken under the lock by a placeholder, so two writers never pick the same one;
    // the long writing itself runs outside it.
    const std::lock_guard lock(FolderMutex);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int number = 1;; ++number) {
      file = folder / (stem + "-" + std::to_string(number) + extension);
      temporary = file;
      temporary += ".new";
      std::error_code missing;
      if (!std::filesystem::exists(file, missing) && !std::filesystem::exists(temporary, missing)) break;
    }
    std::ofstream(temporary, std::ios::binary);
  }
  WriteAndRename(temporary, file, write);
  return file;
}

void RemoveRunTimeDocumentsOlderThan(std::chrono::hours age) {
  std::filesystem::path folder;
  try {
    folder = CacheFolder();
  } catch (const std::runtime_error&) {
    return;
  }
  const std::lock_guard lock(FolderMutex);
  const auto oldest = std::filesystem::file_time_type::clock::now() - age;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code fileError;
    if (entry->is_regular_file(fileError) && entry->last_write_time(fileError) < oldest && !fileError)
      std::filesystem::remove(entry->path(), fileError);
  }
}
