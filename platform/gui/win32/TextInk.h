// How far a single line of text reaches when GDI draws it: its ink, not only its advance.
#pragma once

#include <string>

#include "Win32Api.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/Font.h"

// Glyphs placed at rounded positions can put the last one's ink a pixel or two past the advance;
// a box as wide as its text, or an underline under all of it, must reach that far. In the
// screen's pixels at `scale`; remembered per font, scale and text.
int TextInkWidth(const TFont& font, const std::wstring& text, TDpiScale scale);
