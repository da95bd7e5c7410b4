// The filled sheets as one RTF document: every sheet a page, every label its cell of the grid the
// print correction moves, exactly as in the corrected template, with the label's text in it and,
// when asked, its code below the text or left of it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "app/Catalogue.h"
#include "app/LabelTableRtf.h"
#include "app/PrintCorrection.h"
#include "app/fill/FillPlan.h"
#include "app/fill/codes/FillCodes.h"

// The text (UTF-8, lines broken by CR, LF or CRLF) of the record of that index.
using TRecordText = std::function<std::string(std::size_t record)>;

// Writes as it goes, so a long list is never held twice. Asks for a record's text once per label.
// `codes`: none without; else every label's code, laid out as CheckFillCodes lays it out (the style's
// size should be the one chosen in its TextArea). Throws TSymbolError naming the record when a
// value cannot be drawn, which CheckFillCodes has said before.
void WriteFilledSheets(std::ostream& out, const TLabelArticle& article, const TPrintCorrection& correction,
                       const TLabelTextStyle& style, const TFillPlan& plan, const TRecordText& text,
                       const TFillCodes* codes = nullptr);
