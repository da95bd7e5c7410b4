// A modal dialog laid out as the fill dialog lays out its inputs, on whichever widget set is in
// place: a labelled field of several lines, a check box, a labelled drop-down list, OK and Cancel,
// in that tab order. The field takes the focus when the dialog shows, and each control's change
// is written down in `Heard`. The backends' tests drive it with their own real input.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gui/BitBtn.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/ModalForm.h"

struct TInputControlsDialog {
  TModalForm Form{nullptr};
  TLabel* TextLabel = new TLabel(&Form);
  TMemo* Memo = new TMemo(&Form);
  TCheckBox* Header = new TCheckBox(&Form);
  TLabel* SheetLabel = new TLabel(&Form);
  TComboBox* Sheet = new TComboBox(&Form);
  TBitBtn* Ok = new TBitBtn(&Form);
  TBitBtn* Cancel = new TBitBtn(&Form);
  // "text", "click", "sheet <entry>", in the order the controls said them.
  std::vector<std::string> Heard;

  TInputControlsDialog() {
    Form.SetClientSize(320, 240);
    for (TControl* control : std::initializer_list<TControl*>{TextLabel, Memo, Header, SheetLabel, Sheet, Ok, Cancel})
      control->SetParent(&Form);
    TextLabel->SetBounds(10, 10, 200, 16);
    TextLabel->SetCaption("Текст на этикетке");
    Memo->SetBounds(10, 30, 300, 80);
    Memo->SetAccessibleLabel(TextLabel);
    Header->SetBounds(10, 120, 300, 20);
    Header->SetCaption("Первая строка — названия столбцов");
    SheetLabel->SetBounds(10, 152, 60, 16);
    SheetLabel->SetCaption("Лист");
    Sheet->SetBounds(80, 150, 150, 24);
    Sheet->SetAccessibleLabel(SheetLabel);
    Sheet->SetItems({"Лист1", "Лист2", "Итоги"});
    Ok->SetBounds(10, 200, 80, 25);
    Cancel->SetBounds(100, 200, 80, 25);
    int order = 0;
    for (TControl* control : std::initializer_list<TControl*>{Memo, Header, Sheet, Ok, Cancel})
      control->SetTabOrder(order++);
    Ok->OnClick = [this] { Form.SetModalResult(TModalResult::Ok); };
    Cancel->OnClick = [this] { Form.SetModalResult(TModalResult::Cancel); };
    Form.SetDefaultButton(Ok);
    Form.SetCancelButton(Cancel);
    Form.OnShow = [this] { Memo->SetFocus(); };
    Memo->OnChange = [this] { Heard.push_back("text"); };
    Header->OnClick = [this] { Heard.push_back("click"); };
    Sheet->OnChange = [this] { Heard.push_back("sheet " + Sheet->Text()); };
  }
  // The controls' handlers hold `this`.
  TInputControlsDialog(const TInputControlsDialog&) = delete;
  TInputControlsDialog& operator=(const TInputControlsDialog&) = delete;
};
