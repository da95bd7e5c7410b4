// A multi-line text field on Qt: a QPlainTextEdit whose Tab moves the focus on and which leaves
// Escape and Ctrl with Return or Enter to its window, so that the dialog's rules see them. Its
// peer reads and moves the caret in the layer's code points.
#pragma once

#include <QPlainTextEdit>

#include "QtPeer.h"

class TControl;

class TMemoWidget final : public QPlainTextEdit {
 public:
  explicit TMemoWidget(TControl& control);
  // The control goes: its changes are no longer told.
  void StopReporting() { disconnect(FReport); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QMetaObject::Connection FReport;
};

class TQtMemoPeer final : public TQtPeer {
 public:
  explicit TQtMemoPeer(TMemoWidget* widget) : TQtPeer(widget, false), FMemo(widget) {}
  ~TQtMemoPeer() override {
    if (FMemo) FMemo->StopReporting();
  }

  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SelectAll() override;
  int CaretPosition() const override;
  void SetCaretPosition(int position) override;
  void InsertAtCaret(const std::string& text) override;

 private:
  QPointer<TMemoWidget> FMemo;
};
