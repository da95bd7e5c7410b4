// The replaceable printer query.
#include "platform/printing/PrinterQuery.h"

#include "platform/printing/PlatformPrinterQuery.h"

namespace {

TPrinterQuery* ReplacedQuery = nullptr;

}  // namespace

TPrinterQuery& PrinterQuery() { return ReplacedQuery ? *ReplacedQuery : PlatformPrinterQuery(); }

void SetPrinterQuery(TPrinterQuery* query) { ReplacedQuery = query; }
