// A code's drawing against its symbol, and the metafile read back record by record.
#include "app/fill/codes/CodePicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/fill/codes/CodeValue.h"
#include "app/fill/codes/ZintSymbolMaker.h"

namespace {

// The label is looked up by article code, and the value goes through CheckCodeValue first, so a
// 12-digit EAN is drawn with its check digit added.
struct TPictureCase {
  TSymbology Symbology;
  const char* Label;
  TCodePlace Place;
  const char* Value;
};

const TPictureCase PictureCases[] = {
    {TSymbology::Ean13, "KT5106", TCodePlace::BelowText, "460700123456"},
    {TSymbology::Ean13, "KT5119", TCodePlace::BelowText, "4006381333931"},
    {TSymbology::Code128, "KT5106", TCodePlace::BelowText, "ABC-123/x"},
    {TSymbology::Code128, "KT5119", TCodePlace::LeftOfText, "TP-17"},
    {TSymbology::Qr, "KT5106", TCodePlace::LeftOfText, "https://example.org/item?id=5"},
    {TSymbology::Qr, "KT5120", TCodePlace::BelowText, "Иванов И. И., г. Москва"},
};

// Symbol, layout and drawing are kept together so the tests can compare the drawing against the
// modules it came from.
struct TDrawn {
  TSymbol Symbol;
  TCodeLayout Layout;
  TCodeDrawing Drawing;
};

// Uses the real Zint maker and a 10 mm text room, and lays the code out for the symbol's own
// width; record number 1 only affects the wording of an error.
TDrawn Drawn(const TPictureCase& example) {
  const TCodeValue value = CheckCodeValue(example.Symbology, example.Value, 1);
  TDrawn drawn;
  drawn.Symbol = TZintSymbolMaker().Make(example.Symbology, value.Value);
  drawn.Layout = CodeLayoutFor(*FindArticle(example.Label), example.Symbology, example.Place, drawn.Symbol.Width(), 10);
  drawn.Drawing = CodeDrawingOf(drawn.Symbol, drawn.Layout);
  return drawn;
}

// Bars are half-open rectangles: Left and Top are inside, Right and Bottom outside, so a point on
// a shared edge belongs to one bar only.
bool Covered(const TCodeDrawing& drawing, int x, int y) {
  for (const TCodeBar& bar : drawing.Bars)
    if (bar.Left <= x && x < bar.Right && bar.Top <= y && y < bar.Bottom) return true;
  return false;
}

// Millimetres to drawing units, rounded to the nearest unit.
int Units(double mm) { return static_cast<int>(std::lround(mm / CodeUnitMm)); }

TEST(CodeDrawing, EveryModuleWhereTheSymbolHasItWithTheQuietZonesClear) {
  for (const TPictureCase& example : PictureCases) {
    SCOPED_TRACE(example.Value);
    const TDrawn drawn = Drawn(example);
    const TSymbol& symbol = drawn.Symbol;
    const TCodeDrawing& drawing = drawn.Drawing;
    // With whole dots the module is an exact count of units; otherwise it is the millimetre module
    // rounded, and the grid checks below hold only up to that rounding.
    const int module =
        drawn.Layout.ModuleDots > 0 ? drawn.Layout.ModuleDots * CodeUnitsPerDot : Units(drawn.Layout.ModuleMm);
    const int quiet = Units(drawn.Layout.QuietLeftMm);
    // The left quiet zone must be whole modules; otherwise the grid check on every bar below would
    // fail.
    ASSERT_EQ(quiet % module, 0);
    // Whole twips, and not less than the layout.
    EXPECT_EQ(drawing.Width % 5, 0);
    EXPECT_EQ(drawing.Height % 5, 0);
    // Rounding may make the picture larger than the layout but never smaller.
    EXPECT_GE(drawing.Width, Units(drawn.Layout.WidthMm));
    EXPECT_GE(drawing.Height, Units(drawn.Layout.HeightMm));
    for (const TCodeBar& bar : drawing.Bars) {
      // Every bar edge lies on the module grid that starts after the left quiet zone, and no bar
      // reaches into either quiet zone.
      EXPECT_EQ((bar.Left - quiet) % module, 0);
      EXPECT_EQ((bar.Right - quiet) % module, 0);
      EXPECT_GE(bar.Left, quiet);
      EXPECT_LE(bar.Right, quiet + symbol.Width() * module);
    }
    if (symbol.Symbology == TSymbology::Qr) {
      // Below a QR symbol there must be at least as much clear space as on its left.
      EXPECT_GE(drawing.Height - (quiet + symbol.Size * module), quiet);
      // Samples the centre of each module, so a wrongly placed module fails while an edge off by
      // one unit does not.
      for (int row = 0; row < symbol.Size; ++row)
        for (int column = 0; column < symbol.Size; ++column)
          ASSERT_EQ(Covered(drawing, quiet + column * module + module / 2, quiet + row * module + module / 2),
                    symbol.DarkAt(row, column))
              << row << ", " << column;
      continue;
    }
    // The right quiet zone may be one unit shorter than the layout's, to allow for rounding the
    // millimetre widths.
    EXPECT_GE(drawing.Width - (quiet + symbol.Width() * module),
              Units(drawn.Layout.WidthMm - drawn.Layout.QuietLeftMm) - symbol.Width() * module - 1);
    // Runs alternate bar and space starting with a bar, so even-indexed runs must be covered; they
    // are sampled along the top row, y = 0.
    int at = 0;
    for (std::size_t run = 0; run < symbol.Runs.size(); at += symbol.Runs[run++])
      for (int m = at; m < at + symbol.Runs[run]; ++m)
        ASSERT_EQ(Covered(drawing, quiet + m * module + module / 2, 0), run % 2 == 0) << m;
    // The characters under the bars, EAN-13's first digit in its quiet zone and its guards longer.
    const int barBottom = Units(drawn.Layout.BarHeightMm);
    for (const TCodeCharacters& characters : drawing.Characters) EXPECT_GE(characters.Top, barBottom);
    if (symbol.Symbology == TSymbology::Ean13) {
      ASSERT_EQ(drawing.Characters.size(), 13u);
      EXPECT_LT(drawing.Characters[0].CentreX, quiet);
      // The guards reach below barBottom: module 0 is still covered just under it, while module 3,
      // the first after the three-module start guard, is not.
      EXPECT_GT(drawing.Bars.front().Bottom, barBottom);
      EXPECT_TRUE(Covered(drawing, quiet + module / 2, barBottom + 1));                // the start guard
      EXPECT_FALSE(Covered(drawing, quiet + 3 * module + module / 2, barBottom + 1));  // the first digit's
    } else {
      // Code 128 and QR do not reach this branch with several strings; Code 128 prints its whole
      // value as one string.
      ASSERT_EQ(drawing.Characters.size(), 1u);
      EXPECT_EQ(drawing.Characters[0].Text, example.Value);
    }
  }
}

// The metafile as a reader walks it: header, records each its size, the polygons and characters
// of the drawing in order, the end.
struct TReadMetafile {
  std::vector<TCodeBar> Bars;
  std::vector<TCodeCharacters> Characters;
  // Taken from the window record; stays zero if the file has none.
  int WindowWidth = 0, WindowHeight = 0;
  // Set by the record with function zero, which also stops the walk.
  bool Ended = false;
};

// Reads a little-endian 16-bit word at a byte offset and sign-extends it, since the coordinates in
// the file are signed.
int Word(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                               << 8);
}
// Two words, low word first, unsigned; each is cast back to 16 bits to undo Word's sign extension.
// For example, bytes FF FF 01 00 give 0x0001FFFF.
std::uint32_t DoubleWord(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(Word(bytes, at)) |
         static_cast<std::uint32_t>(static_cast<std::uint16_t>(Word(bytes, at + 2))) << 16;
}

// Walks the bytes as a reader would. An 18-byte header comes first, and its size field, counted in
// 16-bit words, must match the byte count. Then come records, each led by its size in words and
// its function, stepping size × 2 bytes at a time.
TReadMetafile ReadMetafile(const std::string& bytes) {
  TReadMetafile read;
  // Fixed header words the writer must produce, compared as given.
  EXPECT_EQ(Word(bytes, 0), 1);
  EXPECT_EQ(Word(bytes, 2), 9);
  EXPECT_EQ(Word(bytes, 4), 0x0300);
  EXPECT_EQ(DoubleWord(bytes, 6) * 2, bytes.size());
  std::uint32_t largest = 0;
  // Stops at the end record or at the end of the bytes, whichever comes first.
  for (std::size_t at = 18; at < bytes.size() && !read.Ended;) {
    const std::uint32_t size = DoubleWord(bytes, at);
    const int function = static_cast<std::uint16_t>(Word(bytes, at + 4));
    const std::size_t parameters = at + 6;
    EXPECT_GE(size, 3u);
    largest = std::max(largest, size);
    // In the window record the height comes before the width.
    if (function == 0x020C) {
      read.WindowHeight = Word(bytes, parameters);
      read.WindowWidth = Word(bytes, parameters + 2);
    } else if (function == 0x0324) {
      EXPECT_EQ(Word(bytes, parameters), 4);
      const auto point = [&](int i) { return parameters + 2 + 4 * i; };
      read.Bars.push_back(
          {Word(bytes, point(0)), Word(bytes, point(0) + 2), Word(bytes, point(2)), Word(bytes, point(2) + 2)});
      EXPECT_EQ(Word(bytes, point(1)), read.Bars.back().Right);
      EXPECT_EQ(Word(bytes, point(3)), read.Bars.back().Left);
    } else if (function == 0x0521) {
      // Text record: the byte count, the bytes padded to an even length, then y, then x. For
      // example, 5 bytes take 6, so the position starts 8 bytes into the parameters.
      const int count = Word(bytes, parameters);
      const std::size_t after = parameters + 2 + (count + 1) / 2 * 2;
      read.Characters.push_back({bytes.substr(parameters + 2, count), Word(bytes, after + 2), Word(bytes, after)});
    } else if (function == 0) {
      read.Ended = true;
      // The end record must be the last thing in the file.
      EXPECT_EQ(at + size * 2, bytes.size());
    }
    at += size * 2;
  }
  // The header's largest-record field must equal the biggest record size seen, counted in words.
  EXPECT_EQ(DoubleWord(bytes, 12), largest);
  return read;
}

TEST(CodeMetafile, ReadsBackAsTheDrawing) {
  for (const TPictureCase& example : PictureCases) {
    SCOPED_TRACE(example.Value);
    const TCodeDrawing drawing = Drawn(example).Drawing;
    const TReadMetafile read = ReadMetafile(CodeMetafile(drawing));
    EXPECT_TRUE(read.Ended);
    // The window extent carries the drawing's size in units unchanged.
    EXPECT_EQ(read.WindowWidth, drawing.Width);
    EXPECT_EQ(read.WindowHeight, drawing.Height);
    // Bars and characters must come back in the drawing's count and order.
    ASSERT_EQ(read.Bars.size(), drawing.Bars.size());
    for (std::size_t i = 0; i < read.Bars.size(); ++i) {
      EXPECT_EQ(read.Bars[i].Left, drawing.Bars[i].Left);
      EXPECT_EQ(read.Bars[i].Top, drawing.Bars[i].Top);
      EXPECT_EQ(read.Bars[i].Right, drawing.Bars[i].Right);
      EXPECT_EQ(read.Bars[i].Bottom, drawing.Bars[i].Bottom);
    }
    ASSERT_EQ(read.Characters.size(), drawing.Characters.size());
    for (std::size_t i = 0; i < read.Characters.size(); ++i) {
      EXPECT_EQ(read.Characters[i].Text, drawing.Characters[i].Text);
      EXPECT_EQ(read.Characters[i].CentreX, drawing.Characters[i].CentreX);
      EXPECT_EQ(read.Characters[i].Top, drawing.Characters[i].Top);
    }
  }
}

TEST(CodePictureRtf, TheMetafileInHexAtItsSizeInTwips) {
  const TCodeDrawing drawing = Drawn(PictureCases[0]).Drawing;
  const std::string rtf = CodePictureRtf(drawing);
  // The picture size is in hundredths of a millimetre, rounded. The goal size is in twips as Width
  // × 3 / 5, which is exact because widths are multiples of 5.
  const std::string head = "{\\pict\\wmetafile8\\picw" + std::to_string(std::lround(drawing.Width * CodeUnitMm * 100)) +
                           "\\pich" + std::to_string(std::lround(drawing.Height * CodeUnitMm * 100)) + "\\picwgoal" +
                           std::to_string(drawing.Width * 3 / 5) + "\\pichgoal" +
                           std::to_string(drawing.Height * 3 / 5) + "\n";
  ASSERT_EQ(rtf.substr(0, head.size()), head);
  std::string bytes;
  // Decodes the hex body two digits per byte, skipping the line breaks between hex lines, up to
  // the closing brace.
  for (std::size_t at = head.size(); rtf[at] != '}'; ++at) {
    if (rtf[at] == '\n') continue;
    bytes += static_cast<char>(std::stoi(rtf.substr(at, 2), nullptr, 16));
    ++at;
  }
  EXPECT_EQ(bytes, CodeMetafile(drawing));
  EXPECT_EQ(rtf.back(), '}');
}

}  // namespace
