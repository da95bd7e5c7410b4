// The Qt side of one control: its widget (which Qt may delete with a parent widget first), the
// buffer its surface is read back into, and what tells whether that buffer is still current.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/gui/WidgetSet.h"

class TRepaintWatcher;

class TQtPeer : public TControlPeer {
 public:
  // A main window is sized through its client size and placed by the backend on first show.
  TQtPeer(QWidget* widget, bool mainWindow, TRankListModel* listModel = nullptr);
  ~TQtPeer() override;

  QWidget* Widget() const { return FWidget; }
  // The peer a widget of this layer belongs to, or null.
  static TQtPeer* FromWidget(const QWidget* widget);

  void SetParent(TControlPeer* parent) override;
  void SetBounds(const TRect& bounds) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void BringToFront() override;
  void SendToBack() override;
  void Invalidate() override;
  void SetFocus() override;
  bool Focused() const override;
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override;
  TPoint ClientToScreen(TPoint point) const override;
  bool PointerInside() const override;
  TRect DeviceArea(const TRect& area) const override;
  bool Unchanged(const TRect& area) const override;
  TPixelView Capture(const TRect& area) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SelectAll() override;
  void SetCaption(const std::string& caption) override;
  void SetClientSize(int width, int height) override;
  void SetFont(const TFont& font) override;
  TRankListModel* ListModel() override { return FListModel; }
  void NotifyAccessible(TAccessibleEvent event, int item) override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;
  void Close() override;
  void SetWindowEvents(TWindowEvents* events) override;

 private:
  QPointer<QWidget> FWidget;
  bool FMainWindow;
  TRankListModel* FListModel;
  QImage FCaptureBuffer;
  QRect FCapturedArea;
  // Under a scale factor the whole client area is captured, at the screen's pixels.
  TRect FScaledArea;
  // Made on the first capture; the widget owns it.
  QPointer<TRepaintWatcher> FWatcher;
};

// The widget showing `control`; for tests and the backend itself.
QWidget* QtWidget(const TControl& control);
