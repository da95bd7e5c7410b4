// The query of the platform the program is built for: CUPS on Linux, the spooler on Windows.
#pragma once

#include "platform/printing/PrinterQuery.h"

TPrinterQuery& PlatformPrinterQuery();
