// The main window: the article list, the create-template button, the help page and the
// reflection under the main panel.
#pragma once

#include <memory>
#include <string>

#include "app/FeatureHooks.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/LinkLabel.h"
#include "platform/gui/Line.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RankListBox.h"
#include "platform/gui/Shape.h"
#include "platform/gui/Timer.h"

class TMirror;
class TPrinterWatch;

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  TPanel* pMain;
  TShape* Shape1;
  TLabel* RzLabel1;
  TLine* RzLine1;
  TLine* RzLine2;
  TLine* RzLine5;
  TLine* RzLine4;
  TLine* RzLine3;
  TImage* Image1;
  TRankListBox* RzRankListBox1;
  TBitBtn* RzBitBtn1;
  TBitBtn* RzBitBtn2;
  TPanel* pInfo;
  TShape* Shape2;
  TImage* Image3;
  TBitBtn* RzBitBtn3;
  TURLLabel* RzURLLabel1;
  TURLLabel* RzURLLabel2;
  TTimer* Timer1;
  TTimer* TimerPanel_IN;
  TTimer* TimerPanel_OUT;
  // The questions to the printers of the window, its preview and its menu.
  TPrinterWatch* Printers;

  void FormCreate();
  void FormShow();
  void FormClose();
  void Timer1Timer();
  void RzRankListBox1Click();
  void RzBitBtn1Click();
  void RzBitBtn2Click();
  void TimerPanel_INTimer();
  void RzBitBtn3Click();
  void TimerPanel_OUTTimer();
  bool FormKeyDown(const TKeyEvent& event);

  // Keys no control took.
  bool KeyDown(const TKeyEvent& event) override { return FormKeyDown(event); }

  const std::string& SelectedArticleCode() const { return ArticleCode; }
  TMirror* Reflection() const { return PanelMirror; }

 private:
  void CreateMainPanel();
  void CreateHelpPage();
  void CreateTimers();

  template <typename T>
  T* Create(const char* name, TWinControl* parent, const TRect& bounds) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }
  TPanel* CreatePanel(const char* name, TWinControl* parent, const TRect& bounds);
  TBitBtn* CreateButton(const char* name, TWinControl* parent, const TRect& bounds,
                        const char* caption, TColor hotTrack);
  TTimer* CreateTimer(const char* name, bool enabled, void (TForm1::*handler)());
  static void LoadLogo(TImage& image);
  // The create button takes a press only with an article chosen, the word processor not busy and no
  // earlier press waiting for the default printer.
  void UpdateCreateButton();

  std::string ArticleCode;
  bool ArticleChosen = false;
  // A create waits for the default printer's name: the button is disabled meanwhile.
  bool CreateAsksPrinter = false;
  // The create button had the focus when a call or a wait for the printer disabled it.
  bool CreateFocusParked = false;
  // What the features plugged in below offer one another and the create button.
  TFeatureHooks Hooks;
  TMirror* PanelMirror = nullptr;
  // The control on the main panel that had the keyboard focus when the help page opened.
  TControl* MainPanelFocus = nullptr;
};
