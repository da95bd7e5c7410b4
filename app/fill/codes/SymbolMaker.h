// Makes a code's symbol from a value already checked with CheckCodeValue. An interface, so that the
// layout, the checks and the document are tested without a barcode library.
#pragma once

#include <stdexcept>
#include <string>

#include "app/fill/codes/Symbol.h"

// The library refused a value: its reason, in its own words.
class TSymbolError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TSymbolMaker {
public:
  virtual ~TSymbolMaker() = default;
  // QR codes at error correction level M. Throws TSymbolError.
  virtual TSymbol Make(TSymbology symbology, const std::string& value) const = 0;
};
