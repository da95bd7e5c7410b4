/*
 * Reports changes of a fixed-list combo box's choice to its control, and passes items and
 * selection to the box while the box exists.
 */
#include "QtComboBox.h"

#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

TComboBoxWidget::TComboBoxWidget(TControl& control) {
  setEditable(false);
  FReport = connect(this, &QComboBox::currentIndexChanged, this,
          [&control] { Application().Guard([&] { control.NativeChanged(); }); });
}

void TQtComboBoxPeer::SetItems(const std::vector<std::string>& items) {
  if (!FCombo) return;
  QStringList texts;
  for (const std::string& item : items) texts.append(QString::fromStdString(item));
  // Clearing and then refilling each move the current index, and every move is reported to the
  // control.
  FCombo->clear();
  FCombo->addItems(texts);
}

int TQtComboBoxPeer::ItemIndex() const { return FCombo ? FCombo->currentIndex() : -1; }

void TQtComboBoxPeer::SetItemIndex(int index) {
  if (FCombo) FCombo->setCurrentIndex(index);
}
