// The main action: the word processor creates a document from the article's template.
#pragma once

#include <string>

#include "app/office/TemplatePath.h"

// Creates "Word.Application", makes it visible and adds a document based on the template of
// articleCode: the shipped one under the current directory while the correction stored under
// printerKey (CorrectionPrinterKey of the default printer) is zero, else the grid moved by the
// correction, written into the user's cache folder. Returns false, having done nothing else, when the
// application object cannot be created (the caller then says "Не могу запустить MS Word").
// Failures of the later steps propagate as TAutomationError, what() being the text to show.
// Every reference is released before returning or unwinding; the word processor keeps running.
bool LaunchWordTemplate(const std::string& articleCode, const std::string& printerKey);

// The same sequence with the article's test sheet, written into the user's cache folder.
bool LaunchTestSheet(const std::string& articleCode);
