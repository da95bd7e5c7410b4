// Conversions between the layer's types and Win32's: text, fonts, pixel bitmaps, keyboard and
// mouse messages.
#pragma once

#include <string>

#include "Win32Api.h"
#include "platform/graphics/Rect.h"
#include "platform/gui/DpiScale.h"
#include "platform/gui/Font.h"
#include "platform/gui/InputEvents.h"

std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);

// A font for the face at the screen density, kept for the life of the process; Cyrillic under
// every code page. `averageWidth` (device pixels) narrows its glyphs; 0 keeps their own.
HFONT FontHandle(const TFont& font, TDpiScale scale = {}, int averageWidth = 0);

inline RECT ToWinRect(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
inline TRect FromWinRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A 32-bit device-independent bitmap for `dc`, rows top to bottom; its pixels are at *bits.
HBITMAP CreatePixelBitmap(HDC dc, int width, int height, void** bits);

// The modifier keys held now, as the keyboard state of the current message says.
unsigned CurrentShiftState();

// A WM_KEYDOWN/WM_KEYUP's virtual key and flags, with the text its WM_CHAR messages typed.
TKeyEvent KeyEventFromMessage(WPARAM virtualKey, LPARAM flags, const std::wstring& typed, unsigned shift);

// What a message of the mouse over a client area does to the control under it.
enum class TMouseAction { None, Move, Press, Release };
TMouseAction MouseActionOfMessage(UINT message);

// A mouse message's point, button and held keys; `shift` adds what the message does not carry (Alt).
TMouseEvent MouseEventFromMessage(UINT message, WPARAM keys, LPARAM point, unsigned shift);
