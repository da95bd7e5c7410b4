// The list's model as the main window sets it up, shown by a fake view with the Qt list's geometry
// (285 x 235 with a one-pixel frame, rows of 19 pixels, scrolled a whole row at a time), with
// every notification recorded.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "platform/gui/RankListModel.h"

class TFakeListView : public TRankListView {
 public:
  static constexpr TRect List = Bounds(0, 0, 285, 235);
  static constexpr TRect Rows = Rect(1, 1, 268, 234);  // the scroll bar takes the right
  static constexpr int RowHeight = 19;

  int RowAt(TPoint pos) const override {
    if (!Rows.Contains(pos)) return -1;
    const int row = Top + (pos.Y - Rows.Top) / RowHeight;
    return row < static_cast<int>(Shown.size()) ? row : -1;
  }
  TRect ListRect() const override { return List; }
  TRect RowsRect() const override { return Rows; }
  int VisibleRows() const override { return Rows.Height() / RowHeight; }

  void ItemAdded(const std::string& text) override { Shown.push_back(text); }
  void ItemMoved(int from, int to) override {
    const std::string moved = Shown[from];
    Shown.erase(Shown.begin() + from);
    Shown.insert(Shown.begin() + to, moved);
  }
  void ShowSelection(int row) override { Highlighted = row; }
  void ScrollIntoView(int row) override {
    if (row < Top) Top = row;
    if (row >= Top + VisibleRows()) Top = row - VisibleRows() + 1;
  }
  void ShowDragCursor(bool shown) override { DragCursor = shown; }
  void PutPointer(TPoint pos) override { Pointer.push_back(pos); }

  // The centre of a row, which must be in view.
  TPoint RowCentre(int row) const {
    return {(Rows.Left + Rows.Right) / 2, Rows.Top + (row - Top) * RowHeight + RowHeight / 2};
  }

  std::vector<std::string> Shown;  // what the view shows, kept by the calls above alone
  int Highlighted = -1;
  int Top = 0;  // the first row in view
  bool DragCursor = false;
  std::vector<TPoint> Pointer;  // where the pointer was put
};

inline std::vector<std::string> CatalogueCodes() {
  std::vector<std::string> codes;
  for (const TLabelArticle& article : LabelCatalogue) codes.emplace_back(article.Code);
  return codes;
}

struct TListHarness {
  TFakeListView View;
  TRankListModel Model{View};
  std::vector<std::string> Clicks;  // the selected entry's code at each click notification
  int ClicksWithoutSelection = 0;
  int Beeps = 0;
  std::chrono::milliseconds Now{100000};

  TListHarness() {
    Model.OnClick = [this] {
      if (Model.SelectedRow() < 0)
        ++ClicksWithoutSelection;
      else
        Clicks.push_back(CodeAt(Model.SelectedRow()));
    };
    Model.OnBeep = [this] { ++Beeps; };
    Model.Clock = [this] { return Now; };
    for (const TLabelArticle& article : LabelCatalogue) Model.AddItem(CatalogueEntryText(article));
  }

  std::string CodeAt(int row) const { return Model.Items()[row].substr(0, 6); }
  std::string SelectedCode() const {
    return Model.SelectedRow() < 0 ? "" : CodeAt(Model.SelectedRow());
  }
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const std::string& item : Model.Items()) codes.push_back(item.substr(0, 6));
    return codes;
  }
};
