/*
 * Reports a check box's toggles to its control, and sets the caption and checked state on the box
 * while the box exists.
 */
#include "QtCheckBox.h"

#include "platform/gui/Application.h"
#include "platform/gui/Control.h"

TCheckBoxWidget::TCheckBoxWidget(TControl& control) {
  FReport = connect(this, &QCheckBox::toggled, this,
                    [&control] { Application().Guard([&] { control.NativeChanged(); }); });
}

void TQtCheckBoxPeer::SetCaption(const std::string& caption) {
  if (FBox) FBox->setText(QString::fromStdString(caption));
}

bool TQtCheckBoxPeer::BoxChecked() const { return FBox && FBox->isChecked(); }

// When the state really changes, Qt also emits toggled here, so the control hears of it.
void TQtCheckBoxPeer::SetBoxChecked(bool checked) {
  if (FBox) FBox->setChecked(checked);
}
