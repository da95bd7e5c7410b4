// Reading a control's surface back: only the asked area, and drawn again only after a change.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/gui/qt/QtPeer.h"
#include "platform/gui/ControlCanvas.h"
#include "platform/gui/Form.h"
#include "platform/gui/Panel.h"

namespace {

class TCountingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  int Paints = 0;

  void Paint(TPaintCanvas& canvas) override {
    ++Paints;
    TPanel::Paint(canvas);
  }
};

TColor PixelAt(TControlCanvas& canvas, int x, int y) {
  const TPixelView view = canvas.Read(Rect(x, y, x + 1, y + 1));
  return RGB(view.Bits[2], view.Bits[1], view.Bits[0]);
}

class ControlCanvas : public testing::Test {
 protected:
  void SetUp() override {
    form.SetClientSize(100, 100);
    panel = new TCountingPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 100, 80);
    panel->SetColor(RGB(0, 80, 160));
    child = new TPanel(&form);
    child->SetParent(panel);
    child->SetBounds(10, 10, 20, 20);
    child->SetColor(RGB(250, 0, 0));
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtWidget(form)));
  }

  TForm form{nullptr};
  TCountingPanel* panel;
  TPanel* child;
};

TEST_F(ControlCanvas, ClipsToTheParentAndIsEmptyWhileHidden) {
  TControlCanvas canvas(*panel);
  EXPECT_EQ(Rect(0, 0, 100, 80), canvas.ClipRect());
  panel->SetBounds(0, 50, 100, 80);
  EXPECT_EQ(Rect(0, 0, 100, 50), canvas.ClipRect());
  panel->Hide();
  EXPECT_EQ(TRect{}, canvas.ClipRect());
}

TEST_F(ControlCanvas, DrawsAgainOnlyAfterAChange) {
  TControlCanvas canvas(*panel);
  EXPECT_EQ(RGB(250, 0, 0), PixelAt(canvas, 15, 15));
  const int paints = panel->Paints;
  EXPECT_EQ(RGB(250, 0, 0), PixelAt(canvas, 15, 15));
  EXPECT_EQ(paints, panel->Paints);  // nothing changed: the last drawing is reused

  child->SetColor(RGB(0, 200, 0));  // invalidated, not yet repainted on screen
  EXPECT_EQ(RGB(0, 200, 0), PixelAt(canvas, 15, 15));

  child->Hide();
  EXPECT_EQ(RGB(0, 80, 160), PixelAt(canvas, 15, 15));

  EXPECT_EQ(RGB(0, 80, 160), PixelAt(canvas, 50, 50));  // another area is drawn anew
  int before = panel->Paints;
  PixelAt(canvas, 50, 50);
  EXPECT_EQ(before, panel->Paints);

  // A repaint that Qt makes on its own marks the surface changed too.
  before = panel->Paints;
  QtWidget(*panel)->update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->Paints > before; }, 60000)) << "Qt did not repaint";
  before = panel->Paints;
  PixelAt(canvas, 50, 50);
  EXPECT_EQ(before + 1, panel->Paints);
}

}  // namespace
