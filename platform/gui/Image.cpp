#include "Image.h"

#include <QImage>
#include <QPainter>

#include "ControlWidget.h"

TImage::TImage(TComponent* owner) : TControl(owner, new TControlWidget(*this)) {
  Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::Paint(QPainter& painter) {
  if (FBitmap.Width() == 0 || FBitmap.Height() == 0) return;
  const QImage view(FBitmap.ScanLine(0), FBitmap.Width(), FBitmap.Height(), FBitmap.Stride(),
                    QImage::Format_BGR888);
  painter.drawImage(0, 0, view);
}
