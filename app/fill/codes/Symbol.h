// A code's symbol as modules, without its quiet zone: what the layout measures and the document
// draws, whoever made it.
#pragma once

#include <string>
#include <vector>

#include "app/fill/codes/Symbology.h"

struct TSymbol {
  TSymbology Symbology = TSymbology::Qr;
  // Linear codes: run widths in modules, a bar first, then space and bar in turn.
  std::vector<int> Runs;
  std::string HumanText; // the digits or characters printed under a linear code
  // QR: Size x Size modules, row by row from the top, true where dark.
  int Size = 0;
  std::vector<bool> Dark;

  // Modules across: the runs' sum, or the QR's size.
  int Width() const;
  bool DarkAt(int row, int column) const { return Dark[static_cast<std::size_t>(row) * Size + column]; }
};
