/*
 * Implements the layer's canvas on a borrowed QPainter. Bitmaps are wrapped without copying as
 * 24-bit BGR images and pictures as 32-bit ARGB ones. Text is laid out either centred with word
 * wrap or on one line from the top-left. Pen, font and render hints set by one call stay on the
 * painter for later calls.
 */
#include "QtPaintCanvas.h"

#include <QImage>
#include <QPainter>

#include "QtConvert.h"

namespace {

int QtTextFlags(unsigned format) {
  // tfCentredWrap takes precedence over every other flag; without it the text is a single line
  // starting at the top-left.
  return format & tfCentredWrap ? int(Qt::TextWordWrap | Qt::AlignCenter)
                                : int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
}

// A one-pixel pen draws a rectangle's outline one pixel right of and below its far edges.
QRect OutlineRect(const TRect& r) { return {r.Left, r.Top, r.Width() - 1, r.Height() - 1}; }

}  // namespace

void TQtPaintCanvas::FillRect(const TRect& r, TColor color) { FPainter.fillRect(ToQRect(r), ToQColor(color)); }

void TQtPaintCanvas::FrameRect(const TRect& r, TColor color) {
  FPainter.setPen(ToQColor(color));
  // OutlineRect shrinks the width and height by one, so a 10x10 rect at 0,0 outlines pixels 0 to
  // 9.
  FPainter.drawRect(OutlineRect(r));
}

void TQtPaintCanvas::FocusRect(const TRect& r, TColor color) {
  FPainter.setPen(QPen(ToQColor(color), 1, Qt::DotLine));
  FPainter.drawRect(OutlineRect(r));
}

void TQtPaintCanvas::SetPixel(int x, int y, TColor color) {
  FPainter.setPen(ToQColor(color));
  FPainter.drawPoint(x, y);
}

void TQtPaintCanvas::DrawBitmap(int x, int y, const TBitmap& bitmap) {
  const QImage view(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Stride(), QImage::Format_BGR888);
  // Under a scale factor pictures are scaled smoothly.
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The smooth-scaling hint stays set on the painter after this call.
  FPainter.drawImage(x, y, view);
}

void TQtPaintCanvas::DrawDevicePixels(int x, int y, const TBitmap& bitmap) {
  QImage view(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(), bitmap.Stride(), QImage::Format_BGR888);
  // Tagging the image with the device's ratio makes Qt draw one image pixel per device pixel: at
  // ratio 2, a 200x100 image covers 100x50 logical pixels.
  view.setDevicePixelRatio(FPainter.device()->devicePixelRatioF());
  FPainter.drawImage(x, y, view);
}

void TQtPaintCanvas::DrawPicture(int x, int y, const TPicture& picture, bool faded) {
  // Blue, green, red, alpha bytes are one 0xAARRGGBB word on this little-endian machine.
  const QImage view(picture.Pixels.data(), picture.Width, picture.Height, picture.Width * 4, QImage::Format_ARGB32);
  // Opacity is the fraction FadedAlpha/255; it is reset to 1 afterwards so later draws stay
  // opaque.
  FPainter.setOpacity(faded ? FadedAlpha / 255.0 : 1.0);
  FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
  FPainter.drawImage(x, y, view);
  FPainter.setOpacity(1.0);
}

void TQtPaintCanvas::TextOut(const TRect& r, const std::string& text, const TFont& font, unsigned format) {
  FPainter.setFont(ToQFont(font));
  FPainter.setPen(ToQColor(font.Color));
  const QString shown = QString::fromStdString(text);
  // Vertical centring measures the text with the same flags, then draws it inside a band exactly
  // as tall as the text.
  if (format & tfVCentre) {
    // Qt paints in logical pixels: centred there, in whole pixels.
    const QRect used = FPainter.fontMetrics().boundingRect(ToQRect(r), QtTextFlags(format), shown);
    // For a 30-pixel-high rect at Top 10 with 14-pixel-high text, top = 10 + (30 - 14) / 2 = 18;
    // an odd remainder is dropped.
    const int top = r.Top + (r.Height() - used.height()) / 2;
    FPainter.drawText(QRect(r.Left, top, r.Width(), used.height()), QtTextFlags(format), shown);
    return;
  }
  FPainter.drawText(ToQRect(r), QtTextFlags(format), shown);
}

TRect TQtPaintCanvas::TextBounds(const TRect& room, const std::string& text, const TFont& font, unsigned format) {
  FPainter.setFont(ToQFont(font));
  // Measures inside room with the same flags TextOut uses, so the result matches what would be
  // drawn; the font stays set on the painter.
  return FromQRect(FPainter.fontMetrics().boundingRect(ToQRect(room), QtTextFlags(format), QString::fromStdString(text)));
}
