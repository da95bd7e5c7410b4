#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "Application.h"
#include "ControlWidget.h"

class TFormWidget : public TControlWidget {
 public:
  explicit TFormWidget(TForm& form) : TControlWidget(form), FForm(form) {}

 protected:
  void showEvent(QShowEvent*) override {
    if (!FForm.FPlaced) {
      FForm.FPlaced = true;
      const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
      move(TForm::CentredPosition(desktop, frameGeometry().size()));
    }
    if (FForm.OnShow) Application().Guard(FForm.OnShow);
  }

  void closeEvent(QCloseEvent* event) override {
    if (FForm.OnClose) Application().Guard(FForm.OnClose);
    event->accept();
  }

 private:
  TForm& FForm;
};

TForm::TForm(TComponent* owner) : TWinControl(owner, new TFormWidget(*this)) {
  Widget()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
  Widget()->setFont(ToQFont(FFont));
  // A window starts hidden until shown.
  SetVisible(false);
}

void TForm::SetCaption(const std::string& caption) {
  Widget()->setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const { return Widget()->windowTitle().toStdString(); }

void TForm::SetClientSize(int width, int height) { Widget()->setFixedSize(width, height); }

void TForm::SetColor(TColor color) {
  FColor = color;
  Invalidate();
}

void TForm::SetFont(const TFont& font) {
  FFont = font;
  Widget()->setFont(ToQFont(font));
}

void TForm::Close() { Widget()->close(); }

QPoint TForm::CentredPosition(const QRect& desktop, const QSize& windowSize) {
  return {std::max(0, (desktop.width() - windowSize.width()) / 2),
          std::max(0, (desktop.height() - windowSize.height()) / 2)};
}

void TForm::Paint(QPainter& painter) { painter.fillRect(Widget()->rect(), ToQColor(FColor)); }
