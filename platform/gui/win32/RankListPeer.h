// The reorderable list on Win32, drawn by the layer itself so that a capture shows it exactly:
// rows and frame in the list's shared look (RankListLook.h), and its own vertical scroll bar. Input goes to the
// list's model (RankListModel.h), which alone decides what the gestures do.
#pragma once

#include "Win32Peer.h"
#include "platform/gui/Font.h"
#include "platform/gui/RankListLook.h"
#include "platform/gui/RankListModel.h"

class TRankListPeer final : public TWin32Peer, private TRankListView {
 public:
  static constexpr int ItemHeight = TRankListLook::ItemHeight;

  TRankListPeer();

  TRankListModel* ListModel() override { return &FModel; }
  void SetFont(const TFont& font) override;
  void SetBounds(const TRect& bounds) override;

  int TopRow() const { return FTopRow; }
  // The scroll bar's parts, in the list's coordinates; all empty when every row fits.
  TRect ScrollBarRect() const;
  TRect UpArrowRect() const;
  TRect DownArrowRect() const;
  TRect ThumbRect() const;

 protected:
  void PaintSelf(HDC dc) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool DispatchKeyDown(const TKeyEvent& event) override;
  HCURSOR Cursor() const override;

 private:
  enum class TScrollPart { None, UpArrow, DownArrow, PageUp, PageDown, Thumb };

  int RowAt(TPoint pos) const override;
  TRect ListRect() const override;
  TRect RowsRect() const override;
  int VisibleRows() const override;
  void ItemAdded(const std::string& text) override;
  void ItemMoved(int from, int to) override;
  void ShowSelection(int row) override;
  void ScrollIntoView(int row) override;
  void ShowDragCursor(bool shown) override;
  void PutPointer(TPoint pos) override;

  bool ScrollBarShown() const;
  int MaxTopRow() const;
  void ScrollTo(int row);
  TRect TrackRect() const;
  TScrollPart ScrollPartAt(TPoint pos) const;
  // One step of the scroll bar's button or track under the pointer.
  void StepScroll(TScrollPart part);
  void PaintScrollBar(HDC dc, const TDeviceMap& map);

  TRankListModel FModel;
  TFont FFont;
  int FTopRow = 0;
  int FSelected = -1;
  bool FDragCursor = false;
  TScrollPart FPressedPart = TScrollPart::None;
  int FThumbGrip = 0;  // where in the thumb the pointer took it
  bool FModelPress = false;
};
