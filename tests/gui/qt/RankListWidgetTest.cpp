// The reorderable catalogue list on Qt: real Qt input reaches the list's model and the widget
// shows the model's order and selection; its frame, rows and drag cursor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "platform/gui/qt/RankListWidget.h"

namespace {

using namespace std::chrono_literals;

// The list as the main window sets it up, with every notification recorded.
struct TListHarness {
  TRankListWidget List;
  // Model is bound from List in the initialiser, so List must stay declared above it; members are
  // initialised in declaration order.
  TRankListModel& Model = List.Model();
  std::vector<std::string> Clicks;  // code of the selected entry at each click notification
  int Beeps = 0;
  // The model reads the time only through Clock below, which returns this value; nothing here
  // advances it, so every reading in a test sees the same instant.
  std::chrono::milliseconds Now = 100000ms;

  // The 16-pixel font gives the 19-pixel rows, and the 285 x 235 size gives the frame corners (0,
  // 0) and (284, 234) that LooksLikeTheCatalogueList samples.
  TListHarness() {
    QFont font("Times New Roman");
    font.setPixelSize(16);
    List.setFont(font);
    List.setGeometry(100, 100, 285, 235);
    // One row per catalogue article, in catalogue order, so CatalogueCodes gives the unmoved
    // order.
    for (const TLabelArticle& article : LabelCatalogue) Model.AddItem(CatalogueEntryText(article));
    // Records the selected entry's code at the moment the model notifies, so a key that moves the
    // selection records the entry it moved to.
    Model.OnClick = [this] { Clicks.push_back(CodeAt(Model.SelectedRow())); };
    Model.OnBeep = [this] { ++Beeps; };
    Model.Clock = [this] { return Now; };
    List.show();
  }

  // The first six characters of the row's text, e.g. "KT5106" for row 5.
  std::string CodeAt(int row) const { return List.item(row)->text().left(6).toStdString(); }
  // What the widget shows, row by row, and its highlighted row.
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (int row = 0; row < List.count(); ++row) texts.push_back(List.item(row)->text().toStdString());
    return texts;
  }
  std::vector<std::string> ShownCodes() const {
    std::vector<std::string> codes;
    for (int row = 0; row < List.count(); ++row) codes.push_back(CodeAt(row));
    return codes;
  }
  int HighlightedRow() const {
    // Reads the widget's own selection model rather than TRankListModel, so tests can check that
    // the two agree; an empty selection gives -1, as SelectedRow does.
    const QModelIndexList selected = List.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
  }
  // Viewport coordinates, which is what QTest's mouse helpers expect when they are sent to the
  // viewport.
  QPoint RowCentre(int row) const { return List.visualItemRect(List.item(row)).center(); }
};

std::vector<std::string> CatalogueCodes() {
  std::vector<std::string> codes;
  for (const TLabelArticle& article : LabelCatalogue) codes.emplace_back(article.Code);
  return codes;
}

// to is the index after removal: from {A, B, C, D}, MovedTo(codes, 1, 3) erases B to give {A, C,
// D}, then inserts it at 3 for {A, C, D, B}. The vector is taken by value, so the caller's copy is
// untouched.
std::vector<std::string> MovedTo(std::vector<std::string> codes, int from, int to) {
  const std::string moved = codes[from];
  codes.erase(codes.begin() + from);
  codes.insert(codes.begin() + to, moved);
  return codes;
}

// Holding Shift from press to release is what makes the drag a move; the single mouseMove jumps
// straight to drop, which may lie outside the viewport.
void ShiftDrag(TListHarness& harness, int row, QPoint drop) {
  QWidget* viewport = harness.List.viewport();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, harness.RowCentre(row));
  QTest::mouseMove(viewport, drop);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, drop);
}

}  // namespace

TEST(RankListWidget, QtInputReachesTheModelAndTheWidgetShowsIt) {
  struct TInputCase {
    const char* Name;
    std::function<void(TListHarness&)> Input;
    std::vector<std::string> Order;
    const char* Selected;
    std::vector<std::string> Clicks;
  };
  const std::vector<TInputCase> cases = {
      {"a click, then Down",
       [](TListHarness& h) {
         // Row 5 is KT5106; Down moves to KT5107, and the key is notified as a click too, hence
         // two entries in Clicks.
         QTest::mouseClick(h.List.viewport(), Qt::LeftButton, {}, h.RowCentre(5));
         QTest::keyClick(&h.List, Qt::Key_Down);
       },
       CatalogueCodes(), "KT5107", {"KT5106", "KT5107"}},
      {"a click on the rows' first pixel line selects the first entry",
       [](TListHarness& h) { QTest::mouseClick(h.List.viewport(), Qt::LeftButton, {}, QPoint(10, 0)); },
       CatalogueCodes(), "KT5101", {"KT5101"}},
      {"PageDown steps by the rows in view",
       [](TListHarness& h) {
         QTest::mouseClick(h.List.viewport(), Qt::LeftButton, {}, h.RowCentre(0));
         // From row 0, PageDown lands on KT5112, eleven rows down.
         QTest::keyClick(&h.List, Qt::Key_PageDown);
       },
       CatalogueCodes(), "KT5112", {"KT5101", "KT5112"}},
      {"Shift+Down moves the clicked entry",
       [](TListHarness& h) {
         QTest::mouseClick(h.List.viewport(), Qt::LeftButton, {}, h.RowCentre(5));
         // The entry goes from index 5 to 6 and stays selected; the key adds no click
         // notification.
         QTest::keyClick(&h.List, Qt::Key_Down, Qt::ShiftModifier);
       },
       MovedTo(CatalogueCodes(), 5, 6), "KT5106", {"KT5106"}},
      {"typing selects without a click, Backspace searches again",
       [](TListHarness& h) {
         // Matching ignores case; Backspace leaves "kT511", whose first match is KT5110, and no
         // click is recorded.
         QTest::keyClicks(&h.List, "kT5112");
         QTest::keyClick(&h.List, Qt::Key_Backspace);
       },
       CatalogueCodes(), "KT5110", {}},
      {"Esc clears the selection",
       [](TListHarness& h) {
         QTest::mouseClick(h.List.viewport(), Qt::LeftButton, {}, h.RowCentre(3));
         // Leaves SelectedRow at -1, which the loop maps to "", and no row highlighted.
         QTest::keyClick(&h.List, Qt::Key_Escape);
       },
       CatalogueCodes(), "", {"KT5104"}},
      {"Shift-drag onto an entry",
       [](TListHarness& h) { ShiftDrag(h, 2, h.RowCentre(5)); },
       MovedTo(CatalogueCodes(), 2, 5), "KT5103", {"KT5103"}},
      {"Shift-drag in a scrolled list to the top frame goes first",
       [](TListHarness& h) {
         // End scrolls to the last row, 19, and notifies KT5120; the drop at y = -1 is above the
         // viewport, which sends the entry to index 0.
         QTest::keyClick(&h.List, Qt::Key_End);
         ShiftDrag(h, 19, QPoint(h.List.viewport()->width() / 2, -1));
       },
       MovedTo(CatalogueCodes(), 19, 0), "KT5120", {"KT5120", "KT5120"}},
      {"Shift-drag far below the list is confined and goes last",
       [](TListHarness& h) { ShiftDrag(h, 4, QPoint(100, h.List.viewport()->height() + 400)); },
       MovedTo(CatalogueCodes(), 4, 19), "KT5105", {"KT5105"}},
      {"a plain drag selects the entry under the pointer at release",
       [](TListHarness& h) {
         QWidget* viewport = h.List.viewport();
         // Pressing on row 2 notifies KT5103; without Shift the moves change no order, and the
         // release over row 5 selects KT5106.
         QTest::mousePress(viewport, Qt::LeftButton, {}, h.RowCentre(2));
         QTest::mouseMove(viewport, h.RowCentre(4));
         QTest::mouseMove(viewport, h.RowCentre(5));
         QTest::mouseRelease(viewport, Qt::LeftButton, {}, h.RowCentre(5));
       },
       CatalogueCodes(), "KT5106", {"KT5103", "KT5106"}},
  };

  // A new harness for each case, so no order or selection carries over between cases; SCOPED_TRACE
  // names the case in any failure.
  for (const TInputCase& input : cases) {
    SCOPED_TRACE(input.Name);
    TListHarness harness;
    input.Input(harness);
    EXPECT_EQ(input.Order, harness.ShownCodes());
    // After every input, the widget must show exactly the model's texts, row for row.
    EXPECT_EQ(harness.Model.Items(), harness.ShownTexts());
    const int selected = harness.Model.SelectedRow();
    EXPECT_EQ(input.Selected, selected < 0 ? "" : harness.CodeAt(selected));
    // The widget's highlight must match the model's selection, and both are -1 when nothing is
    // chosen.
    EXPECT_EQ(selected, harness.HighlightedRow());
    EXPECT_EQ(input.Clicks, harness.Clicks);
    // No case here may beep.
    EXPECT_EQ(0, harness.Beeps);
  }
}

TEST(RankListWidget, KeysThatAreNotTheListsGoOnToItsParent) {
  TListHarness harness;
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F1}) {
    // Return carries the text "\r" as a real key would, so it is rejected even though it has text;
    // F1 has none. Leaving the event unaccepted is what lets Qt pass it on to the parent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
    QApplication::sendEvent(&harness.List, &press);
    EXPECT_FALSE(press.isAccepted()) << key;
  }
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
  QApplication::sendEvent(&harness.List, &typed);
  // A letter belongs to the list: it is accepted and starts a search, choosing row 0, the first
  // entry whose code begins with k.
  EXPECT_TRUE(typed.isAccepted());
  EXPECT_EQ(0, harness.Model.SelectedRow());
}

TEST(RankListWidget, DragShowsTheDragCursorAndKeepsThePointerInTheList) {
  TListHarness harness;
  QWidget* viewport = harness.List.viewport();
  // The whole widget, frame included, in global coordinates; QRect's bottomRight is (left + 284,
  // top + 234).
  const QRect listOnScreen(harness.List.mapToGlobal(QPoint(0, 0)), harness.List.size());

  QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, harness.RowCentre(2));
  // The cursor changes on the Shift press itself, before any move.
  EXPECT_EQ(Qt::DragMoveCursor, viewport->cursor().shape());

  // Moves far outside the list pull the global pointer back to the list's nearest corner.
  QTest::mouseMove(viewport, QPoint(-300, -300));
  EXPECT_EQ(listOnScreen.topLeft(), QCursor::pos());
  QTest::mouseMove(viewport, QPoint(1000, 1000));
  EXPECT_EQ(listOnScreen.bottomRight(), QCursor::pos());

  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, QPoint(1000, 1000));
  // After the release, the viewport no longer has a cursor of its own set.
  EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor));
  // Row 2, KT5103, was dragged past the bottom right and so ended as the last row, 19.
  EXPECT_EQ("KT5103", harness.CodeAt(19));
}

TEST(RankListWidget, LooksLikeTheCatalogueList) {
  TListHarness harness;
  TRankListWidget& list = harness.List;
  EXPECT_EQ(-1, harness.Model.SelectedRow());
  // With the 16-pixel font, each row is 19 pixels high, and rows follow each other with no gap.
  EXPECT_EQ(19, list.visualItemRect(list.item(0)).height());
  EXPECT_EQ(19, list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top());
  // The rows do not fit into the 235-pixel height, so the vertical bar shows; the entries fit the
  // width.
  EXPECT_TRUE(list.verticalScrollBar()->isVisible());
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

  // Grabs the whole widget on each call, so every sample sees the current state.
  const auto pixel = [&list](int x, int y) { return list.grab().toImage().pixelColor(x, y); };
  const QColor idleFrame(160, 160, 160);
  EXPECT_EQ(idleFrame, pixel(0, 0));
  EXPECT_EQ(idleFrame, pixel(284, 234));

  // Row backgrounds, sampled left of the text: white, and highlighted once selected.
  EXPECT_EQ(QColor(Qt::white), pixel(2, 1 + 19 + 9));
  // Clicking row 1 should turn its background to the highlight colour, while row 0, sampled at y =
  // 1 + 9, stays white.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, harness.RowCentre(1));
  // y = 1 + 19 + 9 is the one-pixel frame, then row 0's 19 pixels, then 9 pixels into row 1; x = 2
  // lies left of the text.
  EXPECT_EQ(QColor(0, 120, 215), pixel(2, 1 + 19 + 9));
  EXPECT_EQ(QColor(Qt::white), pixel(2, 1 + 9));

  // The pointer entering turns the frame black; leaving restores the idle grey.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&list, &enter);
  EXPECT_EQ(QColor(Qt::black), pixel(0, 0));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&list, &leave);
  EXPECT_EQ(idleFrame, pixel(0, 0));

  list.activateWindow();
  list.setFocus();
  // Focus needs an active window, so the test waits for activation before checking it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list, 60000));
  ASSERT_TRUE(list.hasFocus());
  // Waiting may deliver a pointer entering from earlier tests; focus alone must keep it black.
  QApplication::sendEvent(&list, &leave);
  EXPECT_EQ(QColor(Qt::black), pixel(284, 234));
  // Without focus, and with the pointer already out, the frame goes back to grey.
  list.clearFocus();
  EXPECT_EQ(idleFrame, pixel(284, 234));
}
