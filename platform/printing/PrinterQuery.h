// Which printer is the default and which strips of an A4 portrait sheet it cannot print on. Both
// may wait long on a print server: the window asks them through TPrinterAnswers. Both throw
// std::runtime_error when the system could not be asked, which is not the same as "none".
#pragma once

#include <optional>
#include <string>

// Millimetres the printer cannot print, per paper edge of an A4 portrait sheet.
struct TPrinterMargins {
  long double Left = 0, Top = 0, Right = 0, Bottom = 0;

  bool operator==(const TPrinterMargins&) const = default;
};

class TPrinterQuery {
 public:
  virtual ~TPrinterQuery() = default;
  // UTF-8, as the system names it, of the printer the word processor prints to unless the user
  // picks another; nullopt: none. Asks for nothing else.
  virtual std::optional<std::string> DefaultPrinterName() const = 0;
  // The named printer's margins; nullopt: the system does not say.
  virtual std::optional<TPrinterMargins> Margins(const std::string& printer) const = 0;
};

// The platform's query, unless a test set another.
TPrinterQuery& PrinterQuery();
// Test seam; nullptr restores the platform's.
void SetPrinterQuery(TPrinterQuery* query);
