// An 8-bit grey image read from a binary PGM file (what the PDF renderer writes).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct TPgmImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // row by row

  std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Throws std::runtime_error when the file is missing or not an 8-bit binary PGM.
TPgmImage ReadPgm(const std::filesystem::path& path);
