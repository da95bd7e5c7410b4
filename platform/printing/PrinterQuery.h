// What the default printer is and which strips of an A4 portrait sheet it cannot print on.
#pragma once

#include <optional>
#include <string>

// Millimetres the printer cannot print, per paper edge of an A4 portrait sheet.
struct TPrinterMargins {
  long double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TDefaultPrinter {
  std::string Name;                        // UTF-8, as the system names it
  std::optional<TPrinterMargins> Margins;  // nullopt: the system does not say
};

class TPrinterQuery {
 public:
  virtual ~TPrinterQuery() = default;
  // The printer the word processor prints to unless the user picks another; nullopt: none.
  virtual std::optional<TDefaultPrinter> DefaultPrinter() const = 0;
};

// The platform's query, unless a test set another.
TPrinterQuery& PrinterQuery();
// Test seam; nullptr restores the platform's.
void SetPrinterQuery(TPrinterQuery* query);
