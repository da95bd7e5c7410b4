#include "Label.h"

#include <QFontMetrics>
#include <QPainter>

#include "ControlWidget.h"

TLabel::TLabel(TComponent* owner) : TControl(owner, new TControlWidget(*this)) {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(const std::string& caption) {
  FCaption = caption;
  Invalidate();
}

void TLabel::SetFont(const TFont& font) {
  FFont = font;
  Invalidate();
}

void TLabel::Paint(QPainter& painter) {
  painter.setFont(ToQFont(FFont));
  painter.setPen(ToQColor(FFont.Color));
  painter.drawText(Widget()->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(FCaption));
}

void TLabel::FitWidth() {
  const QFontMetrics metrics(ToQFont(FFont));
  SetBounds(Left(), Top(), metrics.horizontalAdvance(QString::fromStdString(FCaption)), Height());
}
