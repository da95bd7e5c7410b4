// A picture with transparency, as the button and the program icon are stored: rows top to
// bottom, four bytes a pixel in the order blue, green, red, alpha (not premultiplied).
#pragma once

#include <cstdint>
#include <vector>

struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  bool Empty() const { return Width == 0 || Height == 0; }
  const std::uint8_t* Row(int y) const { return Pixels.data() + std::size_t(y) * Width * 4; }
};
