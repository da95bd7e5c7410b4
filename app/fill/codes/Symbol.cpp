/*
 * A symbol's width in modules: a QR's side, or the linear runs' sum.
 */
#include "app/fill/codes/Symbol.h"

#include <numeric>

int TSymbol::Width() const {
  if (Symbology == TSymbology::Qr) return Size;
  return std::accumulate(Runs.begin(), Runs.end(), 0);
}
