// Prints what the platform's printer query answers, for the scripts that run it against a print
// server: "<name> <left> <top> <right> <bottom>" in millimetres, "<name> -" without margins, or
// "none".
#include <cstdio>

#include "platform/printing/PrinterQuery.h"

int main() {
  const auto printer = PrinterQuery().DefaultPrinter();
  if (!printer) {
    std::printf("none\n");
  } else if (!printer->Margins) {
    std::printf("%s -\n", printer->Name.c_str());
  } else {
    const TPrinterMargins& m = *printer->Margins;
    std::printf("%s %.2Lf %.2Lf %.2Lf %.2Lf\n", printer->Name.c_str(), m.Left, m.Top, m.Right, m.Bottom);
  }
  return 0;
}
