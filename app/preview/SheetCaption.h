// The line under the sheet preview: article code, label size and labels per sheet.
#pragma once

#include <string>

#include "app/Catalogue.h"

// "KT5106 · 105 x 48 мм · 12 шт. на листе", UTF-8. Sizes carry a decimal comma and only the
// fraction digits they need: "52,5 x 29,7 мм".
std::string SheetCaption(const TLabelArticle& article);
