/*
 * Turns a symbol and its layout into filled rectangles and centred strings measured in quarter
 * dots, then into a Windows metafile inside an RTF picture. CodeDrawingOf fixes the module and the
 * left quiet zone, hands the symbol to DrawLinear or DrawQr, and rounds the size up to whole
 * twips. CodeMetafile writes the records first, because the header in front needs the body's
 * length and its largest record.
 */
#include "app/fill/codes/CodePicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A unit is 1/2400 inch and a twip 1/1440 inch, so 5 units are 5/2400 = 3/1440 inch.
constexpr int UnitsPerTwipStep = 5;  // 5 units are 3 twips

int UnitsOf(double mm) { return static_cast<int>(std::lround(mm / CodeUnitMm)); }
// Rounds up to a multiple of 5 units: 1234 becomes 1235, and 1235 stays.
int WholeTwips(int units) { return (units + UnitsPerTwipStep - 1) / UnitsPerTwipStep * UnitsPerTwipStep; }

// EAN-13's guard bars: the modules where its start, centre and end patterns lie.
bool EanGuard(int module) { return module < 3 || (module >= 45 && module < 50) || module >= 92; }

// Bars are the even runs, placed at `at`, the module where each run starts, which the loop's step
// adds up. A bar starting on a guard module reaches 5 modules lower, never past the code's height.
void DrawLinear(const TSymbol& symbol, const TCodeLayout& layout, int module, int quietLeft, TCodeDrawing& drawing) {
  const bool ean = symbol.Symbology == TSymbology::Ean13;
  const int barBottom = UnitsOf(layout.BarHeightMm);
  const int guardBottom = std::min(barBottom + 5 * module, UnitsOf(layout.HeightMm));
  int at = 0;
  for (std::size_t run = 0; run < symbol.Runs.size(); at += symbol.Runs[run++]) {
    if (run % 2 != 0) continue;
    const int left = quietLeft + at * module;
    drawing.Bars.push_back({left, 0, left + symbol.Runs[run] * module, ean && EanGuard(at) ? guardBottom : barBottom});
  }
  const int band = UnitsOf(layout.HumanTextHeightMm);
  drawing.CharacterHeight = band;  // digits about three quarters of the band
  const int top = barBottom + band / 10;
  const std::string& text = symbol.HumanText;
  if (ean && text.size() == 13) {
    // The first digit in the left quiet zone, six under each half between the guards.
    drawing.Characters.push_back({text.substr(0, 1), quietLeft - 5 * module, top});
    for (int i = 1; i < 13; ++i) {
      // Each digit covers 7 modules and is centred on them: with a module of 32 and a quiet zone
      // of 352, digit 7 starts at module 50 and is centred at 352 + 1600 + 112 = 2064.
      const int start = i <= 6 ? 3 + 7 * (i - 1) : 50 + 7 * (i - 7);
      drawing.Characters.push_back({text.substr(i, 1), quietLeft + start * module + 7 * module / 2, top});
    }
  } else if (!text.empty()) {
    drawing.Characters.push_back({text, quietLeft + symbol.Width() * module / 2, top});
  }
}

// Each row's neighbouring dark modules become one bar one module high: row 2, columns 4 to 6,
// module 48 and quiet zone 192 give 384, 288, 528, 336.
void DrawQr(const TSymbol& symbol, int module, int quiet, TCodeDrawing& drawing) {
  for (int row = 0; row < symbol.Size; ++row)
    for (int column = 0; column < symbol.Size;) {
      if (!symbol.DarkAt(row, column)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < symbol.Size && symbol.DarkAt(row, column)) ++column;
      drawing.Bars.push_back(
          {quiet + start * module, quiet + row * module, quiet + column * module, quiet + (row + 1) * module});
    }
}

// A metafile is little-endian 16-bit words; a record is its size in words, its function and its
// parameters.
class TMetafileWriter {
 public:
  void Record(std::uint16_t function, std::initializer_list<int> words) {
    Start(function, words.size());
    for (int word : words) Word(word);
  }
  // The size counts the three words of size and function too, low half first; the largest size is
  // kept for the file's header.
  void Start(std::uint16_t function, std::size_t words) {
    const std::uint32_t size = static_cast<std::uint32_t>(3 + words);
    LargestRecord = std::max(LargestRecord, size);
    Word(static_cast<int>(size & 0xFFFF));
    Word(static_cast<int>(size >> 16));
    Word(function);
  }
  void Word(int word) {
    Bytes += static_cast<char>(word & 0xFF);
    Bytes += static_cast<char>((word >> 8) & 0xFF);
  }
  std::string Bytes;
  std::uint32_t LargestRecord = 0;
};

constexpr std::uint16_t SetBkMode = 0x0102, SetMapMode = 0x0103, SetPolyFillMode = 0x0106, SelectObject = 0x012D,
                        SetTextAlign = 0x012E, SetTextColor = 0x0209, SetWindowOrg = 0x020B, SetWindowExt = 0x020C,
                        CreatePenIndirect = 0x02FA, CreateFontIndirect = 0x02FB, CreateBrushIndirect = 0x02FC,
                        Polygon = 0x0324, TextOut = 0x0521, EndOfFile = 0x0000;
constexpr int Anisotropic = 8, Transparent = 1, Winding = 2, NullPen = 5, SolidBrush = 0, CentreTop = 6;
constexpr int Objects = 3;

}  // namespace

TCodeDrawing CodeDrawingOf(const TSymbol& symbol, const TCodeLayout& layout) {
  TCodeDrawing drawing;
  // Whole dots make 4 units each, so 8 dots are 32; otherwise the millimetres are rounded to
  // units, never below 1.
  const int module =
      layout.ModuleDots > 0 ? layout.ModuleDots * CodeUnitsPerDot : std::max(1, UnitsOf(layout.ModuleMm));
  // The left quiet zone is rounded to whole modules at this module, so the symbol starts on the
  // same grid as its bars.
  const int quietLeft = static_cast<int>(std::lround(layout.QuietLeftMm / layout.ModuleMm)) * module;
  if (symbol.Symbology == TSymbology::Qr) {
    DrawQr(symbol, module, quietLeft, drawing);
    // Square, with the left quiet zone on every side: 25 modules of 48 plus 192 each side is 1584,
    // widened to 1585.
    drawing.Width = drawing.Height = WholeTwips(2 * quietLeft + symbol.Size * module);
  } else {
    DrawLinear(symbol, layout, module, quietLeft, drawing);
    const int quietRight = UnitsOf(layout.WidthMm - layout.QuietLeftMm - symbol.Width() * layout.ModuleMm);
    drawing.Width = WholeTwips(quietLeft + symbol.Width() * module + std::max(0, quietRight));
    drawing.Height = WholeTwips(UnitsOf(layout.HeightMm));
  }
  return drawing;
}

std::string CodeMetafile(const TCodeDrawing& drawing) {
  TMetafileWriter body;
  body.Record(SetMapMode, {Anisotropic});
  body.Record(SetWindowOrg, {0, 0});
  // The extent is written height first, the order this record keeps its parameters.
  body.Record(SetWindowExt, {drawing.Height, drawing.Width});
  body.Record(SetBkMode, {Transparent});
  body.Record(SetPolyFillMode, {Winding});
  body.Record(CreateBrushIndirect, {SolidBrush, 0, 0, 0});  // black
  // Objects take table slots in the order they are created: the brush 0, the pen 1 and the font 2,
  // which is why the header asks for 3.
  body.Record(SelectObject, {0});
  body.Record(CreatePenIndirect, {NullPen, 0, 0, 0, 0});
  body.Record(SelectObject, {1});
  for (const TCodeBar& bar : drawing.Bars)
    body.Record(Polygon, {4, bar.Left, bar.Top, bar.Right, bar.Top, bar.Right, bar.Bottom, bar.Left, bar.Bottom});
  if (!drawing.Characters.empty()) {
    const std::string face = "Arial";
    // Nine words of font fields and the face's 32 bytes, which are 16 words.
    body.Start(CreateFontIndirect, 9 + 16);
    // Height as the em (negative), width, escapement, orientation, weight; italic and underline,
    // strike-out and character set, precisions, quality and pitch; the face in 32 bytes.
    for (int word : {-drawing.CharacterHeight, 0, 0, 0, 400, 0, 0, 0, 0x2200}) body.Word(word);
    std::string name = face;
    name.resize(32, '\0');
    body.Bytes += name;
    body.Record(SelectObject, {2});
    body.Record(SetTextColor, {0, 0});
    body.Record(SetTextAlign, {CentreTop});
    for (const TCodeCharacters& characters : drawing.Characters) {
      std::string text = characters.Text;
      const int count = static_cast<int>(text.size());
      // An odd string gets a NUL so the record stays whole words, while the count keeps its true
      // length.
      if (text.size() % 2) text += '\0';
      body.Start(TextOut, 1 + text.size() / 2 + 2);
      body.Word(count);
      body.Bytes += text;
      // The point is written y first; with centre-top alignment it is the text's top and its
      // centre across.
      body.Word(characters.Top);
      body.Word(characters.CentreX);
    }
  }
  body.Record(EndOfFile, {});

  TMetafileWriter file;
  const std::uint32_t words = static_cast<std::uint32_t>(9 + body.Bytes.size() / 2);
  for (int word : {1, 9, 0x0300, static_cast<int>(words & 0xFFFF), static_cast<int>(words >> 16), Objects,
                   static_cast<int>(body.LargestRecord & 0xFFFF), static_cast<int>(body.LargestRecord >> 16), 0})
    file.Word(word);
  return file.Bytes + body.Bytes;
}

// Truncates, but drawing sizes are multiples of 5 units, so it is exact there: 1585 units are 951
// twips.
int CodeTwips(int units) { return units * 3 / UnitsPerTwipStep; }

std::string CodePictureRtf(const TCodeDrawing& drawing) {
  static const char digits[] = "0123456789abcdef";
  const std::string metafile = CodeMetafile(drawing);
  const auto hundredthsMm = [](int units) { return std::to_string(std::lround(units * CodeUnitMm * 100)); };
  std::string rtf = "{\\pict\\wmetafile8\\picw" + hundredthsMm(drawing.Width) + "\\pich" +
                    hundredthsMm(drawing.Height) + "\\picwgoal" + std::to_string(CodeTwips(drawing.Width)) +
                    "\\pichgoal" + std::to_string(CodeTwips(drawing.Height)) + "\n";
  for (std::size_t i = 0; i < metafile.size(); ++i) {
    const auto byte = static_cast<unsigned char>(metafile[i]);
    rtf += digits[byte >> 4];
    rtf += digits[byte & 15];
    if (i % 64 == 63) rtf += '\n';
  }
  return rtf + "}";
}
