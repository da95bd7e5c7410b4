// How far a single line of text reaches when GDI draws it: its ink, not only its advance; and the
// font that keeps it inside the room the layout gave it.
#pragma once

#include <string>

#include "Win32Api.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/Font.h"

// Glyphs placed at rounded positions can put the last one's ink a pixel or two past the advance;
// a box as wide as its text, or an underline under all of it, must reach that far. In the
// screen's pixels at `scale`; remembered per font, scale and text.
int TextInkWidth(const TFont& font, const std::wstring& text, TDpiScale scale);

// The font that draws `text` at `scale` with its ink within `width` device pixels. The layout is
// made of 96-dpi widths, and glyphs hinted at another density are not exactly as much wider: where
// they come out wider than the room, the same face a little narrower. Remembered as above.
HFONT FittedFont(const TFont& font, const std::wstring& text, TDpiScale scale, int width);
