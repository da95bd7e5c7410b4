// How large a code is drawn on a label: within its standard where the label allows, modules at
// whole dots of a 600-dpi printer, and what is left for the text.
//
// Module widths: EAN-13 0,264 to 0,660 mm (80 to 200 %), aiming at 8 dots (0,339 mm, about 100 %);
// Code 128 and QR at least 0,25 mm, aiming at 8 and 12 dots. Quiet zones: EAN-13 11 modules left and
// 7 right, Code 128 10 each side, QR 4 all round. Bar heights: EAN-13 22,85 mm at 100 %, scaled with
// the module, with its digits in a band of 3,08 mm at 100 % under them; the least it may be
// shortened to is the height at 80 %, 18,28 mm. Code 128 15 % of the symbol's width but at least
// 6,35 mm, its characters in a band of 9 modules, at least 2,5 mm.
#pragma once

#include <string>

#include "app/Catalogue.h"
#include "app/fill/codes/Symbology.h"

enum class TCodePlace { BelowText, LeftOfText };

// The room a label's text and code share: the cell less this on each side.
inline constexpr double LabelTextMarginMm = 1.5;
inline constexpr double PrinterDotMm = 25.4 / 600;

struct TCodeLayout {
  double ModuleMm = 0;
  int ModuleDots = 0;        // the module in whole printer dots, 0 where the label allows no whole dot
  double WidthMm = 0;        // the code with its quiet zones (and its band of characters)
  double HeightMm = 0;
  double QuietLeftMm = 0;    // where the symbol starts inside the code's width
  double BarHeightMm = 0;    // linear codes; a QR's symbol is square, WidthMm less its quiet zones
  double HumanTextHeightMm = 0;
  double TextRoomWidthMm = 0; // what is left of the label for the text
  double TextRoomHeightMm = 0;
  // «EAN-13 на этикетке 38 x 21,2 мм: высота штрихов 12,4 мм вместо 18,3 — сканер может не
  // прочитать», empty when the code is within its standard.
  std::string Warning;
};

// `symbolModules`: the symbol's width in modules without quiet zones (TSymbol::Width). `textRoomMm`:
// how much of the label the text keeps beside or above the code, 0 for a label with no text.
// `sideMarginMm`: what the label keeps free at its left and right (a document's cell its padding).
TCodeLayout CodeLayoutFor(const TLabelArticle& label, TSymbology symbology, TCodePlace place, int symbolModules,
                          double textRoomMm, double sideMarginMm = LabelTextMarginMm);
