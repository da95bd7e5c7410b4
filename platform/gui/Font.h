// Fonts as the window description gives them: a face name, a pixel height, a style and a colour.
#pragma once

#include <string>

#include "platform/graphics/Color.h"

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  bool Bold = false;
  bool Underline = false;
  TColor Color = 0;  // black
};
