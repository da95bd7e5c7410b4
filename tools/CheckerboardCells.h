// Colours the table cells of a flat ODF document in a checkerboard (black and grey on the white
// page) so that every cell edge shows on a rendered page.
#pragma once

#include <QByteArray>

// Throws std::runtime_error on XML it cannot follow: nested tables, repeated rows or cells.
QByteArray CheckerboardCells(const QByteArray& flatOdf);
