// The replaceable printer query.
#include "platform/printing/PrinterQuery.h"

#include <atomic>

#include "platform/printing/PlatformPrinterQuery.h"

namespace {

// Read on the printing thread too.
std::atomic<TPrinterQuery*> ReplacedQuery{nullptr};

}  // namespace

TPrinterQuery& PrinterQuery() {
  TPrinterQuery* replaced = ReplacedQuery.load();
  return replaced ? *replaced : PlatformPrinterQuery();
}

void SetPrinterQuery(TPrinterQuery* query) { ReplacedQuery.store(query); }
