// The Qt widget behind the controls this layer draws itself: it hands painting, mouse and key
// events to its control, each under the application's error guard.
#pragma once

#include <QWidget>

class TControl;

class TControlWidget : public QWidget {
 public:
  explicit TControlWidget(TControl& control) : FControl(control) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

  TControl& FControl;
};

// The main window: placed on first show, and its closing reported to the form.
class TFormWidget final : public TControlWidget {
 public:
  using TControlWidget::TControlWidget;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool FPlaced = false;
};
