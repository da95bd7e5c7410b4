// The screen density the windows are shown at. The per-monitor calls exist from Windows 10 on and
// are looked up at run time; before that every window has the system's density.
#pragma once

#include "Win32Api.h"
#include "platform/gui/DpiScale.h"

// The process scales its windows itself, per monitor, so the system does not stretch them.
void EnablePerMonitorDpiAwareness();

TDpiScale SystemScale();
TDpiScale WindowScale(HWND window);

// The screen's coordinates as the layer has them: logical pixels at the system's density, the
// one density the whole desktop is laid out at.
TPoint LogicalScreenPoint(POINT device);
POINT DeviceScreenPoint(TPoint logical);
// The logical pixels wholly on the device pixels of `device`.
TRect LogicalScreenArea(const RECT& device);

// The frame of a window with this client area at `scale`.
RECT FrameForClient(int width, int height, HWND window, TDpiScale scale);

// A system metric in logical pixels, as the system has it at 96 dots per inch.
int LogicalSystemMetric(int index);
