// The spooler's default printer and, from its device context for an A4 portrait sheet, the strips
// outside its printable area. Only the printer helper asks it: loading the spooler can hold a
// process for minutes (see PrinterHelperQuery.cpp).
#pragma once

#include "platform/printing/PrinterQuery.h"

TPrinterQuery& SpoolerPrinterQuery();
