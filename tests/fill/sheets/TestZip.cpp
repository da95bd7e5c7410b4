/*
 * Builds a zip archive through minizip in a temporary file, adding one deflated entry per
 * TTestZipEntry in the given order. It then reads the finished file back into a string and deletes
 * it. For an entry with TrailingSpaces, that many spaces are streamed after its content from a
 * reused 1 MiB buffer, so the entry can exceed available memory.
 */
#include "tests/fill/sheets/TestZip.h"

#include <minizip/zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string MakeZip(const std::vector<TTestZipEntry>& entries) {
  static int made = 0;
  // The counter gives each call in a process its own file name. The counter's address is added to
  // the name as well.
  const auto path = std::filesystem::temp_directory_path() /
                    ("tavrelo-test-zip-" + std::to_string(reinterpret_cast<std::uintptr_t>(&made)) + "-" +
                     std::to_string(++made) + ".zip");
  zipFile zip = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("cannot create " + path.string());
  const std::string spaces(1 << 20, ' ');
  for (const auto& entry : entries) {
    zip_fileinfo info{};
    // The final argument 1 asks for zip64 fields on the entry, which are needed once trailing
    // spaces push its size past 4 GiB.
    bool written = zipOpenNewFileInZip64(zip, entry.Name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 1) == ZIP_OK &&
                   zipWriteInFileInZip(zip, entry.Content.data(), static_cast<unsigned>(entry.Content.size())) == ZIP_OK;
    // Writes the spaces in pieces of at most 1 MiB. The loop stops at the first failed write, so
    // `written` reports that failure below.
    for (std::uint64_t left = entry.TrailingSpaces; written && left > 0;) {
      const auto piece = static_cast<unsigned>(std::min<std::uint64_t>(left, spaces.size()));
      written = zipWriteInFileInZip(zip, spaces.data(), piece) == ZIP_OK;
      left -= piece;
    }
    if (!written || zipCloseFileInZip(zip) != ZIP_OK) throw std::runtime_error("cannot write " + entry.Name);
  }
  // zipClose writes the central directory, so the file can be read back only after this call.
  zipClose(zip, nullptr);
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  file.close();
  std::filesystem::remove(path);
  return bytes;
}
