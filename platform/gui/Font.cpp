/*
 * Converts fonts and colours to Qt: the height's magnitude becomes the pixel size, the font's
 * colour is left out, and two face names get substitutes.
 */
#include "Font.h"

QFont ToQFont(const TFont& font) {
  QFont result(QString::fromStdString(font.Name));
  result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  result.setBold(font.Bold);
  result.setUnderline(font.Underline);
  return result;
}

QColor ToQColor(TColor color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

void InstallFontSubstitutions() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}
