// The colours of the main window and its help page.
#pragma once

#include "platform/graphics/Color.h"

inline constexpr TColor WindowColor = 10506243;      // RGB(3, 80, 160)
inline constexpr TColor PanelColor = 10506240;       // RGB(0, 80, 160)
inline constexpr TColor BandColor = 2289148;         // RGB(252, 237, 34)
inline constexpr TColor HelpButtonHotTrack = 1350640;  // RGB(240, 155, 20)
inline constexpr TColor Navy = RGB(0, 0, 128);
inline constexpr TColor White = RGB(255, 255, 255);
inline constexpr TColor Yellow = RGB(255, 255, 0);
