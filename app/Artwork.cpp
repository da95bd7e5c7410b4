#include "Artwork.h"

#include <cstddef>

extern const std::uint8_t LogoJpegBytes[];
extern const std::size_t LogoJpegBytesSize;
extern const std::uint8_t ButtonBmpBytes[];
extern const std::size_t ButtonBmpBytesSize;
extern const std::uint8_t IconBmpBytes[];
extern const std::size_t IconBmpBytesSize;

std::span<const std::uint8_t> LogoJpeg() { return {LogoJpegBytes, LogoJpegBytesSize}; }
std::span<const std::uint8_t> ButtonBmp() { return {ButtonBmpBytes, ButtonBmpBytesSize}; }
std::span<const std::uint8_t> IconBmp() { return {IconBmpBytes, IconBmpBytesSize}; }
