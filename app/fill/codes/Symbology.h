// The codes a label can carry, and their names as the dialog and its messages show them.
#pragma once

enum class TSymbology { Ean13, Code128, Qr };

// «EAN-13», «Code 128», «QR-код».
const char* SymbologyName(TSymbology symbology);
