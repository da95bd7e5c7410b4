// Prints what the platform's printer query answers, for the scripts that run it against a print
// server: "<name> <left> <top> <right> <bottom>" in millimetres, "<name> -" without margins,
// "none", or "unanswered: <reason>".
#include <cstdio>
#include <stdexcept>

#include "platform/printing/PrinterQuery.h"

int main() {
  try {
    const auto name = PrinterQuery().DefaultPrinterName();
    if (!name) {
      std::printf("none\n");
      return 0;
    }
    const auto margins = PrinterQuery().Margins(*name);
    if (!margins) {
      std::printf("%s -\n", name->c_str());
    } else {
      const TPrinterMargins& m = *margins;
      std::printf("%s %.2Lf %.2Lf %.2Lf %.2Lf\n", name->c_str(), m.Left, m.Top, m.Right, m.Bottom);
    }
  } catch (const std::runtime_error& error) {
    std::printf("unanswered: %s\n", error.what());
  }
  return 0;
}
