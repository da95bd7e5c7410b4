/*
 * Makes symbols with Zint. A zint_symbol is created, owned by a unique_ptr whose deleter frees it,
 * and set up for the symbology. It is then encoded, and its module bits are read back: a QR's into
 * a square grid, and a linear code's first row into alternating run widths.
 */
#include "app/fill/codes/ZintSymbolMaker.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace {

struct TZintDelete {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

int ZintSymbology(TSymbology symbology) {
  switch (symbology) {
    case TSymbology::Ean13: return BARCODE_EANX;
    case TSymbology::Code128: return BARCODE_CODE128;
    case TSymbology::Qr: return BARCODE_QRCODE;
  }
  return BARCODE_QRCODE;
}

// Each row packs its modules eight to a byte, lowest bit first.
bool ModuleSet(const zint_symbol& symbol, int row, int column) {
  return (symbol.encoded_data[row][column / 8] >> (column % 8)) & 1;
}

constexpr int QrLevelM = 2;
constexpr int Utf8Eci = 26;

} // namespace

TSymbol TZintSymbolMaker::Make(TSymbology symbology, const std::string& value) const {
  std::unique_ptr<zint_symbol, TZintDelete> made(ZBarcode_Create());
  if (!made) throw TSymbolError("не хватило памяти для кода");
  zint_symbol& symbol = *made;
  symbol.symbology = ZintSymbology(symbology);
  symbol.input_mode = UNICODE_MODE;
  if (symbology == TSymbology::Qr) {
    symbol.option_1 = QrLevelM;
    // Without the mark, text outside Latin-1 would go out as Shift JIS, which most phones misread.
    if (std::any_of(value.begin(), value.end(), [](char c) { return (c & 0x80) != 0; })) symbol.eci = Utf8Eci;
  }
  const int result =
      ZBarcode_Encode(&symbol, reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()));
  // Only results at ZINT_ERROR or above throw, with Zint's own message; warnings below it still
  // give a symbol.
  if (result >= ZINT_ERROR) throw TSymbolError(symbol.errtxt);

  TSymbol modules;
  modules.Symbology = symbology;
  if (symbology == TSymbology::Qr) {
    modules.Size = symbol.width;
    modules.Dark.reserve(static_cast<std::size_t>(symbol.width) * symbol.rows);
    for (int row = 0; row < symbol.rows; ++row)
      for (int column = 0; column < symbol.width; ++column) modules.Dark.push_back(ModuleSet(symbol, row, column));
    return modules;
  }
  // A linear code's rows are all alike; the first is the pattern.
  bool dark = true;
  int run = 0;
  // Runs start with a bar: modules 1 0 1 1 0 give 1, 1, 2, 1, and a first light module would give
  // a first run of 0.
  for (int column = 0; column < symbol.width; ++column) {
    if (ModuleSet(symbol, 0, column) == dark) {
      ++run;
      continue;
    }
    modules.Runs.push_back(run);
    dark = !dark;
    run = 1;
  }
  // The last run ends with the row.
  modules.Runs.push_back(run);
  modules.HumanText = reinterpret_cast<const char*>(symbol.text);
  return modules;
}
