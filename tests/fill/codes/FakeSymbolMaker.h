// Symbols of known sizes without a barcode library: a linear code 11 modules a character and 35 more
// (EAN-13 always 95), bars and spaces of one module, its value as its characters; a QR code 21
// modules and 4 more for every 20 bytes, dark on a checkerboard. "REFUSE" is refused.
#pragma once

#include "app/fill/codes/SymbolMaker.h"

class TFakeSymbolMaker : public TSymbolMaker {
 public:
  TSymbol Make(TSymbology symbology, const std::string& value) const override {
    if (value == "REFUSE") throw TSymbolError("слишком длинное значение");
    TSymbol symbol;
    symbol.Symbology = symbology;
    if (symbology == TSymbology::Qr) {
      symbol.Size = 21 + 4 * static_cast<int>(value.size() / 20);
      for (int row = 0; row < symbol.Size; ++row)
        for (int column = 0; column < symbol.Size; ++column) symbol.Dark.push_back((row + column) % 2 == 0);
      return symbol;
    }
    const int width = symbology == TSymbology::Ean13 ? 95 : 11 * static_cast<int>(value.size()) + 35;
    symbol.Runs.assign(static_cast<std::size_t>(width), 1);
    symbol.HumanText = value;
    return symbol;
  }
};
