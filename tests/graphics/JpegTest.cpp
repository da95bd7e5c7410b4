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
}

TEST(Jpeg, BrokenPicturesThrowAndLeaveTheProcessAlive) {
  const std::vector<std::uint8_t> logo = Logo();
  const std::vector<std::uint8_t> cases[] = {
      {logo.begin(), logo.begin() + logo.size() / 2},  // truncated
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
