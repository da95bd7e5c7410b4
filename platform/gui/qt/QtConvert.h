// Conversions between the layer's own types and Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"
#include "platform/gui/Font.h"
#include "platform/gui/InputEvents.h"

class QKeyEvent;
class QMouseEvent;

QFont ToQFont(const TFont& font);
// The layer's font for one Qt made with ToQFont (colour black).
TFont FromQFont(const QFont& font);
QColor ToQColor(TColor color);
inline QRect ToQRect(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }
inline TRect FromQRect(const QRect& r) { return Bounds(r.x(), r.y(), r.width(), r.height()); }

TKeyEvent FromQKeyEvent(const QKeyEvent& event);
TMouseEvent FromQMouseEvent(const QMouseEvent& event);

// Maps the face names the window uses to installed Cyrillic-capable faces.
void InstallFontSubstitutions();
