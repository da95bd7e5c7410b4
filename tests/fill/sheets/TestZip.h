// Zip archives made in a test, entry by entry, through minizip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TTestZipEntry {
  std::string Name;
  std::string Content;
  // Spaces after the content, written a piece at a time: an entry far bigger than the memory
  // the test may take.
  std::uint64_t TrailingSpaces = 0;
};

// The bytes of a zip holding the entries, deflated, in this order.
std::string MakeZip(const std::vector<TTestZipEntry>& entries);
