// The lines under the sheet preview: article code, label size and labels per sheet, and that the
// right click offers more.
#pragma once

#include <string>

#include "app/Catalogue.h"
#include "app/preview/SheetPreview.h"

// The caption's second line: what the article list's right click offers.
inline constexpr char ContextMenuHint[] = "правая кнопка мыши: пробный лист и поправка печати";

// "KT5106 · 105 x 48 мм · 12 шт. на листе", UTF-8, then the hint line. Sizes carry a decimal
// comma and only the fraction digits they need: "52,5 x 29,7 мм".
// When the labels reach into the strips the printer cannot print on, a second line says so:
// "края этикеток у края листа не пропечатаются (4,2 мм)", to the nearest tenth.
std::string SheetCaption(const TLabelArticle& article, const TSheetPrint& print = {});
