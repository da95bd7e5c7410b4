// Symbols made by Zint, drawn at a few pixels per module with their quiet zones, read back by ZXing.
#include "app/fill/codes/CodeValue.h"
#include "app/fill/codes/ZintSymbolMaker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Each module is drawn as 4 × 4 pixels. A QR gets 11 quiet modules on every side, and a linear
// code gets them on the left and right only, with its bars running the full 120-pixel height.
constexpr int PixelsPerModule = 4;
constexpr int QuietModules = 11;
constexpr int LinearHeightPixels = 120;

// Rows of 0 (black) and 255 (white) pixels, as a binary PGM.
void WritePgm(const std::filesystem::path& path, int width, int height, const std::vector<bool>& dark) {
  std::ofstream file(path, std::ios::binary);
  file << "P5\n" << width << ' ' << height << "\n255\n";
  for (bool pixel : dark) file.put(pixel ? static_cast<char>(0) : static_cast<char>(255));
}

// Returns the pixels row by row, true for dark, and passes the picture's size out through width
// and height.
std::vector<bool> Drawn(const TSymbol& symbol, int& width, int& height) {
  const int modules = symbol.Width() + 2 * QuietModules;
  width = modules * PixelsPerModule;
  const bool qr = symbol.Symbology == TSymbology::Qr;
  height = qr ? width : LinearHeightPixels;
  std::vector<bool> pixels(static_cast<std::size_t>(width) * height, false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int column = x / PixelsPerModule - QuietModules;
      // Linear codes use row 0 for every y, so each bar spans the whole height of the picture.
      const int row = qr ? y / PixelsPerModule - QuietModules : 0;
      bool dark = false;
      if (column >= 0 && column < symbol.Width() && row >= 0 && (!qr || row < symbol.Size)) {
        if (qr) {
          dark = symbol.DarkAt(row, column);
        } else {
          // Walks the runs to find the one that holds this column; even-indexed runs are bars.
          int start = 0;
          for (std::size_t run = 0; run < symbol.Runs.size(); start += symbol.Runs[run++])
            if (column < start + symbol.Runs[run]) {
              dark = run % 2 == 0;
              break;
            }
        }
      }
      pixels[static_cast<std::size_t>(y) * width + x] = dark;
    }
  return pixels;
}

// Runs the reader named by the ZXING_READER build macro through the shell, asking for one format
// and the raw bytes. A failure is returned as a parenthesised message rather than thrown, so the
// EXPECT_EQ below prints it next to the expected value.
std::string ReadBack(const std::filesystem::path& picture, const char* format) {
  const std::string command =
      std::string("'") + ZXING_READER + "' -format " + format + " -bytes '" + picture.string() + "'";
  FILE* reader = popen(command.c_str(), "r");
  if (!reader) return "(cannot start " + command + ")";
  std::string text;
  char buffer[4096];
  // Reads all of the reader's output before closing, then takes its exit status from pclose.
  for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, reader)) > 0;) text.append(buffer, read);
  const int status = pclose(reader);
  return status == 0 ? text : "(" + command + " failed: " + text + ")";
}

// A folder in the temp directory named with the process id, created on construction and removed
// with all its contents on destruction, so runs in separate processes do not share pictures.
struct TScratchFolder {
  std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("tavrelo-codes-" + std::to_string(::getpid()));
  TScratchFolder() { std::filesystem::create_directories(Path); }
  ~TScratchFolder() { std::filesystem::remove_all(Path); }
};

struct TScanCase {
  TSymbology Symbology;
  const char* Value;
  const char* Format;
};

TEST(SymbolScan, EveryCodeReadsBackToItsValue) {
  const TScanCase cases[] = {
      {TSymbology::Ean13, "460700123456", "EAN-13"},
      {TSymbology::Ean13, "4006381333931", "EAN-13"},
      {TSymbology::Code128, "ABC-123/x y~", "Code128"},
      {TSymbology::Code128, "0123456789012", "Code128"},
      {TSymbology::Qr, "https://example.org/item?id=5", "QRCode"},
      {TSymbology::Qr, "Иванов И. И., г. Москва, ул. Тверская, д. 1", "QRCode"},
  };
  const TScratchFolder scratch;
  const std::filesystem::path& folder = scratch.Path;
  const TZintSymbolMaker maker;
  int index = 0;
  for (const TScanCase& example : cases) {
    SCOPED_TRACE(example.Value);
    const TCodeValue value = CheckCodeValue(example.Symbology, example.Value, 1);
    ASSERT_TRUE(value.Valid()) << value.Error;
    const TSymbol symbol = maker.Make(example.Symbology, value.Value);
    int width = 0;
    int height = 0;
    const std::vector<bool> pixels = Drawn(symbol, width, height);
    const std::filesystem::path picture = folder / ("code" + std::to_string(index++) + ".pgm");
    WritePgm(picture, width, height, pixels);
    // The read-back must equal the checked value, so a 12-digit EAN is expected back with its
    // check digit.
    EXPECT_EQ(ReadBack(picture, example.Format), value.Value);
  }
}

} // namespace
