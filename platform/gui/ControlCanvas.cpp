#include "ControlCanvas.h"

#include <QWidget>

#include "ControlHandle.h"

TControlCanvas::TControlCanvas(TControl& control) : FControl(control) {}
TControlCanvas::~TControlCanvas() = default;

TRect TControlCanvas::ClipRect() const {
  QWidget* widget = FControl.Widget();
  // Qt draws hidden widgets too, so visibility is checked here.
  if (!widget->isVisible()) return {};
  // The part inside the parent's client area, which clips it.
  QRect visible = widget->rect();
  if (QWidget* parent = widget->parentWidget())
    visible &= parent->rect().translated(-widget->pos());
  return visible.isEmpty() ? TRect{} : Rect(0, 0, visible.right() + 1, visible.bottom() + 1);
}

TPixelView TControlCanvas::Read(const TRect& area) {
  QImage& buffer = FControl.FHandle->CaptureBuffer;
  const QSize size(area.Width(), area.Height());
  if (buffer.size() != size) buffer = QImage(size, QImage::Format_RGB32);
  FControl.Widget()->render(&buffer, QPoint(), QRegion(area.Left, area.Top, size.width(), size.height()));
  return {buffer.constBits(), buffer.bytesPerLine(), 4};
}
