// Smooth scaling: an unchanged size copies, a flat colour stays flat, a step becomes a ramp.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/Resample.h"

namespace {

TEST(ResampleTest, SameSizeCopiesExactly) {
  std::vector<std::uint8_t> source(5 * 3 * 4);
  for (std::size_t i = 0; i < source.size(); ++i) source[i] = std::uint8_t(i * 37 + 11);
  std::vector<std::uint8_t> target(source.size());
  // 5 pixels of 4 bytes make a stride of exactly 20, so there is no padding, and the target must
  // equal the source byte for byte.
  ResamplePixels(source.data(), 5, 3, 20, target.data(), 5, 3, 20, 4);
  EXPECT_EQ(target, source);
}

TEST(ResampleTest, FlatColoursStayFlatAtEveryScale) {
  const std::uint8_t colour[3] = {3, 80, 160};
  std::vector<std::uint8_t> source;
  for (int i = 0; i < 7 * 4; ++i) source.insert(source.end(), colour, colour + 3);
  for (const int width : {7, 9, 11, 14, 4}) {
    // 0xEE in the target shows any byte the resample leaves unwritten; the widths cover stretching
    // up and shrinking to 4.
    std::vector<std::uint8_t> target(std::size_t(width) * 3 * 6, 0xEE);
    ResamplePixels(source.data(), 7, 4, 21, target.data(), width, 6, width * 3, 3);
    for (std::size_t i = 0; i < target.size(); ++i) ASSERT_EQ(target[i], colour[i % 3]) << width << " wide, byte " << i;
  }
}

TEST(ResampleTest, AnEdgeIsInterpolatedBetweenPixelCentres) {
  const std::uint8_t source[2] = {0, 255};
  std::uint8_t target[4] = {};
  ResamplePixels(source, 2, 1, 2, target, 4, 1, 4, 1);
  // The middle values sit a quarter and three quarters of the way from 0 to 255; the end pixels
  // stay at the source values.
  EXPECT_EQ(std::vector<std::uint8_t>(target, target + 4), (std::vector<std::uint8_t>{0, 64, 191, 255}));
  // Upwards: one and a half times, as at 144 dots per inch.
  const std::uint8_t column[4] = {0, 0, 200, 200};
  std::uint8_t tall[6] = {};
  // A single column of one-byte pixels, so both strides are 1.
  ResamplePixels(column, 1, 4, 1, tall, 1, 6, 1, 1);
  EXPECT_EQ(std::vector<std::uint8_t>(tall, tall + 6), (std::vector<std::uint8_t>{0, 0, 33, 166, 200, 200}));
}

}  // namespace
