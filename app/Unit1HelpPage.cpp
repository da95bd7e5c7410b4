// The help page of the main window: its layout and the switch to it and back, which a one-shot
// timer completes so that one page is always on screen.
#include "Palette.h"
#include "Unit1.h"

namespace {

// Top and Left are the label's position on pInfo; Name is the control's name.
struct THelpLine {
  int Top;
  int Left;
  const char* Name;
  TColor Color;
  const char* Text;
};

// Created in this order; the names are only control names and need not follow it.
const THelpLine HelpLines[] = {
    {88, 8, "RzLabel2", White, "Программное обеспечение TavreloPrint предназначено для создания шаблонов "},
    {104, 8, "RzLabel3", White, "документов, соответствующих параметрам этикеток самоклеющихся TAVRELO."},
    {136, 8, "RzLabel4", Yellow, "Руководство по использованию:"},
    {152, 8, "RzLabel5", White, "1.    Выберите из перечня требуемый артикул/размер этикетки, наведя на него курсор и "},
    {168, 29, "RzLabel6", White, "нажав левую клавишу мыши, либо, перемещаясь по перечню с помощью клавиш "},
    {184, 29, "RzLabel7", White, "управления курсором. Артикул и размер этикетки указаны на упаковке."},
    {200, 8, "RzLabel9", White, "2.    Нажмите кнопку \"Создать шаблон Word\"."},
    {216, 8, "RzLabel8", White, "3.    Программа создаст соответствующий заданным параметрам шаблон в окне "},
    {232, 30, "RzLabel11", White, "программы Microsoft Word."},
    {248, 8, "RzLabel10", White, "4.    Введите необходимую Вам информацию в ячейки шаблона, используя стандартный "},
    {264, 29, "RzLabel14", White, "набор инструментов программы Microsoft Word. Для копирования содержимого"},
    {280, 29, "RzLabel13", White, "ячеек используйте инструменты Microsoft Word \"выделить – копировать – вставить\""},
    {296, 29, "RzLabel16", White, "для каждой ячейки или, нажав клавишу Ctrl и удерживая ее, перемещайте с помощью"},
    {312, 28, "RzLabel18", White, "мышки выделенный фрагмент в каждую необходимую вам ячейку."},
    {328, 8, "RzLabel12", White, "5.    Распечатайте документ."},
    {352, 8, "RzLabel17", Yellow, "Сайт поддержки: "},
    {376, 8, "RzLabel15", Yellow, "Задать вопрос :"},
};

// Each label is given this fixed height and a zero width, which StyleHelpLine widens to the text
// through FitWidth.
const int HelpLineHeight = 13;

// Help lines take the form's font, coloured, and are as wide as their text.
void StyleHelpLine(TLabel& label, const std::string& text, TColor color) {
  // The label's current font is copied and only its colour changed, so size and face stay as
  // inherited.
  TFont font = label.Font();
  font.Color = color;
  label.SetFont(font);
  label.SetCaption(text);
  label.FitWidth();
}

}  // namespace

void TForm1::CreateHelpPage() {
  pInfo = CreatePanel("pInfo", this, Bounds(0, 384, 481, 393));
  // Hidden from the start; it appears only through RzBitBtn2Click.
  pInfo->Hide();
  pInfo->SetAccessibleName("Справка");

  Shape2 = Create<TShape>("Shape2", pInfo, Bounds(-86, 8, 1047, 41));
  Shape2->SetAnchorRight(true);
  Shape2->SetBrushColor(BandColor);
  Image3 = Create<TImage>("Image3", pInfo, Bounds(147, 8, 206, 73));
  LoadLogo(*Image3);
  RzBitBtn3 = CreateButton("RzBitBtn3", pInfo, Bounds(414, 16, 57, 25), "Назад", HelpButtonHotTrack);
  RzBitBtn3->SetTabOrder(0);
  RzBitBtn3->OnClick = [this] { RzBitBtn3Click(); };

  for (const THelpLine& line : HelpLines)
    StyleHelpLine(*Create<TLabel>(line.Name, pInfo, Bounds(line.Left, line.Top, 0, HelpLineHeight)),
                  line.Text, line.Color);
  // Left 104 and tops 352 and 376 put the two links on the same rows as «Сайт поддержки:» and
  // «Задать вопрос :», to their right.
  RzURLLabel1 = Create<TURLLabel>("RzURLLabel1", pInfo, Bounds(104, 352, 0, HelpLineHeight));
  StyleHelpLine(*RzURLLabel1, TAVRELO_SUPPORT_URL, White);
  RzURLLabel2 = Create<TURLLabel>("RzURLLabel2", pInfo, Bounds(104, 376, 0, HelpLineHeight));
  StyleHelpLine(*RzURLLabel2, TAVRELO_SUPPORT_EMAIL, White);
  // The links follow «Назад», which holds tab order 0.
  RzURLLabel1->SetTabOrder(1);
  RzURLLabel2->SetTabOrder(2);
}

bool TForm1::FormKeyDown(const TKeyEvent& event) {
  // Esc leaves the help page as «Назад» does.
  if (event.Key != TKey::Escape || !pInfo->Visible() || !pInfo->EffectivelyEnabled()) return false;
  RzBitBtn3Click();
  return true;
}

void TForm1::RzBitBtn2Click() {
  // Shown before pMain is hidden by the timer, so a page is on screen throughout the switch.
  pInfo->Show();
  // Read before pMain is disabled, while the focused control is still pMain's child.
  MainPanelFocus = pMain->FocusedChild();
  pMain->SetEnabled(false);
  TimerPanel_IN->SetEnabled(true);
  // A keyboard user continues on the page that is now in front.
  RzBitBtn3->SetFocus();
}

void TForm1::TimerPanel_INTimer() {
  // Disabled at once, so the handler runs a single time per switch.
  TimerPanel_IN->SetEnabled(false);
  pMain->Hide();
  // Client alignment makes the page fill the form only after pMain is hidden.
  pInfo->SetAlign(TAlign::Client);
}

// The switch back is left to TimerPanel_OUTTimer, mirroring the way in.
void TForm1::RzBitBtn3Click() { TimerPanel_OUT->SetEnabled(true); }

void TForm1::TimerPanel_OUTTimer() {
  // Alignment is dropped first, so the page no longer fills the form when pMain returns.
  pInfo->SetAlign(TAlign::None);
  // pMain is shown before pInfo is hidden, keeping one page visible.
  pMain->Show();
  TimerPanel_OUT->SetEnabled(false);
  pInfo->Hide();
  pMain->SetEnabled(true);
  // Focus returns last, once pMain is visible and enabled; it is skipped if no control had focus
  // when the page opened.
  if (MainPanelFocus) MainPanelFocus->SetFocus();
}
