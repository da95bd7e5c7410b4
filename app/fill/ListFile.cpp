/*
 * Reads a list file's bytes in 1 MiB pieces, reporting progress, then parses them as a spreadsheet
 * when they begin with the zip signature and as delimited text otherwise. LoadListFile keeps the
 * bytes and sheet names in a TListFile, so ReadListRows can parse any sheet without reading the
 * file again. ReadListFile runs both, mapping the reading onto the first fifth of the progress and
 * the parsing onto the rest.
 */
#include "app/fill/ListFile.h"

#include <cerrno>
#include <algorithm>
#include <fstream>
#include <string_view>
#include <system_error>

#include "app/fill/lists/DelimitedText.h"
#include "app/fill/sheets/Spreadsheet.h"
#include "platform/text/SystemReason.h"

namespace {

// Bytes read at a time, and between two reports of progress.
constexpr std::size_t PieceSize = 1024 * 1024;

// Of the whole reading's progress, the part that reading the bytes takes.
constexpr double ReadingShare = 0.2;

// Every zip archive begins with this local-header signature; a file shorter than four bytes counts
// as text.
bool IsZip(std::string_view bytes) { return bytes.starts_with(std::string_view("PK\3\4", 4)); }

[[noreturn]] void Unreadable(const std::string& name, const std::string& reason) {
  throw TListError("Не удалось прочитать файл «" + name + "»: " + reason);
}

std::string Bytes(const std::filesystem::path& path, const std::string& name, const TListProgress& progress) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // This is tested before `error`, so a missing file always gets the not-found reason.
  if (status.type() == std::filesystem::file_type::not_found) Unreadable(name, ErrnoReason(ENOENT));
  if (error) Unreadable(name, SystemReason(error));
  if (std::filesystem::is_directory(status)) Unreadable(name, ErrnoReason(EISDIR));
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) Unreadable(name, SystemReason(error));

  // errno is cleared so that a value left by an earlier call is not reported; EIO is given when
  // nothing set it.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  // The stream keeps no reason of its own; errno holds the failed call's.
  if (!in) Unreadable(name, ErrnoReason(errno ? errno : EIO));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  std::string piece(PieceSize, '\0');
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    bytes.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    // The last read fails short, but gcount still counts its bytes, so they are kept. An empty
    // file skips progress, which avoids dividing by zero, and min caps a file that grew at 1.
    if (progress && size > 0 && !progress(std::min(1.0, double(bytes.size()) / double(size)))) {
      throw TListCancelled();
    }
  }
  // Stopping at eof is the normal end; a failure without eof is a read error.
  if (!in.eof()) Unreadable(name, ErrnoReason(errno ? errno : EIO));
  return bytes;
}

}  // namespace

std::string ListFileName(const std::filesystem::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

TListFile LoadListFile(const std::filesystem::path& path, const TListProgress& progress) {
  TListFile file;
  file.Name = ListFileName(path);
  file.Bytes = Bytes(path, file.Name, progress);
  if (IsZip(file.Bytes)) file.Sheets = SpreadsheetSheetNames(file.Bytes, file.Name);
  return file;
}

TListRows ReadListRows(const TListFile& file, std::size_t sheet, const TListProgress& progress) {
  if (IsZip(file.Bytes)) return ReadSpreadsheetRows(file.Bytes, sheet, file.Name, progress);
  return ReadDelimitedText(file.Bytes, file.Name, progress);
}

TListRows ReadListFile(const std::filesystem::path& path, const TListProgress& progress) {
  // Halfway through the reading this reports 0.1, and halfway through the parsing 0.2 + 0.8 × 0.5
  // = 0.6. With no callback both go on.
  const TListProgress reading = [&](double done) { return !progress || progress(ReadingShare * done); };
  const TListFile file = LoadListFile(path, reading);
  const TListProgress parsing = [&](double done) {
    return !progress || progress(ReadingShare + (1 - ReadingShare) * done);
  };
  return ReadListRows(file, 0, parsing);
}
