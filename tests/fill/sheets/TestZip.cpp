#include "tests/fill/sheets/TestZip.h"

#include <minizip/zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  static int made = 0;
  const auto path = std::filesystem::temp_directory_path() /
                    ("tavrelo-test-zip-" + std::to_string(reinterpret_cast<std::uintptr_t>(&made)) + "-" +
                     std::to_string(++made) + ".zip");
  zipFile zip = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
  if (!zip) throw std::runtime_error("cannot create " + path.string());
  for (const auto& [name, content] : entries) {
    zip_fileinfo info{};
    if (zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK)
      throw std::runtime_error("cannot write " + name);
  }
  zipClose(zip, nullptr);
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  file.close();
  std::filesystem::remove(path);
  return bytes;
}
