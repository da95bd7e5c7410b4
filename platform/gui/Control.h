// Controls: components with a place on a parent, each shown by one Qt widget.
#pragma once

#include <vector>

#include "Component.h"
#include "platform/graphics/Rect.h"

class QWidget;
class QPainter;
class QMouseEvent;
class QKeyEvent;
class TWinControl;

enum class TAlign { None, Top, Client };

class TControl : public TComponent {
 public:
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  TRect BoundsRect() const;
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left);
  void SetTop(int top);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }

  // Docking to the parent's top edge or its whole remaining client area.
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  // Keeps the distance to the parent's right edge when the parent is resized.
  void SetAnchorRight(bool anchored) { FAnchorRight = anchored; }

  // The control's own flag; whether it is on screen also depends on its parents.
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Showing() const;

  bool Enabled() const;
  void SetEnabled(bool enabled);

  // Stacking among the parent's children.
  void BringToFront();
  void SendToBack();

  void Invalidate();

  QWidget* Widget() const;
  // The control a widget of this layer stands for, or null.
  static TControl* FromWidget(const QWidget* widget);

 protected:
  // Takes ownership of `widget`.
  TControl(TComponent* owner, QWidget* widget);

  // Hooks for controls drawn by this layer (see ControlWidget.h); they run under the
  // application's error guard.
  virtual void Paint(QPainter& painter);
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  virtual void MousePress(QMouseEvent& event);
  virtual void MouseRelease(QMouseEvent& event);
  virtual void KeyPress(QKeyEvent& event);
  friend class TControlWidget;
  friend class TControlCanvas;

 private:
  friend class TWinControl;
  void Place(int left, int top, int width, int height);

  struct TWidgetHandle;
  TWidgetHandle* FHandle;
  TWinControl* FParent = nullptr;
  TAlign FAlign = TAlign::None;
  bool FAnchorRight = false;
  bool FVisible = true;
  bool FDestroying = false;
};

class TWinControl : public TControl {
 public:
  // The child controls in stacking order, index 0 being the backmost.
  std::vector<TControl*> Controls() const;
  // Lays the docked children out again: top-docked ones from the top, then the client-docked.
  void Realign();
  // The parent's client area changed size: docked and right-anchored children follow.
  void ClientResized(int oldWidth, int newWidth);

 protected:
  using TControl::TControl;
};
