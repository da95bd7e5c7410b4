// The list's look that both backends draw: row fill and text colour by selection, the text
// indented and centred down the row, the frame's colour by focus and pointer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/PaintCanvas.h"
#include "platform/gui/RankListLook.h"

namespace {

// Records fills, frames and text.
struct TRecordingCanvas : TPaintCanvas {
  struct TFill {
    TRect Area;
    TColor Color;
  };
  struct TText {
    TRect Area;
    std::string Text;
    TColor Color;
    unsigned Format;
  };
  std::vector<TFill> Fills, Frames;
  std::vector<TText> Texts;

  void FillRect(const TRect& r, TColor color) override { Fills.push_back({r, color}); }
  void FrameRect(const TRect& r, TColor color) override { Frames.push_back({r, color}); }
  void FocusRect(const TRect&, TColor) override {}
  void SetPixel(int, int, TColor) override {}
  void DrawBitmap(int, int, const TBitmap&) override {}
  void DrawPicture(int, int, const TPicture&, bool) override {}
  void TextOut(const TRect& r, const std::string& text, const TFont& font, unsigned format) override {
    Texts.push_back({r, text, font.Color, format});
  }
  TRect TextBounds(const TRect& room, const std::string& text, const TFont&, unsigned) override {
    return Bounds(room.Left, room.Top, 6 * int(text.size()), 13);
  }
};

TEST(RankListLook, RowsFillAndTextFollowTheSelection) {
  for (bool selected : {false, true}) {
    TRecordingCanvas canvas;
    TRankListLook::PaintRow(canvas, Rect(1, 20, 200, 39), "KT5106", TFont{}, selected);
    ASSERT_EQ(1u, canvas.Fills.size());
    EXPECT_EQ(Rect(1, 20, 200, 39), canvas.Fills[0].Area);
    EXPECT_EQ(selected ? RGB(0, 120, 215) : RGB(255, 255, 255), canvas.Fills[0].Color);
    ASSERT_EQ(1u, canvas.Texts.size());
    EXPECT_EQ("KT5106", canvas.Texts[0].Text);
    EXPECT_EQ(selected ? RGB(255, 255, 255) : RGB(0, 0, 0), canvas.Texts[0].Color);
    // Two pixels in from the left, centred down the row on the screen's own pixels.
    EXPECT_EQ(Rect(3, 20, 200, 39), canvas.Texts[0].Area);
    EXPECT_EQ(unsigned(tfVCentre), canvas.Texts[0].Format);
  }
}

TEST(RankListLook, FrameIsBlackWithTheFocusOrThePointerElseGrey) {
  const struct {
    bool Focused, Hovered;
    TColor Color;
  } cases[] = {
      {false, false, RGB(160, 160, 160)},
      {true, false, RGB(0, 0, 0)},
      {false, true, RGB(0, 0, 0)},
      {true, true, RGB(0, 0, 0)},
  };
  for (const auto& c : cases) {
    TRecordingCanvas canvas;
    TRankListLook::PaintFrame(canvas, Rect(0, 0, 285, 235), c.Focused, c.Hovered);
    ASSERT_EQ(1u, canvas.Frames.size());
    EXPECT_EQ(Rect(0, 0, 285, 235), canvas.Frames[0].Area);
    EXPECT_EQ(c.Color, canvas.Frames[0].Color) << c.Focused << c.Hovered;
  }
}

}  // namespace
