/*
 * Bilinear resampling. Taps computes, once per axis and call, each target pixel's two neighbouring
 * source pixels and the weight of the second in 1/256. ResamplePixels then blends the four
 * neighbours of every target pixel, channel by channel, with a row weight and a column weight.
 * This leaves the inner loop with only integer multiplies, an add and a shift.
 */
#include "Resample.h"

#include <algorithm>
#include <vector>

namespace {

// Where each target pixel's centre falls between two source pixels: the first one and the
// weight of the second, in 1/256.
struct TTap {
  int First;
  int Second;
  int Weight;
};

std::vector<TTap> Taps(int sourceSize, int targetSize) {
  std::vector<TTap> taps(static_cast<std::size_t>(targetSize));
  for (int i = 0; i < targetSize; ++i) {
    // Centre i + 1/2 of the target lies at (i + 1/2) * source / target - 1/2 in source pixels;
    // in 1/256 steps: ((2i + 1) * source * 256 / target - 256) / 2.
    const long long position = ((2LL * i + 1) * sourceSize * 256 / targetSize - 256) / 2;
    // When enlarging, the first centres fall before pixel 0 and the last after the final pixel.
    // Clamping plus the min on Second makes both ends repeat the border pixel and keeps every
    // index in range.
    const long long clamped = std::clamp<long long>(position, 0, (sourceSize - 1) * 256LL);
    const int first = static_cast<int>(clamped / 256);
    taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1), static_cast<int>(clamped % 256)};
  }
  return taps;
}

}  // namespace

void ResamplePixels(const std::uint8_t* source, int sourceWidth, int sourceHeight, int sourceStride,
                    std::uint8_t* target, int targetWidth, int targetHeight, int targetStride, int channels) {
  if (sourceWidth <= 0 || sourceHeight <= 0 || targetWidth <= 0 || targetHeight <= 0) return;
  const std::vector<TTap> columns = Taps(sourceWidth, targetWidth);
  const std::vector<TTap> rows = Taps(sourceHeight, targetHeight);
  for (int y = 0; y < targetHeight; ++y) {
    const TTap& row = rows[static_cast<std::size_t>(y)];
    const std::uint8_t* upper = source + static_cast<std::ptrdiff_t>(row.First) * sourceStride;
    const std::uint8_t* lower = source + static_cast<std::ptrdiff_t>(row.Second) * sourceStride;
    std::uint8_t* out = target + static_cast<std::ptrdiff_t>(y) * targetStride;
    for (int x = 0; x < targetWidth; ++x) {
      const TTap& column = columns[static_cast<std::size_t>(x)];
      const int left = column.First * channels;
      const int right = column.Second * channels;
      for (int c = 0; c < channels; ++c) {
        const int top = upper[left + c] * (256 - column.Weight) + upper[right + c] * column.Weight;
        const int bottom = lower[left + c] * (256 - column.Weight) + lower[right + c] * column.Weight;
        // The four weights sum to 65536, so adding 32768 before shifting by 16 rounds to nearest.
        // The largest sum, 255 * 65536 + 32768, fits in an int.
        out[x * channels + c] = static_cast<std::uint8_t>((top * (256 - row.Weight) + bottom * row.Weight + 32768) >> 16);
      }
    }
  }
}
