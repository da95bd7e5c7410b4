// A code drawn for the document: its symbol at the layout's size as filled rectangles and the
// characters under a linear code, in quarters of a 600-dpi printer's dot, and that drawing as a
// Windows metafile in RTF (\wmetafile8).
//
// Why a metafile and not a picture of pixels: both word processors keep a metafile's filled shapes
// as shapes down to the printer, which fills them at its own dots, so nothing is resampled at any
// printer's resolution; a bitmap is scaled to the printer by the word processor or its driver (and
// LibreOffice's PDF may recompress it). Every bar is a polygon without an outline: GDI fills a
// polygon up to, not including, its right and bottom edges, so neighbouring modules join without a
// gap or an overlap (a rectangle without a pen would come out one device dot short). Modules of
// whole dots keep one offset to the printer's grid, so every bar is printed its whole width.
#pragma once

#include <string>
#include <vector>

#include "app/fill/codes/CodeLayout.h"
#include "app/fill/codes/Symbol.h"

inline constexpr int CodeUnitsPerDot = 4;
inline constexpr double CodeUnitMm = PrinterDotMm / CodeUnitsPerDot;

struct TCodeBar {
  int Left, Top, Right, Bottom;  // right and bottom not included
};

struct TCodeCharacters {
  std::string Text;  // ASCII
  int CentreX;
  int Top;
};

struct TCodeDrawing {
  // The code with its quiet zones, widened at the right and the bottom to whole twips (5 dots) so
  // the word processor scales it by exactly 1.
  int Width = 0;
  int Height = 0;
  std::vector<TCodeBar> Bars;
  std::vector<TCodeCharacters> Characters;
  int CharacterHeight = 0;  // the font's em
};

// QR modules that are dark side by side become one bar; EAN-13's guard bars reach into its digits.
TCodeDrawing CodeDrawingOf(const TSymbol& symbol, const TCodeLayout& layout);

// The drawing as a placeable-less metafile (mapping mode anisotropic, one logical unit a quarter dot).
std::string CodeMetafile(const TCodeDrawing& drawing);
// `{\pict\wmetafile8 …}` at the drawing's size.
std::string CodePictureRtf(const TCodeDrawing& drawing);
// The drawing's size in twips.
int CodeTwips(int units);
