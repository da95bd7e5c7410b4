/*
 * Names each symbology for the dialog; a value outside the enum gets an empty name.
 */
#include "app/fill/codes/Symbology.h"

const char* SymbologyName(TSymbology symbology) {
  switch (symbology) {
    case TSymbology::Ean13: return "EAN-13";
    case TSymbology::Code128: return "Code 128";
    case TSymbology::Qr: return "QR-код";
  }
  return "";
}
