#include "BitBtn.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ControlWidget.h"

namespace {
const int GlyphSpacing = 4;
const QColor DisabledTextColor(160, 160, 160);
}  // namespace

TBitBtn::TBitBtn(TComponent* owner) : TControl(owner, new TControlWidget(*this)) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
}

void TBitBtn::SetCaption(const std::string& caption) {
  FCaption = caption;
  Invalidate();
}

void TBitBtn::SetFont(const TFont& font) {
  FFont = font;
  Invalidate();
}

void TBitBtn::SetGlyph(const QImage& glyph) {
  FGlyph = glyph;
  Invalidate();
}

void TBitBtn::Click() {
  if (Enabled() && OnClick) OnClick();
}

void TBitBtn::Paint(QPainter& painter) {
  const QRect box = Widget()->rect();
  const bool enabled = Widget()->isEnabled();
  painter.fillRect(box, ToQColor(FaceColor));
  const bool lit = FHot && enabled;
  painter.setPen(ToQColor(lit ? FHotTrackColor : FrameColor));
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  if (lit) painter.drawRect(box.adjusted(1, 1, -2, -2));
  if (Widget()->hasFocus()) {
    painter.setPen(QPen(ToQColor(FrameColor), 1, Qt::DotLine));
    painter.drawRect(box.adjusted(3, 3, -4, -4));
  }

  // Picture and caption are centred together; the pressed face shifts them by a pixel.
  const QFont font = ToQFont(FFont);
  painter.setFont(font);
  const QString caption = QString::fromStdString(FCaption);
  const int glyphWidth = FGlyph.isNull() ? 0 : FGlyph.width() + GlyphSpacing;
  const int textRoom = box.width() - 8 - glyphWidth;
  const QRect textSize = painter.fontMetrics().boundingRect(QRect(0, 0, textRoom, box.height()),
                                                            Qt::TextWordWrap | Qt::AlignCenter, caption);
  const int contentWidth = glyphWidth + textSize.width();
  QPoint origin((box.width() - contentWidth) / 2, 0);
  if (FDown) origin += QPoint(1, 1);
  if (!FGlyph.isNull()) {
    painter.setOpacity(enabled ? 1.0 : 0.35);
    painter.drawImage(origin.x(), origin.y() + (box.height() - FGlyph.height()) / 2, FGlyph);
    painter.setOpacity(1.0);
  }
  painter.setPen(enabled ? ToQColor(FFont.Color) : DisabledTextColor);
  painter.drawText(QRect(origin.x() + glyphWidth, origin.y(), textSize.width(), box.height()),
                   Qt::TextWordWrap | Qt::AlignCenter, caption);
}

void TBitBtn::MouseEnter() {
  FHot = true;
  Invalidate();
}

void TBitBtn::MouseLeave() {
  FHot = false;
  Invalidate();
}

void TBitBtn::MousePress(QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  FDown = true;
  Invalidate();
}

void TBitBtn::MouseRelease(QMouseEvent& event) {
  if (event.button() != Qt::LeftButton || !FDown) return;
  FDown = false;
  Invalidate();
  if (Widget()->rect().contains(event.position().toPoint())) Click();
}

void TBitBtn::KeyPress(QKeyEvent& event) {
  if (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
    Click();
  else
    event.ignore();
}
