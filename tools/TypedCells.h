// Types a line of text into every table cell of a flat ODF document, as a user filling the labels
// would, so that where the text starts in each cell shows on a rendered page.
#pragma once

#include <QByteArray>

inline constexpr char TypedCellText[] = "HHHH";

// Throws std::runtime_error on malformed XML or a document without table cells.
QByteArray TypedCells(const QByteArray& flatOdf);
