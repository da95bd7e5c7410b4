#include "app/fill/TextFit.h"

#include <gtest/gtest.h>

namespace {

const TLabelArticle& Article(const char* code) {
  for (const TLabelArticle& article : LabelCatalogue)
    if (std::string(article.Code) == code) return article;
  throw std::runtime_error(code);
}

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(TextFitTest, LinesOfAText) {
  // «W» is 1933/2048 em: 3.33 mm at 10 pt, counted 2 % wider; a space 569/2048 em.
  const struct {
    std::string Text;
    double WidthMm;
    int Lines;
  } cases[] = {
      {"", 30, 1},
      {"WWWW WWWW", 30, 1},
      {"WWWW WWWW", 25, 2},
      {"WWWW WWWW WWWW", 30, 2},
      {"WWWWWWWWWW", 30, 2},        // longer than a line: broken where it must
      {"WW WWWWWWWWWW", 30, 3},     // a long word starts its own line, then breaks
      {Repeated("W", 16), 30, 2},
      {Repeated("W", 17), 30, 3},
      {"WWWW          ", 14, 1},    // spaces at the end hang
      {"a\nb\r\nc\rd", 30, 4},      // the text's own breaks, every kind
      {"a\n", 30, 2},
      {"\n\n", 30, 3},
      {"ЖЖЖЖ ЖЖЖЖ", 30, 1},          // Cyrillic is measured, not the fallback
      {"ЖЖЖЖЖ ЖЖЖЖЖ", 30, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(WrappedLineCount(c.Text, c.WidthMm, 20), c.Lines) << c.Text;
}

TEST(TextFitTest, SingleSpacingLineHeight) {
  // Ascent, descent and gap: 2355/2048 of the size, rounded up to the twip.
  EXPECT_NEAR(LineHeightMm(20), 230 * 25.4 / 1440, 1e-9);  // 229.98 twips at 10 pt
  EXPECT_NEAR(LineHeightMm(24), 276 * 25.4 / 1440, 1e-9);  // 275.98 at 12 pt
  EXPECT_NEAR(LineHeightMm(12), 138 * 25.4 / 1440, 1e-9);  // 137.99 at 6 pt
}

TEST(TextFitTest, AutoSize) {
  const TLabelTextArea area = LabelTextAreaOf(Article("KT5110"));  // 70 x 42.4 mm
  EXPECT_NEAR(area.WidthMm, 70 - 2 * 113 * 25.4 / 1440, 1e-9);
  EXPECT_NEAR(area.HeightMm, 42.4 - 3, 1e-9);

  const auto fit = [&](std::vector<std::string> texts) {
    return AutoTextSize(area, texts.size(), [texts](std::size_t i) { return texts[i]; });
  };
  const TTextFit short_ = fit({"Чай", "Кофе"});
  EXPECT_EQ(short_.HalfPoints, 56);
  EXPECT_TRUE(short_.Overflowing.empty());

  // Six lines need 6.49 mm each at most in 39.4 mm: 16 pt (368 twips a line), not 16.5 (380).
  const TTextFit six = fit({"Чай", "1\n2\n3\n4\n5\n6", "Кофе"});
  EXPECT_EQ(six.HalfPoints, 32);
  EXPECT_TRUE(six.Overflowing.empty());

  // A long line wraps: the size is where its wrapped lines fit, smaller than for its words alone.
  const std::string sentence = Repeated("Молоко пастеризованное 3,2 % ", 6);
  const TTextFit wrapped = fit({sentence});
  EXPECT_LT(wrapped.HalfPoints, 56);
  EXPECT_TRUE(TextFits(sentence, area, wrapped.HalfPoints));
  EXPECT_FALSE(TextFits(sentence, area, wrapped.HalfPoints + 1));

  // A text that fits nowhere is named and leaves the size to the others.
  const TTextFit overflow = fit({"Чай", Repeated("слово ", 500), "1\n2\n3\n4\n5\n6", Repeated("x", 3000)});
  EXPECT_EQ(overflow.Overflowing, (std::vector<std::size_t>{1, 3}));
  EXPECT_EQ(overflow.HalfPoints, 32);
  EXPECT_FALSE(TextFits(Repeated("слово ", 500), area, SmallestHalfPoints));

  // When no text fits, the smallest size cuts the least.
  const TTextFit none = fit({Repeated("слово ", 500)});
  EXPECT_EQ(none.Overflowing, (std::vector<std::size_t>{0}));
  EXPECT_EQ(none.HalfPoints, SmallestHalfPoints);
}

TEST(TextFitTest, OverflowMessages) {
  EXPECT_EQ(OverflowMessage(16), "Запись 17 не помещается на этикетку: текст будет обрезан");
  EXPECT_EQ(OverflowMessage(), "Текст не помещается на этикетку: он будет обрезан");
}

}  // namespace
