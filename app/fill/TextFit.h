// The size at which the labels' text fits, measured with the committed metrics of the documents'
// font (Arial, as Liberation Sans has them), so both platforms choose alike. A text's lines are its
// own line breaks and the word wrap at the cell's text width, as a word processor wraps: at spaces,
// and inside a word only when the word is longer than a line.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Catalogue.h"

// Sizes in half-points, RTF's unit: «авто» picks among 6, 6,5 … 28 pt.
inline constexpr int SmallestHalfPoints = 12;
inline constexpr int LargestHalfPoints = 56;

// Where a label's lines must stay: as wide as the cell less its text inset on both sides (the
// lines wrap there), as high as the label less 1.5 mm at the top and at the bottom.
struct TLabelTextArea {
  double WidthMm;
  double HeightMm;
};
TLabelTextArea LabelTextAreaOf(const TLabelArticle& article);

// The text's lines: its line breaks (CR, LF or CRLF) split it.
std::vector<std::string_view> TextLines(std::string_view utf8);

// How many lines the text takes at the width, at the size.
int WrappedLineCount(std::string_view utf8, double widthMm, int halfPoints);
// The distance between two lines in single spacing: the font's ascent, descent and line gap.
double LineHeightMm(int halfPoints);
bool TextFits(std::string_view utf8, const TLabelTextArea& area, int halfPoints);

struct TTextFit {
  int HalfPoints = SmallestHalfPoints;
  // The texts (by index) that do not fit even at the smallest size; the size is chosen without them.
  std::vector<std::size_t> Overflowing;
};

// The largest size at which every one of `count` texts fits.
TTextFit AutoTextSize(const TLabelTextArea& area, std::size_t count,
                      const std::function<std::string(std::size_t)>& text);

// «Запись 17 не помещается на этикетку: текст будет обрезан» for the record of index 16.
std::string OverflowMessage(std::size_t record);
// The same for the one text of a fill without data.
std::string OverflowMessage();
