/*
 * Checks CodeLayoutFor. It takes a label article, a symbology, where the code sits against the
 * text, the symbol's width in modules and the room the text keeps. It returns the module size, bar
 * height, quiet zones, the room left for the text, and a warning when the result falls outside the
 * code's standard. A table of cases pins exact numbers for chosen labels, and a second test checks
 * the quiet zones and how the label's room is split. A third test runs every catalogue label in
 * both places with several code sizes, checking the properties that must hold on all of them.
 */
#include "app/fill/codes/CodeLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// EAN-13 is always 95 modules wide; Code128AbcModules is the width the Zint test finds for a
// three-letter Code 128 value, 11 × 6 + 2.
constexpr int Ean13Modules = 95;
constexpr int Code128AbcModules = 68;

// FindArticle's result is dereferenced unchecked, so every article code used here must be in the
// catalogue.
const TLabelArticle& Article(const char* code) { return *FindArticle(code); }

// One row of expectations: ModuleDots 0 marks a module that is no whole number of printer dots,
// and an empty Warning means none is expected.
struct TLayoutCase {
  const char* Name;
  TLabelArticle Label;
  TSymbology Symbology;
  TCodePlace Place;
  int SymbolModules;
  double TextRoomMm;
  int ModuleDots;
  double ModuleMm;
  double BarHeightMm; // linear codes only
  const char* Warning;
};

// Heights are written as the arithmetic the layout should follow. On KT5119 the room is 21,2 − 3 =
// 18,2 mm; the text keeps 3 mm, the digits take 3.08 × module / 0.33 and the bars get the rest. In
// the ODD case (34,64 − 3) mm over 11 + 95 + 7 = 113 modules gives exactly 0.28 mm, which is no
// whole number of dots. On KT5120 the Code 128 bars get 16,6 − 3 − 10 = 3,6 mm less the 9-module
// human text.
const TLayoutCase LayoutCases[] = {
    {"EAN-13 on a wide label: 8 dots, full height", Article("KT5106"), TSymbology::Ean13, TCodePlace::BelowText,
     Ean13Modules, 10, 8, 8 * PrinterDotMm, 22.85 * 8 * PrinterDotMm / 0.33, ""},
    {"EAN-13 on the smallest label: 7 dots, bars shortened to the room", Article("KT5119"), TSymbology::Ean13,
     TCodePlace::BelowText, Ean13Modules, 3, 7, 7 * PrinterDotMm, 18.2 - 3 - 3.08 * 7 * PrinterDotMm / 0.33,
     "EAN-13 на этикетке 38 x 21,2 мм: высота штрихов 12,4 мм вместо 18,3 — сканер может не прочитать"},
    {"EAN-13 narrower than 80 %: whole dots below the standard", TLabelArticle{"NARROW", 3200, 3000, 1},
     TSymbology::Ean13, TCodePlace::BelowText, Ean13Modules, 0, 6, 6 * PrinterDotMm, 22.85 * 6 * PrinterDotMm / 0.33,
     "EAN-13 на этикетке 32 x 30 мм: модуль 0,254 мм вместо 0,264, высота штрихов 17,6 мм вместо 18,3 — сканер "
     "может не прочитать"},
    {"EAN-13 between 80 % and 7 dots: a module between dots", TLabelArticle{"ODD", 3464, 5000, 1}, TSymbology::Ean13,
     TCodePlace::BelowText, Ean13Modules, 0, 0, 0.28, 22.85 * 0.28 / 0.33, ""},
    {"EAN-13 left of the text keeps the text's width", Article("KT5106"), TSymbology::Ean13, TCodePlace::LeftOfText,
     Ean13Modules, 65, 7, 7 * PrinterDotMm, 22.85 * 7 * PrinterDotMm / 0.33, ""},
    {"QR left of the text: 12 dots", Article("KT5106"), TSymbology::Qr, TCodePlace::LeftOfText, 25, 40, 12,
     12 * PrinterDotMm, 0, ""},
    {"QR too large for a small label", Article("KT5120"), TSymbology::Qr, TCodePlace::LeftOfText, 57, 20, 4,
     4 * PrinterDotMm, 0, "QR-код на этикетке 48 x 16,6 мм: модуль 0,169 мм вместо 0,25 — сканер может не прочитать"},
    {"Code 128 of three letters: 8 dots, 6,35 mm bars", Article("KT5106"), TSymbology::Code128, TCodePlace::BelowText,
     Code128AbcModules, 10, 8, 8 * PrinterDotMm, 6.35, ""},
    {"Code 128 long on the smallest label", Article("KT5119"), TSymbology::Code128, TCodePlace::BelowText, 200, 8, 3,
     3 * PrinterDotMm, 6.35,
     "Code 128 на этикетке 38 x 21,2 мм: модуль 0,127 мм вместо 0,25 — сканер может не прочитать"},
    {"Code 128 bars tall as 15 % of a long symbol", Article("KT5103"), TSymbology::Code128, TCodePlace::BelowText, 266,
     0, 8, 8 * PrinterDotMm, 0.15 * 266 * 8 * PrinterDotMm, ""},
    {"Code 128 under much text on a low label", Article("KT5120"), TSymbology::Code128, TCodePlace::BelowText,
     Code128AbcModules, 10, 8, 8 * PrinterDotMm, 3.6 - 9 * 8 * PrinterDotMm,
     "Code 128 на этикетке 48 x 16,6 мм: высота штрихов 0,6 мм вместо 6,4 — сканер может не прочитать"},
};

TEST(CodeLayoutFor, PicksTheModuleAndHeightAndWarnsOutsideTheStandard) {
  for (const TLayoutCase& example : LayoutCases) {
    // All rows share one loop, so the trace names the failing row in the gtest output.
    SCOPED_TRACE(example.Name);
    const TCodeLayout layout =
        CodeLayoutFor(example.Label, example.Symbology, example.Place, example.SymbolModules, example.TextRoomMm);
    EXPECT_EQ(layout.ModuleDots, example.ModuleDots);
    EXPECT_NEAR(layout.ModuleMm, example.ModuleMm, 1e-6);
    // Bar height is not compared for QR, whose rows hold 0 there.
    if (example.Symbology != TSymbology::Qr) {
      EXPECT_NEAR(layout.BarHeightMm, example.BarHeightMm, 1e-6);
    }
    // The warning is compared as exact text, so its Russian wording, decimal commas and rounding
    // are all part of what is checked.
    EXPECT_EQ(layout.Warning, example.Warning);
  }
}

TEST(CodeLayoutFor, QuietZonesAndTheTextsRoom) {
  const double dot = PrinterDotMm;
  const TCodeLayout ean = CodeLayoutFor(Article("KT5106"), TSymbology::Ean13, TCodePlace::BelowText, Ean13Modules, 10);
  // On KT5106 at 8 dots, EAN-13 takes 11 quiet modules on the left and 7 on the right. That
  // label's room is 102 × 45 mm, and below the text the code leaves the whole width to the text
  // and takes its own height from the text's height.
  EXPECT_NEAR(ean.WidthMm, (11 + 95 + 7) * 8 * dot, 1e-9);
  EXPECT_NEAR(ean.QuietLeftMm, 11 * 8 * dot, 1e-9);
  EXPECT_NEAR(ean.HumanTextHeightMm, 3.08 * 8 * dot / 0.33, 1e-9);
  EXPECT_NEAR(ean.HeightMm, ean.BarHeightMm + ean.HumanTextHeightMm, 1e-9);
  EXPECT_NEAR(ean.TextRoomWidthMm, 102, 1e-9);
  EXPECT_NEAR(ean.TextRoomHeightMm, 45 - ean.HeightMm, 1e-9);

  const TCodeLayout code128 =
      CodeLayoutFor(Article("KT5106"), TSymbology::Code128, TCodePlace::LeftOfText, Code128AbcModules, 10);
  // Code 128 has 10 quiet modules on each side and human text 9 modules high. Left of the text, it
  // takes its width from the text's room and leaves the height whole.
  EXPECT_NEAR(code128.WidthMm, (10 + 68 + 10) * 8 * dot, 1e-9);
  EXPECT_NEAR(code128.QuietLeftMm, 10 * 8 * dot, 1e-9);
  EXPECT_NEAR(code128.HumanTextHeightMm, 9 * 8 * dot, 1e-9);
  EXPECT_NEAR(code128.TextRoomWidthMm, 102 - code128.WidthMm, 1e-9);
  EXPECT_NEAR(code128.TextRoomHeightMm, 45, 1e-9);

  const TCodeLayout qr = CodeLayoutFor(Article("KT5106"), TSymbology::Qr, TCodePlace::LeftOfText, 25, 40);
  // QR has 4 quiet modules on each side, is square, and has no human-readable line.
  EXPECT_NEAR(qr.WidthMm, (4 + 25 + 4) * 12 * dot, 1e-9);
  EXPECT_EQ(qr.HeightMm, qr.WidthMm);
  EXPECT_NEAR(qr.QuietLeftMm, 4 * 12 * dot, 1e-9);
  EXPECT_EQ(qr.HumanTextHeightMm, 0);
  EXPECT_NEAR(qr.TextRoomWidthMm, 102 - qr.WidthMm, 1e-9);
}

// On every label of the range, in either place, the code stays inside the room, keeps the text's
// share where it can, and is either within its standard or warned about.
TEST(CodeLayoutFor, EveryLabelHoldsItsCodeOrSaysWhy) {
  // The smallest acceptable module for each code, used only to demand a warning when the layout
  // goes below it.
  const struct {
    TSymbology Symbology;
    int Modules;
    double MinimumModuleMm;
  } codes[] = {{TSymbology::Ean13, 95, 0.264}, {TSymbology::Code128, 68, 0.25}, {TSymbology::Code128, 200, 0.25},
               {TSymbology::Qr, 21, 0.25}, {TSymbology::Qr, 45, 0.25}};
  // Every catalogue label × every code × both places.
  for (const TLabelArticle& label : LabelCatalogue)
    for (const auto& code : codes)
      for (TCodePlace place : {TCodePlace::BelowText, TCodePlace::LeftOfText}) {
        SCOPED_TRACE(std::string(label.Code) + " " + SymbologyName(code.Symbology) + " " +
                     std::to_string(code.Modules) + (place == TCodePlace::BelowText ? " below" : " left"));
        // The text always gets a fixed 5 mm. roomWidth and roomHeight are the label less 3 mm,
        // which the layout is expected to use as its room too.
        const double textRoom = 5;
        const TCodeLayout layout = CodeLayoutFor(label, code.Symbology, place, code.Modules, textRoom);
        const double roomWidth = label.WidthHundredthsMm / 100.0 - 3;
        const double roomHeight = label.HeightHundredthsMm / 100.0 - 3;
        // The code must fit inside what is left after the text's share, on the side it shares with
        // the text.
        EXPECT_LE(layout.WidthMm, roomWidth - (place == TCodePlace::LeftOfText ? textRoom : 0) + 1e-9);
        EXPECT_LE(layout.HeightMm, roomHeight - (place == TCodePlace::BelowText ? textRoom : 0) + 1e-9);
        // Whole-dot layouts must report the module as exactly that many dots.
        if (layout.ModuleDots > 0) {
          EXPECT_NEAR(layout.ModuleMm, layout.ModuleDots * PrinterDotMm, 1e-12);
        }
        if (layout.ModuleMm < code.MinimumModuleMm) {
          EXPECT_NE(layout.Warning, "");
        }
        // Code and text together must fill the shared dimension exactly, with nothing lost or
        // counted twice.
        EXPECT_NEAR(place == TCodePlace::BelowText ? layout.TextRoomHeightMm + layout.HeightMm
                                                   : layout.TextRoomWidthMm + layout.WidthMm,
                    place == TCodePlace::BelowText ? roomHeight : roomWidth, 1e-9);
      }
}

} // namespace
