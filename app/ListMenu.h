// The article list's context menu, which the window owns and the features fill: each adds its
// items to its own section, the sections stand in the order below, and a separator parts each
// section from the next one that has items. The menu opens where the list asks for it, named
// after the selected article.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/Component.h"

class TPopupMenu;
class TRankListBox;

// Top to bottom.
enum class TListMenuSection { Fill, PrintFit };

class TListMenu : public TComponent {
 public:
  // Takes the list's OnContextMenu and gives it back when destroyed; `articleCode` holds the
  // selected article's code; the list and the code outlive this.
  TListMenu(TComponent* owner, TRankListBox& list, const std::string& articleCode);
  ~TListMenu() override;
  std::string ClassName() const override { return "TListMenu"; }

  const std::string& ArticleCode() const { return FArticleCode; }
  TPopupMenu& Menu() const { return *FMenu; }

  // Adds an item at the end of `section` for `feature`, and returns its handle.
  int AddItem(const TComponent& feature, TListMenuSection section, const std::string& caption,
              std::function<void()> onClick);
  void SetItemEnabled(int item, bool enabled);
  // `opening` runs each time the menu is about to show.
  void AddOpening(const TComponent& feature, std::function<void()> opening);
  // Takes out what `feature` added; a feature calls it as it goes.
  void Remove(const TComponent& feature);

 private:
  struct TEntry {
    const TComponent* Feature;
    TListMenuSection Section;
    std::string Caption;
    std::function<void()> OnClick;
    int Handle;
    bool Enabled = true;
  };
  struct TOpening {
    const TComponent* Feature;
    std::function<void()> Run;
  };

  // Lays the menu's items out again: by section, a separator between sections.
  void Rebuild();
  // The menu's index of the item with `handle`, or -1.
  int IndexOf(int handle) const;

  TRankListBox& FList;
  const std::string& FArticleCode;
  TPopupMenu* FMenu;
  std::vector<TEntry> FEntries;
  std::vector<TOpening> FOpenings;
  int FNextHandle = 0;
};
