// The article list's context menu: a test sheet of the selected article on plain paper, and the
// print correction of the default printer, kept per printer.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/Component.h"

class TPopupMenu;
class TRankListBox;

class TPrintFitMenu : public TComponent {
 public:
  // Opens where `list` asks for its context menu, for the article whose code `articleCode`
  // holds; `officeStarted` runs once the word processor has started for a test sheet. Takes the
  // list's OnContextMenu and gives it back when destroyed; the list and the code outlive this.
  TPrintFitMenu(TComponent* owner, TRankListBox& list, const std::string& articleCode,
                std::function<void()> officeStarted);
  ~TPrintFitMenu() override;
  std::string ClassName() const override { return "TPrintFitMenu"; }

  TPopupMenu& Menu() const { return *FMenu; }

  // The menu's items.
  void PrintTestSheet();
  void EditCorrection();

 private:
  static constexpr int TestSheetItem = 0;

  TRankListBox& FList;
  const std::string& FArticleCode;
  std::function<void()> FOfficeStarted;
  TPopupMenu* FMenu;
};
