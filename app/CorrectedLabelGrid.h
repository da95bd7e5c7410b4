// Where the labels must be printed for the print to land on them: the article's grid moved by the
// correction. Each edge is rounded from its ideal moved position, so the move is exact to the twip;
// an edge moved past the paper's side stays at that side, cutting the outer labels, never the page.
#pragma once

#include "app/LabelGrid.h"
#include "app/PrintCorrection.h"

TLabelGrid CorrectedLabelGrid(const TLabelArticle& article, const TPrintCorrection& correction);
