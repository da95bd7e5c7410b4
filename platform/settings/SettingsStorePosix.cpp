// The corrections as one text file: a header line that marks it as ours, then one line per
// printer, "<right> <down> <name>", the name with '%', CR and LF written as %XX.
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "app/printfit/CorrectionStore.h"

namespace {

const char* const Header = "TavreloPrint print correction 1";
constexpr std::uintmax_t LargestFile = 1 << 20;

std::filesystem::path SettingsFile() {
  std::filesystem::path folder;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return {};
    folder = std::filesystem::path(home) / ".config";
  }
  return folder / "TavreloPrint" / "print-correction";
}

std::string Escaped(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '%' || c == '\n' || c == '\r') {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescaped(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
      return std::nullopt;
    out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return out;
}

// Every well-formed line of the file; nothing when the file is missing, too large or not ours.
std::map<std::string, TPrintCorrection> ReadAll(const std::filesystem::path& file) {
  std::map<std::string, TPrintCorrection> corrections;
  std::error_code error;
  if (file.empty() || !std::filesystem::is_regular_file(file, error) ||
      std::filesystem::file_size(file, error) > LargestFile || error)
    return corrections;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!std::getline(in, line) || line != Header) return corrections;
  while (std::getline(in, line)) {
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) continue;
    const auto correction = ParseCorrectionText(std::string_view(line).substr(0, second));
    const auto name = Unescaped(line.substr(second + 1));
    if (correction && name) corrections[*name] = *correction;
  }
  return corrections;
}

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
  throw std::runtime_error("Не удалось сохранить поправку печати в " + file.string() + ": " + std::strerror(error));
}

}  // namespace

TPrintCorrection LoadCorrection(const std::string& printerKey) {
  try {
    const auto corrections = ReadAll(SettingsFile());
    const auto found = corrections.find(printerKey);
    return found == corrections.end() ? TPrintCorrection{} : found->second;
  } catch (const std::exception&) {
    return {};
  }
}

void SaveCorrection(const std::string& printerKey, const TPrintCorrection& correction) {
  const std::filesystem::path file = SettingsFile();
  if (file.empty())
    throw std::runtime_error("Не удалось сохранить поправку печати: не найдена домашняя папка пользователя");
  auto corrections = ReadAll(file);
  corrections[printerKey] = correction;
  std::ostringstream text;
  text << Header << "\n";
  for (const auto& [name, value] : corrections) text << CorrectionText(value) << " " << Escaped(name) << "\n";
  const std::string bytes = text.str();

  std::error_code created;
  std::filesystem::create_directories(file.parent_path(), created);
  if (created) Fail(file, created.value());
  std::string temporary = file.string() + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail(file, errno);
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const int error = written < bytes.size() ? errno ? errno : EIO : fsync(fd) != 0 ? errno : 0;
  close(fd);
  if (error != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int failure = error != 0 ? error : errno;
    unlink(temporary.c_str());
    Fail(file, failure);
  }
}
