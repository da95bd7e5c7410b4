// The codes of a fill: what the dialog checks before anything is written, and what the document
// writer draws (WriteFilledSheets in app/fill/FilledSheetsRtf.h takes a TFillCodes).
//
// One layout for all labels: a symbol whose width depends on its value (Code 128, QR) is laid out
// for the widest of the records, so every label's code has the same module and the labels look
// alike. The text keeps at least one line at the smallest size above a code below it, or a third of
// the label's width beside a code left of it; the code takes the rest up to the size its standard
// aims at, and the text's «авто» size is chosen in what the code leaves.
//
// In the dialog: check = CheckFillCodes(…); nothing is written while check.Errors has lines;
// check.Warning, when not empty, is shown and the user may go on; the «авто» size is
// AutoTextSize(check.TextArea, …); the document is WriteFilledSheets(…, &codes) with the same code
// and values.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/fill/TextFit.h"
#include "app/fill/codes/CodeLayout.h"
#include "app/fill/codes/SymbolMaker.h"

struct TFillCode {
  TSymbology Symbology = TSymbology::Ean13;
  TCodePlace Place = TCodePlace::BelowText;
};

// The raw value of record i (counted from 0): its column's, or the one fixed text for every label.
using TCodeValueOf = std::function<std::string(std::size_t record)>;

// The most bad records the check names; the dialog shows them one a line.
inline constexpr std::size_t ShownCodeErrors = 5;

struct TFillCodeCheck {
  // «Запись 17: …», one line per bad record (the value refused, or the library's reason), the
  // first ShownCodeErrors of them. Nothing may be written while there are any.
  std::vector<std::string> Errors;
  // The code smaller than its standard on this label (CodeLayout's warning); the user may go on.
  std::string Warning;
  // Where the text stays beside or above the code: hand it to AutoTextSize.
  TLabelTextArea TextArea{};
  // The code's size and place for every label.
  TCodeLayout Layout;
};

// Checks `count` records' values, makes their symbols and lays the widest out on the label.
TFillCodeCheck CheckFillCodes(const TLabelArticle& article, const TFillCode& code, std::size_t count,
                              const TCodeValueOf& value, const TSymbolMaker& maker);

// The code for WriteFilledSheets: the same choice and values as checked, and who makes the symbols.
struct TFillCodes {
  TFillCode Code;
  TCodeValueOf Value;
  const TSymbolMaker* Maker = nullptr;
};
