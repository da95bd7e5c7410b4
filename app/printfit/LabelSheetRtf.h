// The documents made at run time, as RTF, which both word processors open as a template and which
// states every length in twips, the grid's own unit: the label grid moved by a print correction,
// and the test sheet that finds the correction.
#pragma once

#include <string>

#include "app/Catalogue.h"
#include "app/PrintCorrection.h"

// The article's template with its cells where the correction moves them, each cell its exact size,
// on one page.
std::string CorrectedTemplateRtf(const TLabelArticle& article, const TPrintCorrection& correction);

// The uncorrected grid with every label outlined by a hairline, a small cross at each label's
// centre and the two measuring marks with their verniers; the instructions on a second page.
std::string TestSheetRtf(const TLabelArticle& article);
