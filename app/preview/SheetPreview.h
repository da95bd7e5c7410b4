// The to-scale picture of an article's label sheet: an A4 portrait page with every label where
// the article's template puts it, drawn into a bitmap for the preview popup.
#pragma once

#include <optional>

#include "app/Catalogue.h"
#include "app/PrintCorrection.h"
#include "platform/printing/PrinterQuery.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Color.h"

// Pixels between the page's left and right edges; the height follows at the same scale.
inline constexpr int SheetPreviewPageWidth = 160;
// Background around the page, so that its outline stands clear of the popup's border.
inline constexpr int SheetPreviewMargin = 4;

inline constexpr TColor SheetPreviewPaperColor = RGB(255, 255, 255);
inline constexpr TColor SheetPreviewOutlineColor = RGB(64, 64, 64);
inline constexpr TColor SheetPreviewLabelColor = RGB(40, 96, 176);
inline constexpr TColor SheetPreviewBlindColor = RGB(200, 200, 200);

// What the printer does to the sheet: the strips along the paper's edges it cannot print on, in
// millimetres (when the platform says), and the stored correction that moves the print.
struct TSheetPrint {
  std::optional<TPrinterMargins> BlindMargins;
  TPrintCorrection Correction;
};

// How deep, in millimetres, the labels reach into the strips the printer cannot print on, once
// the print is moved by the correction; nullopt when they stay clear of them or no strip is known.
std::optional<long double> UnprintedLabelDepthMm(const TLabelArticle& article, const TSheetPrint& print);

// Resizes `bitmap` to the page and its margin and draws the sheet of `article` on `background`.
// An edge at twips t from the page's top-left corner becomes the one-pixel line at
// round(t * SheetPreviewPageWidth / page width in twips) from the page's first pixel line, so the
// page's own outline lies on lines 0 and SheetPreviewPageWidth across. Label outlines are drawn
// over the page outline where a label reaches the sheet's edge. The labels are drawn where the
// corrected print lands; the strips the printer cannot print on are filled in grey under them.
// Throws std::invalid_argument for an article whose labels do not fill whole rows of the page.
void DrawSheetPreview(const TLabelArticle& article, TBitmap& bitmap, TColor background,
                      const TSheetPrint& print = {});
