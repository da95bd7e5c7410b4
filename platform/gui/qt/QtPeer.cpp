#include "QtPeer.h"

#include <QCursor>
#include <QLineEdit>

#include "ControlWidget.h"
#include "QtAccessible.h"
#include "QtConvert.h"
#include "RepaintWatcher.h"
#include "platform/gui/Control.h"
#include "platform/gui/DpiScale.h"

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
  // Qt ignores a pair with a widget that takes no focus, which would break the chain there.
  std::vector<QWidget*> stops;
  for (TControlPeer* peer : chain)
    if (QWidget* widget = static_cast<TQtPeer*>(peer)->FWidget; widget && widget->focusPolicy() != Qt::NoFocus)
      stops.push_back(widget);
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

TPoint TQtPeer::ClientToScreen(TPoint point) const {
  const QPoint global = FWidget->mapToGlobal(QPoint(point.X, point.Y));
  return {global.x(), global.y()};
}

bool TQtPeer::PointerInside() const {
  if (!FWidget || !FWidget->isVisible() || FWidget->window()->isMinimized()) return false;
  return FWidget->rect().contains(FWidget->mapFromGlobal(QCursor::pos()));
}

namespace {

// The widget's client area in logical and screen pixels, on its window's grid.
TDeviceMap DeviceMapOf(const QWidget& widget) {
  const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
  return {{qRound(TDpiScale::Standard * widget.devicePixelRatioF())}, {origin.x(), origin.y()}};
}

}  // namespace

TRect TQtPeer::DeviceArea(const TRect& area) const {
  if (!FWidget || FWidget->devicePixelRatioF() == 1.0) return area;
  return DeviceMapOf(*FWidget).Area(area);
}

bool TQtPeer::Unchanged(const TRect& area) const {
  if (FWidget && FWidget->devicePixelRatioF() != 1.0)
    return FWatcher && !FWatcher->Changed() && !FCaptureBuffer.isNull() && area == FScaledArea;
  return FWatcher && !FWatcher->Changed() && ToQRect(area) == FCapturedArea;
}

TPixelView TQtPeer::Capture(const TRect& area) {
  if (!FWatcher) FWatcher = new TRepaintWatcher(*FWidget);
  const double ratio = FWidget->devicePixelRatioF();
  if (ratio != 1.0) {
    // Rendered whole at the screen's density: a part would start between two screen pixels.
    const TRect client = DeviceArea(Rect(0, 0, FWidget->width(), FWidget->height()));
    const QSize size(client.Width(), client.Height());
    if (FWatcher->Changed() || FCaptureBuffer.size() != size || FCaptureBuffer.devicePixelRatio() != ratio) {
      if (FCaptureBuffer.size() != size) FCaptureBuffer = QImage(size, QImage::Format_RGB32);
      FCaptureBuffer.setDevicePixelRatio(ratio);
      FWatcher->BeginCapture();
      FWidget->render(&FCaptureBuffer, QPoint(), QRegion(FWidget->rect()));
      FWatcher->EndCapture();
      FCapturedArea = QRect();
    }
    FScaledArea = area;
    return {FCaptureBuffer.constBits() + area.Top * FCaptureBuffer.bytesPerLine() + area.Left * 4,
            FCaptureBuffer.bytesPerLine(), 4};
  }
  const QRect wanted = ToQRect(area);
  // Drawing the control again costs far more than the rest of a reflection frame; an idle
  // window would pay it fifty times a second for the same pixels.
  if (FWatcher->Changed() || wanted != FCapturedArea) {
    // Painting into 32-bit pixels is faster than into 24-bit ones; the fourth byte is skipped.
    if (FCaptureBuffer.size() != wanted.size() || FCaptureBuffer.devicePixelRatio() != 1.0)
      FCaptureBuffer = QImage(wanted.size(), QImage::Format_RGB32);
    FWatcher->BeginCapture();
    FWidget->render(&FCaptureBuffer, QPoint(), QRegion(wanted));
    FWatcher->EndCapture();
    FCapturedArea = wanted;
  }
  return {FCaptureBuffer.constBits(), FCaptureBuffer.bytesPerLine(), 4};
}

void TQtPeer::SetText(const std::string& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(FWidget.data())) edit->setText(QString::fromStdString(text));
}

std::string TQtPeer::Text() const {
  const auto* edit = qobject_cast<const QLineEdit*>(FWidget.data());
  return edit ? edit->text().toStdString() : std::string();
}

void TQtPeer::SelectAll() {
  if (auto* edit = qobject_cast<QLineEdit*>(FWidget.data())) edit->selectAll();
}

void TQtPeer::SetCaption(const std::string& caption) { FWidget->setWindowTitle(QString::fromStdString(caption)); }
void TQtPeer::SetClientSize(int width, int height) { FWidget->setFixedSize(width, height); }
void TQtPeer::SetFont(const TFont& font) { FWidget->setFont(ToQFont(font)); }
void TQtPeer::Close() { FWidget->close(); }

void TQtPeer::SetWindowEvents(TWindowEvents* events) {
  // Only the main window reports; a popup's showing belongs to the layer.
  if (auto* window = dynamic_cast<TFormWidget*>(FWidget.data())) window->SetWindowEvents(events);
}

// Qt's own text field is named from here; Qt announces the change.
void TQtPeer::SetAccessibleName(const std::string& name) {
  if (FWidget) FWidget->setAccessibleName(QString::fromStdString(name));
}

void TQtPeer::SetAccessibleDescription(const std::string& description) {
  if (FWidget) FWidget->setAccessibleDescription(QString::fromStdString(description));
}

void TQtPeer::NotifyAccessible(TAccessibleEvent event, int item) {
  if (FWidget) ::NotifyAccessible(FWidget, event, item);
}
