// The main window as a screen reader's object browser shows it, built on the fake widget set:
// every readable or usable part named, with its role and state, and the decorations left out.
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "platform/gui/Accessible.h"
#include "platform/shell/ShellOpen.h"
#include "tests/gui/FakeWidgetSet.h"

namespace {

// Builds the expected main-page tree: one line per part as role, quoted name and optional states,
// indented two spaces per level. The rows come from the list box's own Items, so the text follows
// the catalogue; only row 0 is focused and selected, the state one Down press leaves from no
// selection. createButtonState is passed in because the create button's state depends on a
// selection.
std::string MainPageTree(const TForm1& form, const char* createButtonState) {
  std::string tree =
      "window \"TavreloPrint \"\n"
      "  grouping \"Главная страница\"\n"
      "    graphic \"Tavrelo — самоклеящиеся этикетки\"\n"
      "    push button \"Справка\" [focusable]\n"
      "    static text \"Артикул        Размеры (мм)          К-во\"\n"
      "    list \"Артикул        Размеры (мм)          К-во\" [focusable focused]\n";
  const auto& items = form.RzRankListBox1->Items();
  for (std::size_t row = 0; row < items.size(); ++row)
    tree += "      list item \"" + items[row] + "\" " +
            (row == 0 ? "[focusable focused selectable selected]\n" : "[focusable selectable]\n");
  return tree + "    push button \"Создать шаблон Word\" [" + createButtonState + "]\n";
}

}  // namespace

// Selects the first entry with Down, compares the whole main-page tree, then opens the help page
// and compares its tree, where each text line is its own static text and each link is focusable
// and linked.
TEST(MainWindowTree, NamesEveryPartOnTheMainPageAndTheHelpPage) {
  TForm1 form(nullptr);
  form.Show();
  form.RzRankListBox1->SetFocus();
  TKeyEvent down;
  down.Key = TKey::Down;
  // Down goes straight to the list's model; with nothing selected it selects row 0, as the
  // expected states show.
  form.RzRankListBox1->Model().KeyDown(down);
  EXPECT_EQ(MainPageTree(form, "focusable"), AccessibleTreeText(form));
  // Each item's accessible name starts with the article code, so these check that row 0 is KT5101
  // and row 19 KT5120.
  EXPECT_EQ("KT5101", form.RzRankListBox1->AccessibleItem(0).Name.substr(0, 6));
  EXPECT_EQ("KT5120", form.RzRankListBox1->AccessibleItem(19).Name.substr(0, 6));

  // The page change is finished by calling the timer's handler directly, as this test runs no
  // event loop to fire it.
  form.RzBitBtn2Click();
  form.TimerPanel_INTimer();
  // The links show the support address and e-mail as written; the mailto: prefix is added only
  // when one is opened.
  EXPECT_EQ(
      "window \"TavreloPrint \"\n"
      "  grouping \"Справка\"\n"
      "    graphic \"Tavrelo — самоклеящиеся этикетки\"\n"
      "    push button \"Назад\" [focusable focused]\n"
      "    static text \"Программное обеспечение TavreloPrint предназначено для создания шаблонов \"\n"
      "    static text \"документов, соответствующих параметрам этикеток самоклеющихся TAVRELO.\"\n"
      "    static text \"Руководство по использованию:\"\n"
      "    static text \"1.    Выберите из перечня требуемый артикул/размер этикетки, наведя на него курсор и \"\n"
      "    static text \"нажав левую клавишу мыши, либо, перемещаясь по перечню с помощью клавиш \"\n"
      "    static text \"управления курсором. Артикул и размер этикетки указаны на упаковке.\"\n"
      "    static text \"2.    Нажмите кнопку \"Создать шаблон Word\".\"\n"
      "    static text \"3.    Программа создаст соответствующий заданным параметрам шаблон в окне \"\n"
      "    static text \"программы Microsoft Word.\"\n"
      "    static text \"4.    Введите необходимую Вам информацию в ячейки шаблона, используя стандартный \"\n"
      "    static text \"набор инструментов программы Microsoft Word. Для копирования содержимого\"\n"
      "    static text \"ячеек используйте инструменты Microsoft Word \"выделить – копировать – вставить\"\"\n"
      "    static text \"для каждой ячейки или, нажав клавишу Ctrl и удерживая ее, перемещайте с помощью\"\n"
      "    static text \"мышки выделенный фрагмент в каждую необходимую вам ячейку.\"\n"
      "    static text \"5.    Распечатайте документ.\"\n"
      "    static text \"Сайт поддержки: \"\n"
      "    link \"" TAVRELO_SUPPORT_URL "\" [focusable linked]\n"
      "    static text \"Задать вопрос :\"\n"
      "    link \"" TAVRELO_SUPPORT_EMAIL "\" [focusable linked]\n",
      AccessibleTreeText(form));
}

// Before any entry is chosen the create button is focusable but unavailable; after Down selects
// row 0, only focusable remains.
TEST(MainWindowTree, TheCreateButtonIsUnavailableUntilAnEntryIsClicked) {
  TForm1 form(nullptr);
  form.Show();
  EXPECT_EQ(asUnavailable | asFocusable, form.RzBitBtn1->AccessibleState());
  form.RzRankListBox1->SetFocus();
  TKeyEvent down;
  down.Key = TKey::Down;
  form.RzRankListBox1->Model().KeyDown(down);
  EXPECT_EQ(asFocusable, form.RzBitBtn1->AccessibleState());
}

// Without a mouse: Tab reaches the links after «Назад», Enter or Space opens the focused one,
// and Esc leaves the page as «Назад» does.
TEST(HelpPageKeyboard, LinksAreTabStopsOpenedByKeysAndEscReturns) {
  TForm1 form(nullptr);
  form.Show();
  form.RzBitBtn2Click();
  form.TimerPanel_INTimer();
  // The chain holds every child, the ordered ones first: «Назад», then the links.
  const std::vector<TControlPeer*>& chain = FakePeer(*form.pInfo).TabChain;
  // Checked first so that begin() + 3 stays inside the chain.
  ASSERT_GE(chain.size(), 3u);
  EXPECT_EQ((std::vector<TControlPeer*>{&form.RzBitBtn3->Peer(), &form.RzURLLabel1->Peer(), &form.RzURLLabel2->Peer()}),
            std::vector<TControlPeer*>(chain.begin(), chain.begin() + 3));

  std::vector<std::string> opened;
  // Replaces the desktop opener with one that records addresses, so no real program starts.
  SetShellOpener([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  auto key = [](TKey k, bool repeat = false) {
    TKeyEvent event;
    event.Key = k;
    event.AutoRepeat = repeat;
    return event;
  };
  EXPECT_TRUE(form.RzURLLabel1->KeyDown(key(TKey::Return)));
  // A held Return repeats but opens nothing more, though the key still counts as handled.
  EXPECT_TRUE(form.RzURLLabel1->KeyDown(key(TKey::Return, true)));  // held: still one
  // Space is handled on its press but opens only on its release, so one address has been recorded
  // so far.
  EXPECT_TRUE(form.RzURLLabel2->KeyDown(key(TKey::Space)));
  EXPECT_EQ(1u, opened.size());  // Space opens on its release
  EXPECT_TRUE(form.RzURLLabel2->KeyUp(key(TKey::Space)));
  // The link does not take Esc, so KeyDown returns false and the key goes on to the window.
  EXPECT_FALSE(form.RzURLLabel2->KeyDown(key(TKey::Escape)));  // goes on to the window
  // Restored before `opened` goes out of scope, since the recording opener refers to it.
  SetShellOpener(nullptr);
  // The e-mail link's text has an "@" and no scheme, so DesktopAddress turns it into a mailto:
  // address.
  EXPECT_EQ((std::vector<std::string>{TAVRELO_SUPPORT_URL, "mailto:" TAVRELO_SUPPORT_EMAIL}), opened);

  // On the help page the window takes Esc and starts the leaving timer, whose handler is then
  // called by hand.
  EXPECT_TRUE(form.KeyDown(key(TKey::Escape)));
  ASSERT_TRUE(form.TimerPanel_OUT->Enabled());
  form.TimerPanel_OUTTimer();
  EXPECT_TRUE(form.pMain->Visible());
  EXPECT_FALSE(form.pInfo->Visible());
  // On the main page Esc is not the window's.
  EXPECT_FALSE(form.KeyDown(key(TKey::Escape)));
  EXPECT_FALSE(form.TimerPanel_OUT->Enabled());
}
