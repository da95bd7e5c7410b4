#include "Unit1.h"

#include <QFile>
#include <QWidget>

#include "Catalogue.h"
#include "platform/graphics/Jpeg.h"
#include "platform/gui/Application.h"

namespace {

const TColor WindowColor = 10506243;  // RGB(3, 80, 160)
const TColor PanelColor = 10506240;   // RGB(0, 80, 160)
const TColor BandColor = 2289148;     // RGB(252, 237, 34)
const TColor Yellow = RGB(255, 255, 0);
const TColor Navy = RGB(0, 0, 128);
const TColor Orange = 1350640;  // RGB(240, 155, 20)

const TFont HeaderFont{"Times New Roman", -16, true, false, Yellow};
const TFont ListFont{"Times New Roman", -16, false, false, 0};
const TFont CreateButtonFont{"Times New Roman", -16, true, false, 0};

template <typename T>
T* Create(TComponent* owner, TWinControl* parent, const char* name, TRect bounds) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  return control;
}

void LoadLogo(TImage& image) {
  QFile file(":/logo.jpg");
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  LoadJpeg(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size(), image.Bitmap());
  image.Invalidate();
}

TBitBtn* CreateButton(TComponent* owner, TWinControl* parent, const char* name, TRect bounds,
                      const char* caption, TColor hotTrack) {
  auto* button = Create<TBitBtn>(owner, parent, name, bounds);
  button->SetCaption(caption);
  button->SetHotTrackColor(hotTrack);
  return button;
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  SetName("Form1");
  SetCaption("TavreloPrint ");
  SetClientSize(476, 409);
  SetColor(WindowColor);
  SetFont(TFont{});

  CreateMainPanel();
  CreateHelpPage();

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(20);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  TimerPanel_IN = new TTimer(this);
  TimerPanel_IN->SetName("TimerPanel_IN");
  TimerPanel_IN->SetEnabled(false);
  TimerPanel_IN->SetInterval(20);
  TimerPanel_OUT = new TTimer(this);
  TimerPanel_OUT->SetName("TimerPanel_OUT");
  TimerPanel_OUT->SetEnabled(false);
  TimerPanel_OUT->SetInterval(20);

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  FormCreate();
}

TForm1::~TForm1() { FormClose(); }

void TForm1::CreateMainPanel() {
  pMain = Create<TPanel>(this, this, "pMain", Bounds(0, 0, 476, 345));
  pMain->SetAlign(TAlign::Top);
  pMain->SetColor(PanelColor);

  Shape1 = Create<TShape>(this, pMain, "Shape1", Bounds(0, 8, 479, 41));
  Shape1->SetAnchorRight(true);
  Shape1->SetBrushColor(BandColor);

  RzLabel1 = Create<TLabel>(this, pMain, "RzLabel1", Bounds(9, 91, 267, 19));
  RzLabel1->SetCaption("Артикул        Размеры (мм)          К-во");
  RzLabel1->SetFont(HeaderFont);

  struct TLinePlace {
    TLine** Field;
    const char* Name;
    TRect Box;
  };
  for (const TLinePlace& place : {TLinePlace{&RzLine1, "RzLine1", Bounds(-6, 80, 304, 20)},
                                  TLinePlace{&RzLine2, "RzLine2", Bounds(-6, 81, 20, 40)},
                                  TLinePlace{&RzLine5, "RzLine5", Bounds(71, 81, 20, 40)},
                                  TLinePlace{&RzLine4, "RzLine4", Bounds(219, 81, 20, 40)},
                                  TLinePlace{&RzLine3, "RzLine3", Bounds(277, 81, 20, 40)}}) {
    *place.Field = Create<TLine>(this, pMain, place.Name, place.Box);
    (*place.Field)->SetColor(Yellow);
  }

  Image1 = Create<TImage>(this, pMain, "Image1", Bounds(147, 8, 206, 73));
  LoadLogo(*Image1);

  RzRankListBox1 = Create<TRankListBox>(this, pMain, "RzRankListBox1", Bounds(4, 111, 285, 235));
  RzRankListBox1->SetFont(ListFont);
  for (const TLabelArticle& article : LabelCatalogue)
    RzRankListBox1->AddItem(CatalogueEntryText(article));
  RzRankListBox1->OnClick = [this] { RzRankListBox1Click(); };

  RzBitBtn1 = CreateButton(this, pMain, "RzBitBtn1", Bounds(293, 272, 180, 73),
                           "Создать шаблон Word", Navy);
  RzBitBtn1->SetFont(CreateButtonFont);
  RzBitBtn1->SetGlyph(QImage(":/button.png"));
  RzBitBtn1->OnClick = [this] { RzBitBtn1Click(); };

  RzBitBtn2 = CreateButton(this, pMain, "RzBitBtn2", Bounds(414, 16, 57, 25), "Справка", Orange);
  RzBitBtn2->OnClick = [this] { RzBitBtn2Click(); };

  QWidget::setTabOrder(RzRankListBox1->Widget(), RzBitBtn1->Widget());
  QWidget::setTabOrder(RzBitBtn1->Widget(), RzBitBtn2->Widget());
}

void TForm1::CreateHelpPage() {
  pInfo = Create<TPanel>(this, this, "pInfo", Bounds(0, 384, 481, 393));
  pInfo->SetColor(PanelColor);
  pInfo->Hide();
}

void TForm1::FormCreate() { SetDoubleBuffered(true); }

void TForm1::FormShow() { RzBitBtn1->SetEnabled(false); }

void TForm1::FormClose() {}

void TForm1::Timer1Timer() {}

void TForm1::RzRankListBox1Click() {
  ArticleCode.clear();
  const std::string entry = RzRankListBox1->SelectedText();
  for (std::size_t i = 0; i < 6 && i < entry.size(); ++i) ArticleCode += entry[i];
  RzBitBtn1->SetEnabled(true);
}

void TForm1::RzBitBtn1Click() {}

void TForm1::RzBitBtn2Click() {}
