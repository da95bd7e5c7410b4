// Writing the run-time documents into the cache folder, through a temporary file and a rename.
#include "app/printfit/RunTimeDocuments.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "app/printfit/LabelSheetRtf.h"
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

std::filesystem::path Written(const std::string& name, const std::string& bytes) {
  const std::filesystem::path folder = CacheFolder();
  const std::filesystem::path file = folder / name;
  const std::lock_guard lock(FolderMutex);
  std::error_code error;
  if (HoldsAlready(file, bytes)) {
    // Used again: as new as a document written now.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
    return file;
  }
  const std::filesystem::path temporary = folder / (name + ".new");
  std::filesystem::create_directories(folder, error);
  if (!error) {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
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
  return file;
}

}  // namespace

std::filesystem::path CorrectedTemplateFile(const TLabelArticle& article, const TPrintCorrection& correction) {
  return Written(std::string(article.Code) + "-r" + std::to_string(correction.RightTenthsMm) + "-d" +
                     std::to_string(correction.DownTenthsMm) + ".rtf",
                 CorrectedTemplateRtf(article, correction));
}

std::filesystem::path TestSheetFile(const TLabelArticle& article) {
  return Written(std::string(article.Code) + "-test.rtf", TestSheetRtf(article));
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
