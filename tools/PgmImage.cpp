// Binary PGM (P5) reader, 8 bits per pixel.
#include "tools/PgmImage.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// Header fields are whitespace-separated and may be followed by comments.
int ReadHeaderNumber(std::istream& in) {
  in >> std::ws;
  while (in.peek() == '#') {
    std::string comment;
    std::getline(in, comment);
    in >> std::ws;
  }
  int value = -1;
  in >> value;
  return value;
}

}  // namespace

TPgmImage ReadPgm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  if (!(in >> magic) || magic != "P5") throw std::runtime_error(path.string() + ": not a binary PGM");
  TPgmImage image;
  image.Width = ReadHeaderNumber(in);
  image.Height = ReadHeaderNumber(in);
  const int maxValue = ReadHeaderNumber(in);
  if (image.Width <= 0 || image.Height <= 0 || maxValue != 255)
    throw std::runtime_error(path.string() + ": unsupported PGM header");
  in.get();  // the single whitespace byte before the pixels
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
  if (!in.read(reinterpret_cast<char*>(image.Pixels.data()), static_cast<std::streamsize>(image.Pixels.size())))
    throw std::runtime_error(path.string() + ": truncated PGM");
  return image;
}
