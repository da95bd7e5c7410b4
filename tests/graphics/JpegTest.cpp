// Decoding the logo with libjpeg: a good picture, and broken ones that must throw, not exit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/graphics/Jpeg.h"

namespace {

std::vector<std::uint8_t> Logo() {
  std::ifstream file(TAVRELO_LOGO, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// FNV-1a over every row's pixels, the row padding left out.
std::uint64_t PixelChecksum(const TBitmap& bitmap) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* row = bitmap.ScanLine(y);
    for (int i = 0; i < bitmap.Width() * 3; ++i) hash = (hash ^ row[i]) * 0x100000001B3u;
  }
  return hash;
}

// The logo as the Linux build decodes it. The Windows build's libjpeg is built from the same Debian
// source package, so it must give these very pixels. Plain C, SSE2 and AVX2 decoding all give them.
constexpr std::uint64_t LogoChecksum = 0xE46D729DDCCA60D2;

TEST(Jpeg, DecodesTheLogoIntoBlueGreenRedRows) {
  const std::vector<std::uint8_t> bytes = Logo();
  TBitmap bitmap;
  LoadJpeg(bytes.data(), bytes.size(), bitmap);
  ASSERT_EQ(200, bitmap.Width());
  ASSERT_EQ(67, bitmap.Height());
  // The top-left corner is the band's yellow, RGB(252, 237, 34): blue first in memory.
  const std::uint8_t* pixel = bitmap.ScanLine(0);
  EXPECT_NEAR(34, pixel[0], 12);
  EXPECT_NEAR(237, pixel[1], 12);
  EXPECT_NEAR(252, pixel[2], 12);
  EXPECT_EQ(LogoChecksum, PixelChecksum(bitmap)) << std::hex << std::showbase << PixelChecksum(bitmap);
}

// The logo with a run of its compressed data overwritten: a stream that still decodes to a picture
// of the right size, with damage the library reports only as a warning.
std::vector<std::uint8_t> Corrupted(std::vector<std::uint8_t> bytes) {
  std::fill(bytes.begin() + bytes.size() * 3 / 4, bytes.begin() + bytes.size() * 3 / 4 + 8, 0x5A);
  return bytes;
}

TEST(Jpeg, BrokenPicturesThrowAndLeaveTheProcessAlive) {
  const std::vector<std::uint8_t> logo = Logo();
  const std::vector<std::uint8_t> cases[] = {
      {logo.begin(), logo.begin() + logo.size() / 2},  // truncated
      Corrupted(logo),
      {logo.begin(), logo.begin() + 20},                // header only
      {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'},
      {},
  };
  for (const auto& bytes : cases) {
    TBitmap bitmap;
    EXPECT_THROW(LoadJpeg(bytes.data(), bytes.size(), bitmap), EJpegError) << bytes.size() << " bytes";
  }
}

}  // namespace
