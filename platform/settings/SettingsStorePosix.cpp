// A section as one text file: a header line that marks it as ours, then one line per name,
// "<value> <name>", the name with '%', CR and LF written as %XX. Lines it cannot read are kept as
// they are; a file edited on Windows (CRLF line ends, a byte order mark) reads as it was meant.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/folders/UserFolders.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/PercentEscape.h"
#include "platform/text/SystemReason.h"

namespace {

// 1 MiB; a larger file is taken as not ours.
constexpr std::uintmax_t LargestFile = 1 << 20;
const std::string ByteOrderMark = "\xEF\xBB\xBF";

std::filesystem::path SettingsFile(const TSettingsSection& section) {
  const std::filesystem::path folder = UserConfigFolder();
  if (folder.empty()) return {};
  return folder / "TavreloPrint" / section.FileName;
}

bool EscapedInName(unsigned char c) { return c == '%' || c == '\n' || c == '\r'; }

struct TLine {
  std::string Raw;                  // as read, without its line end
  std::optional<std::string> Name;  // none: a line this program cannot read
  std::string Value;
};

struct TFile {
  enum class TKind { Missing, Ours, Foreign, NotAFile };
  TKind Kind = TKind::Missing;
  std::vector<TLine> Lines;  // after the header
};

// Splits off ValueWords space-separated words as the value and unescapes the rest as the name.
// With ValueWords 2, "1.5 -0.3 My Printer" gives the value "1.5 -0.3" and the name "My Printer".
TLine ParsedLine(const TSettingsSection& section, std::string raw) {
  TLine line{std::move(raw), std::nullopt, {}};
  std::size_t space = std::string::npos;
  for (int word = 0; word < section.ValueWords; ++word) {
    const std::size_t start = space == std::string::npos ? 0 : space + 1;
    space = line.Raw.find(' ', start);
    // A missing space, a leading space or two spaces in a row leave the line without a name, kept
    // only as Raw.
    if (space == std::string::npos || space == start) return line;
  }
  // A name whose escapes do not decode also leaves the line unreadable.
  if (auto name = PercentUnescaped(line.Raw.substr(space + 1))) {
    line.Name = std::move(name);
    line.Value = line.Raw.substr(0, space);
  }
  return line;
}

TFile ReadFile(const TSettingsSection& section, const std::filesystem::path& path) {
  TFile file;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A status error counts as a missing file.
  if (!std::filesystem::exists(status)) return file;
  if (!std::filesystem::is_regular_file(status)) {
    file.Kind = TFile::TKind::NotAFile;
    return file;
  }
  // From here on, every early return leaves Foreign. That covers too large, unreadable, empty, or
  // a file whose first line is not the header.
  file.Kind = TFile::TKind::Foreign;
  if (std::filesystem::file_size(path, error) > LargestFile || error) return file;
  std::ifstream in(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // Reading to the end sets failbit along with eofbit, so only a failure without eof counts.
  if (!in.eof() && in.fail()) return file;
  if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
  std::vector<std::string> lines;
  // A final line without "\n" is kept; a trailing "\n" adds no empty line.
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // Strips the CR of a CRLF end, so a file saved on Windows still matches the header.
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  if (lines.empty() || lines.front() != section.FileHeader) return file;
  file.Kind = TFile::TKind::Ours;
  for (std::size_t i = 1; i < lines.size(); ++i) file.Lines.push_back(ParsedLine(section, std::move(lines[i])));
  return file;
}

// Beside the file, under a name no other file has.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".unreadable";
  // "x.unreadable", then "x.unreadable-2", "x.unreadable-3" and so on, up to the first name that
  // does not exist.
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = file.string() + ".unreadable-" + std::to_string(n);
  return aside;
}

[[noreturn]] void Fail(const TSettingsSection& section, const std::filesystem::path& file, int error) {
  throw std::runtime_error(std::string("Не удалось сохранить ") + section.Subject + " в " + file.string() + ": " +
                           ErrnoReason(error));
}

}  // namespace

TStoredSetting ReadSetting(const TSettingsSection& section, const std::string& name) {
  TStoredSetting setting;
  try {
    const std::filesystem::path path = SettingsFile(section);
    if (path.empty()) return setting;
    const TFile file = ReadFile(section, path);
    // A missing file or folder is simply Absent, while one that is there but not ours is reported
    // to the user.
    if (file.Kind == TFile::TKind::Foreign || file.Kind == TFile::TKind::NotAFile) {
      setting.State = TStoredSetting::TState::Unreadable;
      setting.Problem = file.Kind == TFile::TKind::Foreign ? "файл " + path.string() + " не в формате программы"
                                                           : path.string() + " — не файл";
      return setting;
    }
    // No break, so when a name appears twice the last line wins.
    for (const TLine& line : file.Lines)
      if (line.Name == name) {
        setting.State = TStoredSetting::TState::Present;
        setting.Text = line.Value;
      }
  } catch (const std::exception&) {
    setting.State = TStoredSetting::TState::Unreadable;
    setting.Problem = "файл настроек не читается";
  }
  return setting;
}

void WriteSetting(const TSettingsSection& section, const std::string& name, const std::string& value) {
  const std::filesystem::path file = SettingsFile(section);
  if (file.empty())
    throw std::runtime_error(std::string("Не удалось сохранить ") + section.Subject +
                             ": не найдена домашняя папка пользователя");
  TFile stored = ReadFile(section, file);
  const std::string entry = value + " " + PercentEscaped(name, EscapedInName);
  std::string bytes = std::string(section.FileHeader) + "\n";
  bool written = false;
  // The first line with the name takes the new entry in its place and later duplicates are
  // dropped; unreadable lines are copied as they were.
  if (stored.Kind == TFile::TKind::Ours) {
    for (const TLine& line : stored.Lines) {
      if (line.Name == name) {
        if (!written) bytes += entry + "\n";
        written = true;
      } else {
        bytes += line.Raw + "\n";
      }
    }
  }
  // A new name, or a file that was missing or not ours, gets the entry appended after the header.
  if (!written) bytes += entry + "\n";

  std::error_code created;
  std::filesystem::create_directories(file.parent_path(), created);
  if (created) Fail(section, file, created.value());
  // The temporary sits in the same folder, so the final rename stays on one filesystem and
  // replaces the file in one step.
  std::string temporary = file.string() + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail(section, file, errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // A short write with errno 0 (write returned 0) becomes EIO. After a full write, fsync makes the
  // bytes durable before the rename makes them visible.
  int error = done < bytes.size() ? errno ? errno : EIO : fsync(fd) != 0 ? errno : 0;
  close(fd);
  // Only a foreign file is moved aside, and only after the new contents are safely on disk; a
  // missing or owned file is replaced by the rename below.
  if (error == 0 && stored.Kind == TFile::TKind::Foreign &&
      std::rename(file.c_str(), AsideName(file).c_str()) != 0)
    error = errno;
  if (error != 0 || std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int failure = error != 0 ? error : errno;
    // On any failure the temporary is removed and the old file stays as it was.
    unlink(temporary.c_str());
    Fail(section, file, failure);
  }
}
