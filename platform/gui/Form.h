// Top-level window of fixed size with a system menu and a minimise button only, centred on the
// whole virtual desktop when first shown.
#pragma once

#include <functional>
#include <string>

#include <QRect>

#include "Control.h"
#include "Font.h"

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  std::string ClassName() const override { return "TForm"; }

  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // Fixes the client area; the window cannot be resized or maximised.
  void SetClientSize(int width, int height);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  const TFont& Font() const { return FFont; }
  void SetFont(const TFont& font);
  // Qt paints every widget through a back buffer, so this is kept only as a setting.
  void SetDoubleBuffered(bool on) { FDoubleBuffered = on; }
  bool DoubleBuffered() const { return FDoubleBuffered; }

  void Close();

  // Where the window goes on a desktop of that size: each coordinate at least 0.
  static QPoint CentredPosition(const QRect& desktop, const QSize& windowSize);

  std::function<void()> OnShow;
  std::function<void()> OnClose;

 protected:
  void Paint(QPainter& painter) override;

 private:
  friend class TFormWidget;
  TColor FColor = RGB(240, 240, 240);
  TFont FFont;
  bool FDoubleBuffered = false;
  bool FPlaced = false;
};
