// Fonts as the window description gives them, and their Qt form.
#pragma once

#include <string>

#include <QColor>
#include <QFont>

#include "platform/graphics/Color.h"

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  bool Bold = false;
  bool Underline = false;
  TColor Color = 0;  // black
};

QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);

// Maps the face names the window uses to installed Cyrillic-capable faces.
void InstallFontSubstitutions();
