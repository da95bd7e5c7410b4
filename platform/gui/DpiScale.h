// Logical pixels (96 to the inch, the unit of the whole layer) on a screen of another density.
// Every edge is mapped on its own and sizes are differences of mapped edges, so areas that meet
// in logical pixels meet on the screen too.
#pragma once

#include "platform/graphics/Rect.h"

struct TDpiScale {
  static constexpr int Standard = 96;
  int Dpi = Standard;

  // The device pixel edge at logical `edge`, rounded half up.
  int Edge(int edge) const;
  // The logical pixel that covers device pixel `device`.
  int Logical(int device) const;
  // A font height (negative for the glyphs' em height), rounded half away from zero.
  int FontHeight(int height) const;
};

// One control's client area: logical coordinates relative to it, device pixels relative to it,
// both on the grid of the window's own logical origin `Origin`.
struct TDeviceMap {
  TDpiScale Scale;
  TPoint Origin;

  int X(int x) const { return Scale.Edge(Origin.X + x) - Scale.Edge(Origin.X); }
  int Y(int y) const { return Scale.Edge(Origin.Y + y) - Scale.Edge(Origin.Y); }
  TRect Area(const TRect& r) const { return Rect(X(r.Left), Y(r.Top), X(r.Right), Y(r.Bottom)); }
  TPoint Point(TPoint p) const { return {X(p.X), Y(p.Y)}; }
  TPoint Logical(TPoint device) const {
    return {Scale.Logical(device.X + Scale.Edge(Origin.X)) - Origin.X,
            Scale.Logical(device.Y + Scale.Edge(Origin.Y)) - Origin.Y};
  }
};
