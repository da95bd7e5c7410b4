// The start-label picker on Qt with real Qt input, at the test's screen scale: Tab reaches it, a
// click picks the label under it, the arrows move the start, and the widget shows the start where
// the layout puts it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "app/Catalogue.h"
#include "app/fill/picker/StartLabelPicker.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/qt/QtPeer.h"

namespace {

// Right and Bottom are one past the last pixel, hence the -1. For Left 10 and Right 20 the centre
// x is 14.
QPoint Centre(const TRect& r) { return {(r.Left + r.Right - 1) / 2, (r.Top + r.Bottom - 1) / 2}; }

// The colour the widget shows at a logical point, as it renders itself.
TColor ShownAt(QWidget& widget, QPoint point) {
  // grab renders at the device pixel ratio, so the logical point is scaled to image pixels before
  // it is read. At ratio 2, point (5, 7) reads pixel (10, 14).
  const QImage image = widget.grab().toImage();
  const double ratio = image.devicePixelRatio();
  const QColor colour = image.pixelColor(static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio));
  return RGB(colour.red(), colour.green(), colour.blue());
}

struct TPickerWindow {
  TForm Form{nullptr};
  // Before comes first in the tab order, so a Tab from it should land on the picker.
  TBitBtn* Before = new TBitBtn(&Form);
  TStartLabelPicker* Picker = new TStartLabelPicker(&Form, *FindArticle("KT5110"));
  int Changes = 0;

  TPickerWindow() {
    Form.SetClientSize(240, 300);
    Before->SetParent(&Form);
    Before->SetBounds(10, 10, 100, 25);
    Before->SetCaption("Новый лист");
    Before->SetTabOrder(0);
    Picker->SetParent(&Form);
    Picker->SetBounds(10, 45, 180, 240);
    Picker->SetTabOrder(1);
    Picker->OnChange = [this] { ++Changes; };
    Form.Show();
    // The form is activated and its exposure awaited, so the keys and clicks sent later reach a
    // shown, active window.
    QApplication::setActiveWindow(QtWidget(Form));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(QtWidget(Form)));
  }
};

}  // namespace

TEST(QtStartLabelPicker, TabClickAndArrowsMoveTheStartItShows) {
  TPickerWindow window;
  QWidget& picker = *QtWidget(*window.Picker);
  window.Before->SetFocus();
  QTest::keyClick(QtWidget(*window.Before), Qt::Key_Tab);
  EXPECT_TRUE(window.Picker->Focused());

  const TStartLabelLayout layout = window.Picker->Layout();
  QTest::mouseClick(&picker, Qt::LeftButton, {}, Centre(layout.LabelRect(8)));
  EXPECT_EQ(window.Picker->Start(), 8);
  QTest::keyClick(&picker, Qt::Key_Down);
  // KT5110 has three columns, so Down from 8 gives 11. Right from 11 reaches 12, the end of its
  // row, and the second Right stays there.
  EXPECT_EQ(window.Picker->Start(), 11);
  QTest::keyClick(&picker, Qt::Key_Right);
  QTest::keyClick(&picker, Qt::Key_Right);
  EXPECT_EQ(window.Picker->Start(), 12) << "stops at the sheet's right edge";
  // Three changes, not four: the Right that did not move raised no OnChange.
  EXPECT_EQ(window.Changes, 3);

  // 12 is the start, 11 lies before it and 13 after it. Home then moves the start to 1, and 12
  // shows paper again.
  EXPECT_EQ(ShownAt(picker, Centre(layout.LabelRect(12))), StartLabelStartColor);
  EXPECT_EQ(ShownAt(picker, Centre(layout.LabelRect(11))), StartLabelUsedColor);
  EXPECT_EQ(ShownAt(picker, Centre(layout.LabelRect(13))), StartLabelPaperColor);
  QTest::keyClick(&picker, Qt::Key_Home);
  EXPECT_EQ(ShownAt(picker, Centre(layout.LabelRect(1))), StartLabelStartColor);
  EXPECT_EQ(ShownAt(picker, Centre(layout.LabelRect(12))), StartLabelPaperColor);
}

TEST(QtStartLabelPicker, QtsAccessibilityReadsTheValueAndFindsEachLabelWhereItIsDrawn) {
  TPickerWindow window;
  QWidget& picker = *QtWidget(*window.Picker);
  window.Picker->SetStart(12);
  QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&picker);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->role(), QAccessible::List);
  EXPECT_EQ(shown->text(QAccessible::Value).toStdString(), "Этикетка 12: ряд 4, колонка 3");
  ASSERT_EQ(shown->childCount(), 21);
  // Children are indexed from 0, so child 11 is label 12.
  QAccessibleInterface* label = shown->child(11);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(QAccessible::Name).toStdString(), "Этикетка 12: ряд 4, колонка 3");
  EXPECT_TRUE(label->state().selected);
  const TRect drawn = window.Picker->Layout().LabelRect(12);
  // The accessible rect is in screen coordinates, so the drawn rect's corner is mapped to global
  // before the comparison.
  EXPECT_EQ(label->rect(), QRect(picker.mapToGlobal(QPoint(drawn.Left, drawn.Top)), QSize(drawn.Width(), drawn.Height())));
  EXPECT_FALSE(label->state().offscreen);
}
