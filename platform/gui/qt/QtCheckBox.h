// A check box on Qt: a QCheckBox that tells its control when it toggles; Space toggles it as Qt
// does, and the keys it does not use (Return, Escape) go on to its window.
#pragma once

#include <QCheckBox>

#include "QtPeer.h"

class TControl;

class TCheckBoxWidget final : public QCheckBox {
 public:
  explicit TCheckBoxWidget(TControl& control);
  // The control goes: its changes are no longer told.
  void StopReporting() { disconnect(FReport); }
 private:
  QMetaObject::Connection FReport;
};

class TQtCheckBoxPeer final : public TQtPeer {
 public:
  explicit TQtCheckBoxPeer(TCheckBoxWidget* widget) : TQtPeer(widget, false), FBox(widget) {}
  ~TQtCheckBoxPeer() override {
    if (FBox) FBox->StopReporting();
  }

  void SetCaption(const std::string& caption) override;
  bool BoxChecked() const override;
  void SetBoxChecked(bool checked) override;

 private:
  QPointer<TCheckBoxWidget> FBox;
};
