// Symbols made by the Zint library.
#pragma once

#include "app/fill/codes/SymbolMaker.h"

class TZintSymbolMaker : public TSymbolMaker {
public:
  TSymbol Make(TSymbology symbology, const std::string& value) const override;
};
