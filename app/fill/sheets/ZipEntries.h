// The entries of a zip archive held in memory, read through minizip without a copy of the archive.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/fill/lists/RecordList.h"

// The largest entry we inflate: a sheet of a few hundred thousand rows is well under it, and a
// zip bomb stops here instead of filling the memory.
inline constexpr std::uint64_t kMaxZipEntryBytes = 512ull << 20;

// The archive's bytes and where minizip reads in them.
struct TZipMemory {
  std::string_view Bytes;
  std::uint64_t Position = 0;
};

class TZipEntries {
 public:
  // Throws TListError («Файл «…»: архив повреждён») when the bytes are not a readable zip.
  TZipEntries(std::string_view bytes, std::string fileName);
  ~TZipEntries();
  TZipEntries(const TZipEntries&) = delete;
  TZipEntries& operator=(const TZipEntries&) = delete;

  bool Has(const std::string& entry);
  // Hands the entry's inflated bytes in chunks to `chunk`, with the share of the entry read so
  // far; throws TListError when the entry is missing, damaged or larger than kMaxZipEntryBytes.
  void Stream(const std::string& entry,
              const std::function<void(std::string_view chunk, double done)>& chunk);
  // At most the first `count` bytes of the entry, inflating no more than those.
  std::string Head(const std::string& entry, std::size_t count);

  const std::string& FileName() const { return FileName_; }

 private:
  [[noreturn]] void Damaged(const std::string& entry) const;
  // Opens the entry as the current one and returns its size as its header gives it.
  std::uint64_t Open(const std::string& entry);

  TZipMemory Memory_;
  std::string FileName_;
  void* Zip_ = nullptr;
};
