// The test prefix's fonts (scripts/wine-prefix.sh): the window's faces, asked for with the Russian
// character set, resolve to a face of the right kind that has every glyph of the Russian texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TFontCase {
  const wchar_t* Face;
  int Height;
  int Weight;
  BYTE Family;  // FF_ROMAN for serif faces, FF_SWISS for sans
};

const TFontCase FontCases[] = {
    {L"Times New Roman", -16, FW_BOLD, FF_ROMAN},
    {L"Times New Roman", -16, FW_NORMAL, FF_ROMAN},
    {L"Arial", -16, FW_NORMAL, FF_SWISS},
    {L"MS Sans Serif", -11, FW_NORMAL, FF_SWISS},
};

// Texts of the window: every lower- and upper-case Cyrillic letter and the Latin ones it mixes in.
const std::wstring Sample =
    L"Создать шаблон Word Артикул Размеры (мм) К-во "
    L"абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

TEST(WinePrefix, WindowFontsAreOfTheirKindAndHaveCyrillic) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  for (const TFontCase& c : FontCases) {
    SCOPED_TRACE(testing::Message() << std::string(c.Face, c.Face + wcslen(c.Face)) << " " << c.Height);
    HFONT font = CreateFontW(c.Height, 0, 0, 0, c.Weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, c.Face);
    ASSERT_NE(font, nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
    EXPECT_EQ(metrics.tmCharSet, RUSSIAN_CHARSET);
    EXPECT_EQ(metrics.tmPitchAndFamily & 0xF0, c.Family);
    EXPECT_EQ(metrics.tmWeight, c.Weight);
    std::vector<WORD> glyphs(Sample.size());
    ASSERT_EQ(GetGlyphIndicesW(dc, Sample.c_str(), int(Sample.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS),
              DWORD(Sample.size()));
    for (std::size_t i = 0; i < Sample.size(); ++i) {
      EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for U+" << std::hex << int(Sample[i]);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
  }
  DeleteDC(dc);
}

}  // namespace
