// A record's value checked for the code it is drawn as, before any symbol is made, so that every
// bad record is named in the dialog.
#pragma once

#include <string>
#include <string_view>

#include "app/fill/codes/Symbology.h"

struct TCodeValue {
  std::string Value; // what the symbol encodes: an EAN-13 always with its 13 digits
  std::string Error; // «Запись 17: …», empty when the value can be drawn
  bool Valid() const { return Error.empty(); }
};

// The most a QR code of error correction level M holds in byte mode.
inline constexpr std::size_t QrLevelMCapacityBytes = 2331;

// `value` as read from record `recordNumber` (counted from 1). Spaces around it are dropped. An empty
// value is an error for every code: a label without the code its neighbours carry would go
// unnoticed until it fails at the till.
TCodeValue CheckCodeValue(TSymbology symbology, std::string_view value, int recordNumber);

// The EAN-13 check digit of twelve digits.
char Ean13CheckDigit(std::string_view twelveDigits);
