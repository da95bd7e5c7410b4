#include "QtPeer.h"

#include "QtAccessible.h"
#include "QtConvert.h"
#include "RepaintWatcher.h"
#include "platform/gui/Control.h"

namespace {
const char* const PeerProperty = "tavreloPeer";
}

TQtPeer::TQtPeer(QWidget* widget, bool mainWindow, TRankListModel* listModel)
    : FWidget(widget), FMainWindow(mainWindow), FListModel(listModel) {
  widget->setProperty(PeerProperty, QVariant::fromValue<void*>(this));
}

TQtPeer::~TQtPeer() {
  if (QWidget* widget = FWidget) {
    widget->setProperty(PeerProperty, QVariant());
    delete widget;
  }
}

TQtPeer* TQtPeer::FromWidget(const QWidget* widget) {
  return widget ? static_cast<TQtPeer*>(widget->property(PeerProperty).value<void*>()) : nullptr;
}

QWidget* QtWidget(const TControl& control) { return static_cast<TQtPeer&>(control.Peer()).Widget(); }

void TQtPeer::SetParent(TControlPeer* parent) {
  FWidget->setParent(parent ? static_cast<TQtPeer*>(parent)->FWidget.data() : nullptr);
}

void TQtPeer::SetBounds(const TRect& bounds) {
  if (!FMainWindow) FWidget->setGeometry(ToQRect(bounds));
}

void TQtPeer::SetVisible(bool visible) { FWidget->setVisible(visible); }
void TQtPeer::SetEnabled(bool enabled) { FWidget->setEnabled(enabled); }
void TQtPeer::BringToFront() { FWidget->raise(); }
void TQtPeer::SendToBack() { FWidget->lower(); }

void TQtPeer::Invalidate() {
  FWidget->update();
  // The repaint comes later; a capture made before it must not reuse what it drew last.
  for (QWidget* widget = FWidget; widget; widget = widget->parentWidget())
    if (TQtPeer* peer = FromWidget(widget); peer && peer->FWatcher) peer->FWatcher->MarkChanged();
}

void TQtPeer::SetFocus() { FWidget->setFocus(); }
bool TQtPeer::Focused() const { return FWidget->hasFocus(); }

void TQtPeer::SetTabOrder(const std::vector<TControlPeer*>& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(static_cast<TQtPeer*>(chain[i - 1])->FWidget, static_cast<TQtPeer*>(chain[i])->FWidget);
}

TPoint TQtPeer::ClientToScreen(TPoint point) const {
  const QPoint global = FWidget->mapToGlobal(QPoint(point.X, point.Y));
  return {global.x(), global.y()};
}

bool TQtPeer::Unchanged(const TRect& area) const {
  return FWatcher && !FWatcher->Changed() && ToQRect(area) == FCapturedArea;
}

TPixelView TQtPeer::Capture(const TRect& area) {
  if (!FWatcher) FWatcher = new TRepaintWatcher(*FWidget);
  const QRect wanted = ToQRect(area);
  // Drawing the control again costs far more than the rest of a reflection frame; an idle
  // window would pay it fifty times a second for the same pixels.
  if (FWatcher->Changed() || wanted != FCapturedArea) {
    // Painting into 32-bit pixels is faster than into 24-bit ones; the fourth byte is skipped.
    if (FCaptureBuffer.size() != wanted.size()) FCaptureBuffer = QImage(wanted.size(), QImage::Format_RGB32);
    FWatcher->BeginCapture();
    FWidget->render(&FCaptureBuffer, QPoint(), QRegion(wanted));
    FWatcher->EndCapture();
    FCapturedArea = wanted;
  }
  return {FCaptureBuffer.constBits(), FCaptureBuffer.bytesPerLine(), 4};
}

void TQtPeer::SetCaption(const std::string& caption) { FWidget->setWindowTitle(QString::fromStdString(caption)); }
void TQtPeer::SetClientSize(int width, int height) { FWidget->setFixedSize(width, height); }
void TQtPeer::SetFont(const TFont& font) { FWidget->setFont(ToQFont(font)); }
void TQtPeer::Close() { FWidget->close(); }

void TQtPeer::NotifyAccessible(TAccessibleEvent event, int item) {
  if (FWidget) ::NotifyAccessible(FWidget, event, item);
}
