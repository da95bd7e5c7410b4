/*
 * Checks every record's value and makes its symbol to find the widest in modules, then lays that
 * width out on the label and derives the room left for the text.
 */
#include "app/fill/codes/FillCodes.h"

#include <algorithm>

#include "app/LabelTableRtf.h"
#include "app/fill/codes/CodeValue.h"

namespace {

// 1440 twips to the inch.
constexpr double TextInsetMm = TextInsetTwips * 25.4 / 1440;

}  // namespace

TFillCodeCheck CheckFillCodes(const TLabelArticle& article, const TFillCode& code, std::size_t count,
                              const TCodeValueOf& value, const TSymbolMaker& maker) {
  TFillCodeCheck check;
  int widest = 0;
  for (std::size_t record = 0; record < count; ++record) {
    const int number = static_cast<int>(record + 1);
    const TCodeValue checked = CheckCodeValue(code.Symbology, value(record), number);
    std::string error = checked.Error;
    if (checked.Valid()) {
      // A value the library refuses becomes that record's error, and the other records are still
      // checked.
      try {
        widest = std::max(widest, maker.Make(code.Symbology, checked.Value).Width());
      } catch (const TSymbolError& refused) {
        error = "Запись " + std::to_string(number) + ": " + refused.what();
      }
    }
    // Every record is checked so the widest is known, but only the first ShownCodeErrors messages
    // are kept.
    if (!error.empty() && check.Errors.size() < ShownCodeErrors) check.Errors.push_back(error);
  }
  const TLabelTextArea whole = LabelTextAreaOf(article);
  // The text's least room: one line at the smallest size above the code, or a third of the width
  // beside it.
  const double textRoom = code.Place == TCodePlace::BelowText ? LineHeightMm(SmallestHalfPoints) : whole.WidthMm / 3;
  check.Layout = CodeLayoutFor(article, code.Symbology, code.Place, widest, textRoom, TextInsetMm);
  check.Warning = check.Layout.Warning;
  // A hair over the layout's room, so that the one line kept for the text fits it whatever the
  // rounding of the subtraction.
  check.TextArea = code.Place == TCodePlace::BelowText
                       ? TLabelTextArea{whole.WidthMm, check.Layout.TextRoomHeightMm + 1e-6}
                       : TLabelTextArea{check.Layout.TextRoomWidthMm, whole.HeightMm};
  return check;
}
