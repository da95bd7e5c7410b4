/*
 * Parses a BMP file held in memory into a TPicture with rows top to bottom. It checks the "BM"
 * signature and the info header, and accepts only 32 bits a pixel. The data must be uncompressed,
 * or bit fields whose masks match the byte order the rows are copied in. It then bounds the size
 * and checks that the pixel data fits in the buffer. Only then does it copy the rows, reversing
 * their order when the height is positive. Every rejection throws EBmpError before the pixel
 * buffer is allocated.
 */
#include "Bmp.h"

#include <cstring>
#include <limits>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionBitFields = 3;

std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

TPicture LoadBmp(const std::uint8_t* data, std::size_t size) {
  // Requiring 14 + 40 bytes up front keeps the reads at data + 10 and info + 4 through info + 16
  // inside the buffer, before infoSize itself is checked.
  if (size < FileHeaderSize + 40 || data[0] != 'B' || data[1] != 'M') throw EBmpError("Not a bitmap file");
  const std::uint32_t pixelOffset = U32(data + 10);
  const std::uint8_t* info = data + FileHeaderSize;
  const std::uint32_t infoSize = U32(info);
  const std::int32_t width = std::int32_t(U32(info + 4));
  const std::int32_t height = std::int32_t(U32(info + 8));
  const std::uint16_t bitsPerPixel = U16(info + 14);
  const std::uint32_t compression = U32(info + 16);
  if (infoSize < 40 || FileHeaderSize + infoSize > size) throw EBmpError("Bitmap header truncated");
  if (bitsPerPixel != 32) throw EBmpError("Only 32-bit bitmaps are supported");
  if (compression == CompressionBitFields) {
    // The masks follow a 40-byte header, or sit inside a larger one.
    if (FileHeaderSize + 40 + 16 > size) throw EBmpError("Bitmap header truncated");
    const std::uint8_t* masks = info + 40;
    // When infoSize is below 56 the alpha mask field is not read; when the header is larger, the
    // alpha mask must also match.
    const bool standard = U32(masks) == 0x00FF0000 && U32(masks + 4) == 0x0000FF00 &&
                          U32(masks + 8) == 0x000000FF && (infoSize < 56 || U32(masks + 12) == 0xFF000000);
    if (!standard) throw EBmpError("Unsupported bitmap channel layout");
  } else if (compression != CompressionNone) {
    throw EBmpError("Compressed bitmaps are not supported");
  }
  // INT32_MIN is rejected on its own because negating it below would overflow. The 65535 caps keep
  // rowBytes * rows within range.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min() || width > 65535 ||
      height > 65535 || height < -65535)
    throw EBmpError("Bad bitmap size");

  const int rows = height < 0 ? -height : height;
  const std::size_t rowBytes = std::size_t(width) * 4;
  // Dividing instead of multiplying rowBytes by rows cannot overflow, and rowBytes is nonzero
  // since width is at least 1. For example, width 100 gives 400 bytes a row with no padding, so 3
  // rows need 1200 bytes after pixelOffset.
  if (pixelOffset > size || (size - pixelOffset) / rowBytes < std::size_t(rows)) throw EBmpError("Bitmap data truncated");

  TPicture picture{width, rows, std::vector<std::uint8_t>(rowBytes * rows)};
  for (int y = 0; y < rows; ++y) {
    // Positive heights store the bottom row first.
    const int stored = height > 0 ? rows - 1 - y : y;
    std::memcpy(picture.Pixels.data() + rowBytes * y, data + pixelOffset + rowBytes * stored, rowBytes);
  }
  return picture;
}
