// The Qt backend: background work runs off the window thread, real Qt input reaches the shared
// controls under the error guard, timers tick through the event loop, the window's flags and sizes are the ones the form asked for, and the
// message dialog fits its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <future>
#include <stdexcept>

#include "platform/gui/Application.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Form.h"
#include "platform/gui/Timer.h"
#include "platform/gui/WidgetSet.h"
#include "tests/support/BoxRecorder.h"
#include "platform/gui/qt/QtPeer.h"

// Work that waits on another program runs on a thread of its own: the window thread goes on
// handling events meanwhile, and the outcome, or the failure as the stop box, comes back to it.
TEST(QtBackgroundWork, RunsOffTheWindowThreadAndComesBackToIt) {
  struct TCase {
    const char* Name;
    bool Fails;
  };
  for (const TCase c : {TCase{"done", false}, TCase{"failure", true}}) {
    TBoxRecorder recorder;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> workOnWindowThread{true};
    bool doneOnWindowThread = false;
    bool done = false;
    const Qt::HANDLE windowThread = QThread::currentThreadId();
    ASSERT_TRUE(Application().RunInBackground(
        [&, released] {
          workOnWindowThread = QThread::currentThreadId() == windowThread;
          released.wait();
          if (c.Fails) throw std::runtime_error("Файл шаблона не найден");
        },
        [&] {
          doneOnWindowThread = QThread::currentThreadId() == windowThread;
          done = true;
        }))
        << c.Name;
    // The window thread is free: an event posted to it is handled while the work still waits.
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 20000)) << c.Name;
    EXPECT_TRUE(Application().BackgroundBusy()) << c.Name;
    release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Application().BackgroundBusy(); }, 20000)) << c.Name;
    EXPECT_FALSE(workOnWindowThread) << c.Name;
    if (c.Fails) {
      EXPECT_FALSE(done) << c.Name;
      ASSERT_EQ(1u, recorder.Boxes.size()) << c.Name;
      EXPECT_EQ("Файл шаблона не найден.", recorder.Boxes[0].Text) << c.Name;
    } else {
      EXPECT_TRUE(done) << c.Name;
      EXPECT_TRUE(doneOnWindowThread) << c.Name;
      EXPECT_TRUE(recorder.Boxes.empty()) << c.Name;
    }
  }
}

TEST(QtInput, ReachesTheButtonUnderTheErrorGuard) {
  TBoxRecorder recorder;
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetBounds(0, 0, 50, 20);
  button->OnClick = [] { throw std::runtime_error("boom"); };
  form.Show();
  QTest::mouseClick(QtWidget(*button), Qt::LeftButton);
  ASSERT_EQ(1u, recorder.Boxes.size());
  EXPECT_EQ("boom.", recorder.Boxes[0].Text);
}

// Window reports that fail on their own, without the form's guard around them.
struct TThrowingWindowEvents : TWindowEvents {
  void WindowClosed() override { throw std::runtime_error("close failed"); }
  void WindowActivated(bool) override { throw std::runtime_error("activation failed"); }
  void WindowInput() override { throw std::runtime_error("input failed"); }
};

TEST(QtWindowEvents, AFailingReportShowsTheStopBoxAndTheProgramGoesOn) {
  TBoxRecorder recorder;
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetBounds(0, 0, 50, 20);
  int clicks = 0;
  button->OnClick = [&] { ++clicks; };
  form.Show();
  TThrowingWindowEvents failing;
  form.Peer().SetWindowEvents(&failing);
  QtWidget(form)->close();
  ASSERT_FALSE(recorder.Boxes.empty());
  EXPECT_EQ(TBoxRequest::TIcon::Stop, recorder.Boxes.back().Icon);
  EXPECT_EQ("close failed.", recorder.Boxes.back().Text);
  // The press reports input first, which fails too; the click still reaches the button.
  recorder.Boxes.clear();
  QtWidget(form)->show();
  QTest::mouseClick(QtWidget(*button), Qt::LeftButton);
  EXPECT_EQ(1, clicks);
  ASSERT_FALSE(recorder.Boxes.empty());
  EXPECT_EQ("input failed.", recorder.Boxes.front().Text);
  form.Peer().SetWindowEvents(&form);
}

TEST(QtInput, KeyAutoRepeatDoesNotClickAgainWhetherQtMarksItOrNot) {
  TForm form(nullptr);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetBounds(0, 0, 50, 20);
  int clicks = 0, expected = 0;
  button->OnClick = [&] { ++clicks; };
  form.Show();
  QWidget* widget = QtWidget(*button);
  widget->setFocus();
  // What X11 sends for a held key: the first press, then release-press pairs with one timestamp
  // each, which Qt marks as repeats, or, when it misses the pair, does not.
  for (bool marked : {true, false})
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
      const QString text = key == Qt::Key_Space ? " " : "\r";
      ulong time = 1000;
      const auto send = [&](QEvent::Type type, bool repeat, ulong timestamp) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(widget, &event);
      };
      send(QEvent::KeyPress, false, time);
      for (int i = 0; i < 5; ++i) {
        time += 33;
        send(QEvent::KeyRelease, marked, time);
        send(QEvent::KeyPress, marked, time);
      }
      send(QEvent::KeyRelease, false, time + 20);
      // The last release is held back briefly to tell a repeat from a real one; every other
      // event has been taken by now.
      ++expected;
      EXPECT_TRUE(QTest::qWaitFor([&] { return clicks >= expected; }, 60000)) << "no click for the last release";
      EXPECT_EQ(expected, clicks);
    }
}

TEST(QtTimer, TicksThroughTheEventLoopUntilDisabled) {
  TForm owner(nullptr);
  auto* timer = new TTimer(&owner);
  int ticks = 0;
  timer->OnTimer = [&] { ++ticks; };
  timer->SetInterval(20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 60000));
  timer->SetEnabled(false);
  EXPECT_FALSE(timer->Running());
  const int stopped = ticks;
  // A timer of the same interval started now has ticked twice by the time the disabled one
  // would have ticked again.
  int referenceTicks = 0;
  QTimer reference;
  reference.setInterval(20);
  QObject::connect(&reference, &QTimer::timeout, [&] { ++referenceTicks; });
  reference.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return referenceTicks >= 2; }, 60000));
  EXPECT_EQ(stopped, ticks);
}

// The preview asks where the pointer is when no leave may have arrived.
TEST(QtPointer, InsideAControlOnlyWhereItShows) {
  TForm form(nullptr);
  form.SetClientSize(200, 100);
  auto* button = new TBitBtn(&form);
  button->SetParent(&form);
  button->SetBounds(20, 10, 50, 20);
  form.Show();
  const auto at = [&](int x, int y) {
    QCursor::setPos(QtWidget(*button)->mapToGlobal(QPoint(x, y)));
    return button->PointerInside();
  };
  EXPECT_TRUE(at(1, 1));
  EXPECT_TRUE(at(49, 19));
  EXPECT_FALSE(at(50, 10));
  EXPECT_FALSE(at(-1, 10));
  at(5, 5);
  button->Hide();
  EXPECT_FALSE(button->PointerInside());
  button->Show();
  QtWidget(form)->showMinimized();
  EXPECT_FALSE(button->PointerInside());
}

TEST(QtForm, FixedSizeWithoutMaximiseAndTheCaption) {
  TForm form(nullptr);
  form.SetCaption("TavreloPrint ");
  form.SetClientSize(476, 409);
  QWidget* window = QtWidget(form);
  EXPECT_EQ(QSize(476, 409), window->minimumSize());
  EXPECT_EQ(QSize(476, 409), window->maximumSize());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ("TavreloPrint ", window->windowTitle().toStdString());
}

TEST(QtMessageDialog, KeepsAShortTextOnOneLineAndWrapsOnlyPastHalfTheScreen) {
  struct TCase {
    std::string Text;
    bool Wrapped;
  };
  const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
  // Two lines, each 0.7 of half the screen: together wider than it, each one narrower.
  const std::string line(std::size_t(0.7 * halfScreen / QLabel().fontMetrics().horizontalAdvance('x')), 'x');
  const TCase cases[] = {
      {"Не могу запустить MS Word", false},
      {std::string(40, 'x') + " " + std::string(200, 'y') + " " + std::string(40, 'z'), true},
      {line + "\n" + line, false},
  };
  for (const TCase& c : cases) {
    bool inspected = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(nullptr, dialog);
      auto* label = dialog->findChild<QLabel*>();
      ASSERT_NE(nullptr, label);
      const int textWidth = label->fontMetrics().boundingRect(QRect(), 0, label->text()).width();
      EXPECT_EQ(c.Wrapped, label->wordWrap()) << c.Text;
      if (c.Wrapped)
        EXPECT_EQ(halfScreen, label->width());
      else
        EXPECT_GE(label->width(), textWidth);
      EXPECT_EQ(1, dialog->findChildren<QPushButton*>().size());
      inspected = true;
      dialog->close();
    });
    WidgetSet().MessageDlg("Tavreloprint", c.Text);
    EXPECT_TRUE(inspected);
  }
}
