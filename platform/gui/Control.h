// Controls: components with a place on a parent, each shown by one Qt widget.
#pragma once

#include <vector>

#include "Component.h"
#include "platform/graphics/Rect.h"

class QWidget;
class TWinControl;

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

 private:
  struct TWidgetHandle;
  TWidgetHandle* FHandle;
  TWinControl* FParent = nullptr;
  bool FVisible = true;
};

class TWinControl : public TControl {
 public:
  // The child controls in stacking order, index 0 being the backmost.
  std::vector<TControl*> Controls() const;

 protected:
  using TControl::TControl;
};
