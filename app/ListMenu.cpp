/*
 * Keeps the context menu's entries as a list sorted by section and rebuilds the popup from it
 * after each change. Each entry gets a handle that stays fixed while other entries come and go,
 * and the handle is mapped back to the popup's index only when needed. The list's context-menu
 * callback names the menu, runs the features' opening hooks and then shows it, so those hooks can
 * adjust items first.
 */
#include "app/ListMenu.h"

#include <algorithm>

#include "platform/gui/PopupMenu.h"
#include "platform/gui/RankListBox.h"

TListMenu::TListMenu(TComponent* owner, TRankListBox& list, const std::string& articleCode)
    : TComponent(owner), FList(list), FArticleCode(articleCode), FMenu(new TPopupMenu(this)) {
  SetName("ListMenu");
  FMenu->SetName("ArticleMenu");
  // The name is set on each opening because the referenced code follows the current selection.
  FList.OnContextMenu = [this](TPoint screenPos) {
    FMenu->SetAccessibleName("Артикул " + FArticleCode);
    for (const TOpening& opening : FOpenings) opening.Run();
    FMenu->Popup(screenPos);
  };
}

// Without this, the list would call into a destroyed menu.
TListMenu::~TListMenu() { FList.OnContextMenu = nullptr; }

int TListMenu::AddItem(const TComponent& feature, TListMenuSection section, const std::string& caption,
                       std::function<void()> onClick) {
  // After the last entry of its section, so each section keeps its items' order.
  const auto after = std::find_if(FEntries.begin(), FEntries.end(),
                                  [section](const TEntry& entry) { return entry.Section > section; });
  // Handles only grow, so one is never reused after Remove.
  const int handle = FNextHandle++;
  FEntries.insert(after, {&feature, section, caption, std::move(onClick), handle});
  Rebuild();
  return handle;
}

void TListMenu::SetItemEnabled(int item, bool enabled) {
  for (TEntry& entry : FEntries)
    if (entry.Handle == item) entry.Enabled = enabled;
  // The popup keeps nothing between rebuilds, so the flag is stored in the entry too, which lets
  // Rebuild restore it.
  if (const int index = IndexOf(item); index >= 0) FMenu->SetItemEnabled(index, enabled);
}

void TListMenu::AddOpening(const TComponent& feature, std::function<void()> opening) {
  FOpenings.push_back({&feature, std::move(opening)});
}

void TListMenu::Remove(const TComponent& feature) {
  std::erase_if(FEntries, [&feature](const TEntry& entry) { return entry.Feature == &feature; });
  std::erase_if(FOpenings, [&feature](const TOpening& opening) { return opening.Feature == &feature; });
  Rebuild();
}

void TListMenu::Rebuild() {
  FMenu->Clear();
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    const TEntry& entry = FEntries[i];
    // The separator takes a popup index, which IndexOf counts the same way.
    if (i > 0 && FEntries[i - 1].Section != entry.Section) FMenu->AddSeparator();
    FMenu->AddItem(entry.Caption, entry.OnClick);
    FMenu->SetItemEnabled(FMenu->ItemCount() - 1, entry.Enabled);
  }
}

int TListMenu::IndexOf(int handle) const {
  int index = 0;
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    // Counts the separator. With Fill A, Fill B and PrintFit C, item C is at index 3.
    if (i > 0 && FEntries[i - 1].Section != FEntries[i].Section) ++index;
    if (FEntries[i].Handle == handle) return index;
    ++index;
  }
  return -1;
}
