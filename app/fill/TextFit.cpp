// Measuring and wrapping with the committed advance widths. The measure errs on the large side: every
// advance counts 2 % wider and the line height is rounded up to the next twip, so a text the word
// processor's own wrap (which also breaks after hyphens and kerns) makes a little narrower still fits.
#include "app/fill/TextFit.h"

#include <algorithm>
#include <cmath>

#include "app/LabelTableRtf.h"
#include "app/fill/SansWidths.h"
#include "platform/text/Utf8.h"

namespace {

constexpr double MmPerPoint = 25.4 / 72;
constexpr double WidthSafety = 1.02;
constexpr double FitMarginMm = 1.5;

int AdvanceOf(char32_t code) {
  const TSansAdvance* end = SansAdvances + SansAdvanceCount;
  const TSansAdvance* found =
      std::lower_bound(SansAdvances, end, code, [](const TSansAdvance& a, char32_t c) { return a.Code < c; });
  if (found != end && found->Code == code) return found->Advance;
  // Another script, a symbol: as wide as the widest common letters, so it is never underestimated.
  return SansVertical.UnitsPerEm;
}

// One line break-free paragraph as advances, spaces marked, in font units.
struct TGlyphRun {
  std::vector<int> Advances;
  std::vector<bool> Spaces;
};

TGlyphRun RunOf(std::string_view line) {
  TGlyphRun run;
  while (!line.empty()) {
    char32_t code = U'?';
    std::size_t length = Utf8SequenceLength(line, code);
    if (length == 0) length = 1, code = U'?';
    line.remove_prefix(length);
    if (code == '\t') code = ' ';
    run.Advances.push_back(AdvanceOf(code));
    run.Spaces.push_back(code == ' ');
  }
  return run;
}

// Lines of a paragraph at a width in font units: greedy, spaces at a break hang past the line's end,
// a word that does not fit goes to the next line, and one longer than a whole line breaks where it must.
int LinesOf(const TGlyphRun& run, double limit) {
  int lines = 1;
  double width = 0;      // up to the last word's end
  double spaces = 0;     // pending after it
  bool lineEmpty = true;
  const std::size_t size = run.Advances.size();
  for (std::size_t i = 0; i < size;) {
    if (run.Spaces[i]) {
      spaces += run.Advances[i++];
      continue;
    }
    std::size_t end = i;
    double word = 0;
    while (end < size && !run.Spaces[end]) word += run.Advances[end++];
    if (!lineEmpty && width + spaces + word > limit) {
      ++lines;
      width = 0;
      spaces = 0;
    }
    if (width + spaces + word <= limit) {
      width += spaces + word;
    } else {
      width += spaces;
      for (std::size_t k = i; k < end; ++k) {
        if (width + run.Advances[k] > limit && width > 0) {
          ++lines;
          width = 0;
        }
        width += run.Advances[k];
      }
    }
    spaces = 0;
    lineEmpty = false;
    i = end;
  }
  return lines;
}

double LimitUnits(double widthMm, int halfPoints) {
  return widthMm / (halfPoints / 2.0 * MmPerPoint) * SansVertical.UnitsPerEm / WidthSafety;
}

struct TMeasuredText {
  std::vector<TGlyphRun> Paragraphs;
  int Lines(double widthMm, int halfPoints) const {
    const double limit = LimitUnits(widthMm, halfPoints);
    int lines = 0;
    for (const TGlyphRun& run : Paragraphs) lines += LinesOf(run, limit);
    return lines;
  }
  bool Fits(const TLabelTextArea& area, int halfPoints) const {
    return Lines(area.WidthMm, halfPoints) * LineHeightMm(halfPoints) <= area.HeightMm;
  }
};

TMeasuredText Measured(std::string_view utf8) {
  TMeasuredText text;
  for (std::string_view line : TextLines(utf8)) text.Paragraphs.push_back(RunOf(line));
  return text;
}

}  // namespace

TLabelTextArea LabelTextAreaOf(const TLabelArticle& article) {
  return {article.WidthHundredthsMm / 100.0 - 2 * TextInsetTwips * 25.4 / 1440,
          article.HeightHundredthsMm / 100.0 - 2 * FitMarginMm};
}

std::vector<std::string_view> TextLines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\r' && utf8[i] != '\n') continue;
    lines.push_back(utf8.substr(start, i - start));
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(utf8.substr(start));
  return lines;
}

int WrappedLineCount(std::string_view utf8, double widthMm, int halfPoints) {
  return Measured(utf8).Lines(widthMm, halfPoints);
}

double LineHeightMm(int halfPoints) {
  const double twips = halfPoints * 10.0 * (SansVertical.Ascent + SansVertical.Descent + SansVertical.LineGap) /
                       SansVertical.UnitsPerEm;
  return std::ceil(twips) * 25.4 / 1440;
}

bool TextFits(std::string_view utf8, const TLabelTextArea& area, int halfPoints) {
  return Measured(utf8).Fits(area, halfPoints);
}

// Each text's own largest size by bisection (a smaller size never takes more lines), the smallest
// of them for all.
TTextFit AutoTextSize(const TLabelTextArea& area, std::size_t count,
                      const std::function<std::string(std::size_t)>& text) {
  TTextFit fit;
  fit.HalfPoints = LargestHalfPoints;
  for (std::size_t i = 0; i < count; ++i) {
    const TMeasuredText measured = Measured(text(i));
    if (measured.Fits(area, fit.HalfPoints)) continue;
    if (!measured.Fits(area, SmallestHalfPoints)) {
      fit.Overflowing.push_back(i);
      continue;
    }
    int fits = SmallestHalfPoints, fails = fit.HalfPoints;
    while (fails - fits > 1) {
      const int middle = (fits + fails) / 2;
      (measured.Fits(area, middle) ? fits : fails) = middle;
    }
    fit.HalfPoints = fits;
  }
  // No text fits: the smallest size cuts the least.
  if (count > 0 && fit.Overflowing.size() == count) fit.HalfPoints = SmallestHalfPoints;
  return fit;
}

std::string OverflowMessage(std::size_t record) {
  return "Запись " + std::to_string(record + 1) + " не помещается на этикетку: текст будет обрезан";
}

std::string OverflowMessage() { return "Текст не помещается на этикетку: он будет обрезан"; }
