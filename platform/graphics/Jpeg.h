// JPEG decoding into a 24-bit bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "Bitmap.h"

class EJpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replaces `target` with the decoded picture; a corrupt or truncated stream throws EJpegError.
void LoadJpeg(const std::uint8_t* data, std::size_t size, TBitmap& target);
