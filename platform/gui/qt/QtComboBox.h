// A drop-down list on Qt: a QComboBox that cannot be edited and tells its control when the choice
// changes; its keys are Qt's, and Return, Enter and Escape go on to its window while it is closed.
#pragma once

#include <QComboBox>

#include "QtPeer.h"

class TControl;

class TComboBoxWidget final : public QComboBox {
 public:
  explicit TComboBoxWidget(TControl& control);
  // The control goes: its changes are no longer told.
  void StopReporting() { disconnect(FReport); }
 private:
  QMetaObject::Connection FReport;
};

class TQtComboBoxPeer final : public TQtPeer {
 public:
  explicit TQtComboBoxPeer(TComboBoxWidget* widget) : TQtPeer(widget, false), FCombo(widget) {}
  ~TQtComboBoxPeer() override {
    if (FCombo) FCombo->StopReporting();
  }

  void SetItems(const std::vector<std::string>& items) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;

 private:
  QPointer<TComboBoxWidget> FCombo;
};
