// Reading the 32-bit bitmap files the pictures with transparency are stored in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "Picture.h"

class EBmpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Uncompressed 32 bits a pixel, blue-green-red-alpha channel layout, rows stored either way up;
// anything else, or a file too short for what its header says, throws EBmpError.
TPicture LoadBmp(const std::uint8_t* data, std::size_t size);
