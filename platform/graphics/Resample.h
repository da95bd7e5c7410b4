// Smooth scaling of pixel rows for screens denser than the pictures were drawn for.
#pragma once

#include <cstdint>

// Scales `source` (rows of `channels` bytes a pixel, `sourceStride` bytes apart) onto all of
// `target` by bilinear interpolation between pixel centres; the border pixels extend outwards.
// Interpolates each byte on its own, so pixels with alpha must be premultiplied.
void ResamplePixels(const std::uint8_t* source, int sourceWidth, int sourceHeight, int sourceStride,
                    std::uint8_t* target, int targetWidth, int targetHeight, int targetStride, int channels);
