// Writing the run-time documents into the cache folder, through a temporary file and a rename.
#include "app/printfit/RunTimeDocuments.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "app/printfit/LabelSheetRtf.h"
#include "platform/text/SystemReason.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

std::filesystem::path CacheFolder() {
#ifdef _WIN32
  if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local)
    return std::filesystem::path(local) / L"TavreloPrint";
#else
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
    return std::filesystem::path(cache) / "TavreloPrint";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (home && home[0] == '/') return std::filesystem::path(home) / ".cache" / "TavreloPrint";
#endif
  throw std::runtime_error("Не найдена папка для документов пользователя");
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
  if (HoldsAlready(file, bytes)) return file;
  const std::filesystem::path temporary = folder / (name + ".new");
  std::error_code error;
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
