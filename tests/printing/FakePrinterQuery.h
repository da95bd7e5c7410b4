// A printer query that answers what the test says, installed for its lifetime.
#pragma once

#include "platform/printing/PrinterQuery.h"

class TFakePrinterQuery final : public TPrinterQuery {
 public:
  explicit TFakePrinterQuery(std::optional<TDefaultPrinter> printer = std::nullopt) : Printer(std::move(printer)) {
    SetPrinterQuery(this);
  }
  ~TFakePrinterQuery() override { SetPrinterQuery(nullptr); }
  TFakePrinterQuery(const TFakePrinterQuery&) = delete;
  TFakePrinterQuery& operator=(const TFakePrinterQuery&) = delete;

  std::optional<TDefaultPrinter> DefaultPrinter() const override { return Printer; }

  std::optional<TDefaultPrinter> Printer;
};
