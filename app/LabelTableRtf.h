// RTF of a label grid, which both word processors open as a template and which states every length
// in twips, the grid's own unit: the document's start with the page margins where the grid starts,
// the grid as a table of exact row heights and cell edges, and text escaped for it. The corrected
// template, the test sheet and the filled sheets are all written with it.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/Catalogue.h"
#include "app/LabelGrid.h"

// Where typed text starts inside a label, from its left and right cut: 2 mm.
inline constexpr int TextInsetTwips = 113;

// UTF-8 as RTF text: ASCII as is with RTF's three special characters escaped, everything else as a
// Unicode escape with '?' for readers that do not know it.
std::string RtfText(const std::string& utf8);

// The header, the page with its margins at the grid's outer edges, and the section. The font is
// Arial, which maps to the metric-equal Liberation Sans where Arial is missing.
std::string LabelDocumentStart(const TLabelArticle& article, const TLabelGrid& grid);

// How the cells' paragraphs look: alignment and size in half-points.
struct TLabelTextStyle {
  bool Centred = false;
  int HalfPoints = 20;
};

// Writes the cell's text as RTF (already escaped); nothing leaves the cell empty.
using TLabelCellWriter = std::function<void(std::ostream& out, int row, int column)>;

// The grid as one table, every row exactly its height, the text inset as the cells' padding.
// `firstOnNewPage` breaks the page before the table, for the second and later sheets, which follow
// the tail of the one before.
void WriteLabelTable(std::ostream& out, const TLabelGrid& grid, const TLabelTextStyle& style,
                     const TLabelCellWriter& cell, bool firstOnNewPage = false);

// The paragraph a word processor keeps after a table, hidden and 1 pt high, so that a grid that
// fills the page starts no other.
void WriteLabelTableTail(std::ostream& out);
// The tail after the last table, and the document's end.
void WriteLabelDocumentEnd(std::ostream& out);
