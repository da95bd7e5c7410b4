// The start-label picker on the Win32 backend under Wine, fed the messages the system would send:
// it is a window of its own that takes the focus, a press picks the label under it, and the
// arrow keys, Home and End move the start.
#include "platform/gui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include "app/Catalogue.h"
#include "app/fill/picker/StartLabelPicker.h"
#include "platform/gui/Form.h"
#include "platform/gui/win32/Win32Peer.h"
#include "platform/gui/win32/Win32WidgetSet.h"

namespace {

HWND WindowOf(const TControl& control) { return static_cast<TWin32Peer&>(control.Peer()).Window(); }

LPARAM At(const TRect& r) { return MAKELPARAM((r.Left + r.Right - 1) / 2, (r.Top + r.Bottom - 1) / 2); }

class Win32StartLabelPicker : public testing::Test {
 protected:
  void SetUp() override {
    SetWidgetSet(&FWidgetSet);
    Form = std::make_unique<TForm>(nullptr);
    Form->SetClientSize(240, 300);
    Picker = new TStartLabelPicker(Form.get(), *FindArticle("KT5110"));
    Picker->SetParent(Form.get());
    Picker->SetBounds(10, 10, 180, 240);
    Picker->SetTabOrder(0);
    Picker->OnChange = [this] { ++Changes; };
    Form->Show();
  }
  void TearDown() override {
    Form.reset();
    SetWidgetSet(nullptr);
  }

  std::unique_ptr<TForm> Form;
  TStartLabelPicker* Picker = nullptr;
  int Changes = 0;

 private:
  TWin32WidgetSet FWidgetSet;
};

}  // namespace

TEST_F(Win32StartLabelPicker, APressPicksTheLabelAndTheKeysMoveTheStart) {
  const HWND window = WindowOf(*Picker);
  ASSERT_NE(window, nullptr) << "a control that takes the focus has a window";
  const TStartLabelLayout layout = Picker->Layout();
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, At(layout.LabelRect(8)));
  SendMessageW(window, WM_LBUTTONUP, 0, At(layout.LabelRect(8)));
  EXPECT_EQ(Picker->Start(), 8);
  EXPECT_TRUE(Picker->Focused());
  EXPECT_EQ(GetFocus(), window);

  struct TStep {
    WPARAM Key;
    int Start;
  };
  for (const TStep& step : {TStep{VK_DOWN, 11}, TStep{VK_RIGHT, 12}, TStep{VK_RIGHT, 12}, TStep{VK_UP, 9},
                            TStep{VK_LEFT, 8}, TStep{VK_END, 21}, TStep{VK_HOME, 1}}) {
    SendMessageW(window, WM_KEYDOWN, step.Key, 1);
    SendMessageW(window, WM_KEYUP, step.Key, 0xC0000001);
    EXPECT_EQ(Picker->Start(), step.Start) << "key " << step.Key;
  }
  EXPECT_EQ(Changes, 7);
}
