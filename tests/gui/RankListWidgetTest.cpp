// The reorderable catalogue list: gesture sequences against order, selection and click
// notifications; its frame, rows and drag cursor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "platform/gui/RankListWidget.h"

namespace {

using namespace std::chrono_literals;

// The list as the main window sets it up, with every notification recorded.
struct TListHarness {
  // The list under test, set up in the constructor with a fixed font and geometry so row heights
  // and page sizes come out the same in every case.
  TRankListWidget List;
  std::vector<std::string> Clicks;  // code of the selected entry at each click notification
  // Counts OnBeep notifications; each gesture case compares it with its own Beeps, which defaults
  // to zero.
  int Beeps = 0;
  // The list reads time only through its Clock, which returns this value, so a Wait step moves
  // time forward by adding to it, with no real sleeping.
  std::chrono::milliseconds Now = 100000ms;

  TListHarness() {
    QFont font("Times New Roman");
    font.setPixelSize(16);
    List.setFont(font);
    // With 19-pixel rows inside a one-pixel frame, 235 pixels of height hold 12 whole rows: from
    // row 0, PageDown lands on row 11 (KT5112), and the page-key case depends on this.
    List.setGeometry(100, 100, 285, 235);
    // Rows follow catalogue order, so an untouched list matches CatalogueCodes(); every row's text
    // begins with the six-character code that CodeAt reads.
    for (const TLabelArticle& article : LabelCatalogue)
      List.addItem(QString::fromStdString(CatalogueEntryText(article)));
    // The notification records the selection as it stands when OnClick fires, so a case's Clicks
    // lists the entry selected at each notification, not the row that was clicked.
    List.OnClick = [this] { Clicks.push_back(CodeAt(List.SelectedRow())); };
    List.OnBeep = [this] { ++Beeps; };
    List.Clock = [this] { return Now; };
    List.show();
  }

  // Precondition: row is a valid index, since item(row) is dereferenced directly; a row whose text
  // starts "KT5101" gives "KT5101".
  std::string CodeAt(int row) const { return List.item(row)->text().left(6).toStdString(); }
  std::string SelectedCode() const {
    // A negative SelectedRow means nothing is selected and maps to "", the value a case's Selected
    // uses for that.
    return List.SelectedRow() < 0 ? "" : CodeAt(List.SelectedRow());
  }
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (int row = 0; row < List.count(); ++row) codes.push_back(CodeAt(row));
    return codes;
  }
  // Centre of the row in viewport coordinates, the point every click and drag press uses;
  // visualItemRect follows the scroll position, so the point moves when the list scrolls.
  QPoint RowCentre(int row) const { return List.visualItemRect(List.item(row)).center(); }
};

// The order of an untouched list. The gesture test also compares a sorted copy of the final list
// with this vector, which only matches if the catalogue already lists its codes in ascending
// order.
std::vector<std::string> CatalogueCodes() {
  std::vector<std::string> codes;
  for (const TLabelArticle& article : LabelCatalogue) codes.emplace_back(article.Code);
  return codes;
}

// Where a drag ends, in the viewport's coordinates.
enum class TDropAt { Row, TopFrame, BottomFrame, FarAbove, FarBelow };

// One scripted action. Each kind reads only some fields: Key uses Key and Modifiers, Type uses
// Text, Click uses Row and Modifiers, Drag uses Row, Modifiers, DropAt and DropRow, and Wait uses
// only Wait; the rest keep their defaults.
struct TStep {
  enum class TKind { Key, Type, Click, Drag, Wait } Kind;
  int Key = 0;
  Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
  QString Text = {};
  int Row = -1;
  TDropAt DropAt = TDropAt::Row;
  int DropRow = -1;
  std::chrono::milliseconds Wait{0};
};

TStep Key(Qt::Key key) { return {TStep::TKind::Key, key}; }
TStep ShiftKey(Qt::Key key) { return {TStep::TKind::Key, key, Qt::ShiftModifier}; }
// Designated initializers have to follow declaration order, which is why Modifiers comes before
// Row in CtrlClick below.
TStep Type(const char* text) { return {.Kind = TStep::TKind::Type, .Text = text}; }
TStep Click(int row) { return {.Kind = TStep::TKind::Click, .Row = row}; }
TStep CtrlClick(int row) {
  return {.Kind = TStep::TKind::Click, .Modifiers = Qt::ControlModifier, .Row = row};
}
TStep Wait(std::chrono::milliseconds ms) { return {.Kind = TStep::TKind::Wait, .Wait = ms}; }
// dropRow is read only when at is TDropAt::Row; the frame and far targets ignore it.
TStep ShiftDrag(int row, TDropAt at, int dropRow = -1) {
  return {TStep::TKind::Drag, 0, Qt::ShiftModifier, {}, row, at, dropRow};
}
TStep PlainDrag(int row, int dropRow) {
  return {TStep::TKind::Drag, 0, Qt::NoModifier, {}, row, TDropAt::Row, dropRow};
}

// Returns a point in viewport coordinates. TopFrame at y = -1 is one pixel above the viewport and
// BottomFrame at y = height one pixel below its last pixel row; the far points lie 400 pixels
// beyond, outside the list altogether, so the list must confine them itself.
QPoint DropPoint(const TListHarness& harness, const TStep& step) {
  QWidget* viewport = harness.List.viewport();
  const int x = viewport->width() / 2;
  switch (step.DropAt) {
    case TDropAt::Row: return harness.RowCentre(step.DropRow);
    case TDropAt::TopFrame: return {x, -1};
    case TDropAt::BottomFrame: return {x, viewport->height()};
    case TDropAt::FarAbove: return {x, -400};
    case TDropAt::FarBelow: return {x, viewport->height() + 400};
  }
  // Reached only for a value outside the enum; it then yields a default QPoint.
  return {};
}

// Key and Type events go to the list widget, while mouse events go to its viewport, the child that
// receives the pointer in a Qt item view.
void Perform(TListHarness& harness, const TStep& step) {
  TRankListWidget& list = harness.List;
  QWidget* viewport = list.viewport();
  switch (step.Kind) {
    case TStep::TKind::Key:
      QTest::keyClick(&list, Qt::Key(step.Key), step.Modifiers);
      break;
    case TStep::TKind::Type:
      QTest::keyClicks(&list, step.Text);
      break;
    case TStep::TKind::Click:
      QTest::mouseClick(viewport, Qt::LeftButton, step.Modifiers, harness.RowCentre(step.Row));
      break;
    case TStep::TKind::Drag: {
      // The drop point comes from the layout before the press, so a drop onto a row aims at where
      // that row was when the drag started.
      const QPoint drop = DropPoint(harness, step);
      // The modifiers go with the press and the release; QTest::mouseMove takes none, so the move
      // itself carries no Shift.
      QTest::mousePress(viewport, Qt::LeftButton, step.Modifiers, harness.RowCentre(step.Row));
      QTest::mouseMove(viewport, drop);
      QTest::mouseRelease(viewport, Qt::LeftButton, step.Modifiers, drop);
      break;
    }
    // No event is sent: only the harness clock advances. For instance "kt511", then 1500 ms, then
    // "k" starts a new search and selects KT5101, while after 1499 ms a "2" still extends it to
    // KT5112.
    case TStep::TKind::Wait:
      harness.Now += step.Wait;
      break;
  }
}

// Order names only the rows to check; when it is empty the whole final order must equal the
// catalogue. Beeps defaults to zero for the cases that leave it out.
struct TGestureCase {
  const char* Name;
  std::vector<TStep> Steps;
  std::vector<std::pair<int, const char*>> Order;  // rows whose entry differs or matters
  const char* Selected;                             // "" when no entry is selected
  std::vector<std::string> Clicks;
  int Beeps = 0;
};

}  // namespace

TEST(RankListWidget, GestureSequences) {
  // Shift-drag trace: ShiftDrag(2, Row, 5) lifts KT5103 from row 2 and puts it at row 5, so rows 3
  // to 5 each move up one, giving KT5104 at row 2 and KT5106 at row 4, while row 6 keeps KT5107.
  // In the no-match case "kt51" selects KT5101, "x" beeps and is dropped, and "12" extends the
  // kept text to "kt5112".
  const std::vector<TGestureCase> cases = {
      {"arrow keys click at each step, starting from no selection",
       {Key(Qt::Key_Down), Key(Qt::Key_Down), Key(Qt::Key_Down)},
       {},
       "KT5103",
       {"KT5101", "KT5102", "KT5103"}},
      {"Up, Left and Right step like arrows",
       {Click(4), Key(Qt::Key_Up), Key(Qt::Key_Left), Key(Qt::Key_Right)},
       {},
       "KT5104",
       {"KT5105", "KT5104", "KT5103", "KT5104"}},
      {"End and Home", {Key(Qt::Key_End), Key(Qt::Key_Home)}, {}, "KT5101", {"KT5120", "KT5101"}},
      {"a plain key that cannot move the selection sends nothing",
       {Click(0), Key(Qt::Key_Up), Key(Qt::Key_Home)},
       {},
       "KT5101",
       {"KT5101"}},
      {"page keys step to the last row of a page",
       {Click(0), Key(Qt::Key_PageDown), Key(Qt::Key_PageDown), Key(Qt::Key_PageUp)},
       {},
       "KT5109",
       {"KT5101", "KT5112", "KT5120", "KT5109"}},
      {"clicking the selected entry again clicks again",
       {Click(5), Click(5)},
       {},
       "KT5106",
       {"KT5106", "KT5106"}},
      {"a Ctrl+click on the selected entry keeps it selected",
       {Click(5), CtrlClick(5)},
       {},
       "KT5106",
       {"KT5106", "KT5106"}},
      {"Shift+Down after a click moves the entry without a click",
       {Click(5), ShiftKey(Qt::Key_Down)},
       {{5, "KT5107"}, {6, "KT5106"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+Up moves the entry up one place",
       {Click(5), ShiftKey(Qt::Key_Up)},
       {{4, "KT5106"}, {5, "KT5105"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+Home moves the entry to the first place",
       {Click(5), ShiftKey(Qt::Key_Home)},
       {{0, "KT5106"}, {1, "KT5101"}, {5, "KT5105"}, {6, "KT5107"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+End moves the entry to the last place",
       {Click(5), ShiftKey(Qt::Key_End)},
       {{5, "KT5107"}, {18, "KT5120"}, {19, "KT5106"}},
       "KT5106",
       {"KT5106"}},
      {"Shift+Down and Shift+End with nothing selected do nothing",
       {ShiftKey(Qt::Key_Down), ShiftKey(Qt::Key_End)},
       {},
       "",
       {}},
      {"Shift+Up with nothing selected acts as Up",
       {ShiftKey(Qt::Key_Up)},
       {},
       "KT5101",
       {"KT5101"}},
      {"Shift+Home with nothing selected acts as Home",
       {ShiftKey(Qt::Key_Home)},
       {},
       "KT5101",
       {"KT5101"}},
      {"Shift moves at the ends change nothing",
       {Click(0), ShiftKey(Qt::Key_Up), ShiftKey(Qt::Key_Home), Key(Qt::Key_End),
        ShiftKey(Qt::Key_Down), ShiftKey(Qt::Key_End)},
       {},
       "KT5120",
       {"KT5101", "KT5120"}},
      {"typing K highlights the first entry without a click",
       {Click(3), Type("K")},
       {},
       "KT5101",
       {"KT5104"}},
      {"Esc after typing leaves nothing selected, without a click",
       {Click(3), Type("K"), Key(Qt::Key_Escape)},
       {},
       "",
       {"KT5104"}},
      {"the search text grows and ignores letter case", {Type("kT5115")}, {}, "KT5115", {}},
      {"no match beeps and keeps selection and search text",
       {Type("kt51"), Type("x"), Type("12")},
       {},
       "KT5112",
       {},
       1},
      {"Backspace searches again without a click",
       {Type("kt5112"), Key(Qt::Key_Backspace)},
       {},
       "KT5110",
       {}},
      {"Backspace to an empty search text selects the first entry and clicks",
       {Type("kt512"), Key(Qt::Key_Backspace), Key(Qt::Key_Backspace), Key(Qt::Key_Backspace),
        Key(Qt::Key_Backspace), Key(Qt::Key_Backspace)},
       {},
       "KT5101",
       {"KT5101"}},
      {"Backspace with no search text selects the first entry and clicks",
       {Key(Qt::Key_End), Key(Qt::Key_Backspace)},
       {},
       "KT5101",
       {"KT5120", "KT5101"}},
      {"the search text survives 1499 ms",
       {Type("kt511"), Wait(1499ms), Type("2")},
       {},
       "KT5112",
       {}},
      {"the search text is cleared after 1500 ms",
       {Type("kt511"), Wait(1500ms), Type("k")},
       {},
       "KT5101",
       {}},
      {"a mouse press clears the search text",
       {Type("kt511"), Click(2), Type("2")},
       {},
       "KT5103",
       {"KT5103"},
       1},
      {"Shift-drag down onto an entry",
       {ShiftDrag(2, TDropAt::Row, 5)},
       {{2, "KT5104"}, {4, "KT5106"}, {5, "KT5103"}, {6, "KT5107"}},
       "KT5103",
       {"KT5103"}},
      {"Shift-drag up onto an entry",
       {ShiftDrag(7, TDropAt::Row, 1)},
       {{0, "KT5101"}, {1, "KT5108"}, {2, "KT5102"}, {7, "KT5107"}, {8, "KT5109"}},
       "KT5108",
       {"KT5108"}},
      {"Shift-drag onto itself keeps the order",
       {ShiftDrag(3, TDropAt::Row, 3)},
       {},
       "KT5104",
       {"KT5104"}},
      {"Shift-drag released above the entries goes first",
       {ShiftDrag(4, TDropAt::TopFrame)},
       {{0, "KT5105"}, {1, "KT5101"}, {4, "KT5104"}, {5, "KT5106"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag released below the entries goes last",
       {ShiftDrag(4, TDropAt::BottomFrame)},
       {{4, "KT5106"}, {18, "KT5120"}, {19, "KT5105"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag released far above the list is confined and goes first",
       {ShiftDrag(4, TDropAt::FarAbove)},
       {{0, "KT5105"}, {1, "KT5101"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag released far below the list is confined and goes last",
       {ShiftDrag(4, TDropAt::FarBelow)},
       {{19, "KT5105"}, {18, "KT5120"}},
       "KT5105",
       {"KT5105"}},
      {"Shift-drag in a scrolled list to above the entries goes first",
       {Key(Qt::Key_End), ShiftDrag(19, TDropAt::TopFrame)},
       {{0, "KT5120"}, {1, "KT5101"}, {19, "KT5119"}},
       "KT5120",
       {"KT5120", "KT5120"}},
      {"a drag without Shift moves nothing", {PlainDrag(2, 5)}, {}, "KT5103", {"KT5103"}},
  };

  // Each case gets a fresh harness, so no selection, search text, clock or order carries over;
  // SCOPED_TRACE names the case in any failure.
  for (const TGestureCase& gesture : cases) {
    SCOPED_TRACE(gesture.Name);
    TListHarness harness;
    for (const TStep& step : gesture.Steps) Perform(harness, step);

    const std::vector<std::string> order = harness.Codes();
    if (gesture.Order.empty()) {
      EXPECT_EQ(CatalogueCodes(), order);
    } else {
      // Each row listed in Order must be below the list's count of 20, since order is indexed
      // directly.
      for (const auto& [row, code] : gesture.Order) EXPECT_EQ(code, order[row]) << "row " << row;
      // Sorting the whole order catches a move that lost or doubled an entry, which the spot
      // checks of listed rows would miss.
      std::vector<std::string> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(CatalogueCodes(), sorted) << "a move lost or doubled an entry";
    }
    EXPECT_EQ(gesture.Selected, harness.SelectedCode());
    EXPECT_EQ(gesture.Clicks, harness.Clicks);
    EXPECT_EQ(gesture.Beeps, harness.Beeps);
  }
}

TEST(RankListWidget, NavigationKeysAndEscClearTheSearchText) {
  // After "kt511" a "2" would select KT5112; once the text is cleared, "2" alone matches nothing.
  for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp,
                      Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Escape}) {
    // Names each loop pass by the key's text, so a failure shows which key did not clear the
    // search.
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    TListHarness harness;
    QTest::keyClicks(&harness.List, "kt511");
    QTest::keyClick(&harness.List, key);
    QTest::keyClicks(&harness.List, "2");
    // Exactly one beep: the navigation key itself must not beep, and "2" must beep once; had the
    // search text been kept, "kt5112" would match and there would be none.
    EXPECT_EQ(1, harness.Beeps);
  }
}

TEST(RankListWidget, DragShowsTheDragCursorAndKeepsThePointerInTheList) {
  TListHarness harness;
  QWidget* viewport = harness.List.viewport();
  // The rectangle is the whole list in screen coordinates, frame included, not the viewport, and
  // its bottomRight() is the last pixel, at width and height minus one.
  const QRect listOnScreen(harness.List.mapToGlobal(QPoint(0, 0)), harness.List.size());

  QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, harness.RowCentre(2));
  EXPECT_EQ(Qt::DragMoveCursor, viewport->cursor().shape());

  // The moves are given in viewport coordinates far outside the list; the expected pointer
  // position is the nearest corner of the list on screen.
  QTest::mouseMove(viewport, QPoint(-300, -300));
  EXPECT_EQ(listOnScreen.topLeft(), QCursor::pos());
  QTest::mouseMove(viewport, QPoint(1000, 1000));
  EXPECT_EQ(listOnScreen.bottomRight(), QCursor::pos());

  // Released far below, the dragged entry KT5103 from row 2 goes last, to row 19, and the drag
  // cursor is unset again.
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, QPoint(1000, 1000));
  EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ("KT5103", harness.CodeAt(19));
}

TEST(RankListWidget, LooksLikeTheCatalogueList) {
  TListHarness harness;
  TRankListWidget& list = harness.List;
  EXPECT_EQ(-1, list.SelectedRow());
  // 19 is also the step from one row's top to the next, so rows sit with no gap; with 20 rows
  // against 12 visible the vertical scroll bar shows.
  EXPECT_EQ(19, list.visualItemRect(list.item(0)).height());
  EXPECT_EQ(19, list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top());
  EXPECT_TRUE(list.verticalScrollBar()->isVisible());
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

  // Grabs the whole list again at each call, so each sample reflects the state after the events
  // sent before it.
  const auto pixel = [&list](int x, int y) { return list.grab().toImage().pixelColor(x, y); };
  const QColor idleFrame(160, 160, 160);
  EXPECT_EQ(idleFrame, pixel(0, 0));
  // (284, 234) is the bottom-right pixel of the 285 by 235 list, so both opposite corners of the
  // frame are checked.
  EXPECT_EQ(idleFrame, pixel(284, 234));

  // Row backgrounds, sampled left of the text: white, and highlighted once selected.
  EXPECT_EQ(QColor(Qt::white), pixel(2, 1 + 19 + 9));
  // y = 1 + 19 + 9 skips the one-pixel frame and row 0 and lands nine pixels into row 1, which
  // this click selects; y = 1 + 9 is the same spot in row 0, which stays white.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, harness.RowCentre(1));
  EXPECT_EQ(QColor(0, 120, 215), pixel(2, 1 + 19 + 9));
  EXPECT_EQ(QColor(Qt::white), pixel(2, 1 + 9));

  // Pointer hover is simulated with bare Enter and Leave events sent to the list: the frame turns
  // black on Enter and grey again on Leave.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&list, &enter);
  EXPECT_EQ(QColor(Qt::black), pixel(0, 0));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&list, &leave);
  EXPECT_EQ(idleFrame, pixel(0, 0));

  list.activateWindow();
  list.setFocus();
  // Focus is checked only once the window is active, because hasFocus reports true only for a
  // widget in the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  ASSERT_TRUE(list.hasFocus());
  // Waiting may deliver a pointer entering from earlier tests; focus alone must keep it black.
  QApplication::sendEvent(&list, &leave);
  EXPECT_EQ(QColor(Qt::black), pixel(284, 234));
  // With the pointer reported gone and focus cleared, nothing keeps the frame black, so it returns
  // to the idle grey.
  list.clearFocus();
  EXPECT_EQ(idleFrame, pixel(284, 234));
}
