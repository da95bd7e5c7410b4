// Just enough of the compound file format to reach the first bytes of the WordDocument stream.
#include "tools/WordTemplateFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 8> CompoundFileSignature{0xD0, 0xCF, 0x11, 0xE0,
                                                            0xA1, 0xB1, 0x1A, 0xE1};
// Files shorter than the header are rejected before any field is read.
constexpr std::size_t HeaderSize = 512;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t MaxRegularSector = 0xFFFFFFFA;
// The header lists up to 109 allocation-table sectors starting at offset 0x4C: 0x4C + 109 × 4 =
// 512, the header's end.
constexpr std::size_t HeaderFatSectors = 109;
constexpr std::size_t DirectoryEntrySize = 128;
constexpr std::uint8_t StreamEntry = 2, RootEntry = 5;
constexpr std::uint16_t WordFileIdent = 0xA5EC;
// Reading FibFlagsOffset + 2 = 12 bytes covers the identifier at 0 and this flags word.
constexpr std::size_t FibFlagsOffset = 0x0A;  // bit 0 marks a template

class TCompoundFile {
 public:
  // An unreadable header or allocation table leaves the file with no streams.
  explicit TCompoundFile(std::vector<std::uint8_t> bytes) : FBytes(std::move(bytes)) {
    // Sector size is 2 to this power: 9 gives 512-byte sectors and 12 gives 4096.
    const unsigned sectorShift = U16(0x1E);
    FMiniShift = U16(0x20);
    // Rejects sector sizes outside 128 to 65536 bytes and mini sectors that are not smaller than
    // sectors. FFat then stays empty, so no sector chain can be followed.
    if (sectorShift < 7 || sectorShift > 16 || FMiniShift >= sectorShift) return;
    FSectorSize = std::size_t{1} << sectorShift;
    // Files that need extra allocation-table index sectors are far larger than any template.
    const std::uint32_t fatSectors = U32(0x2C);
    if (fatSectors > HeaderFatSectors) return;
    for (std::uint32_t i = 0; i < fatSectors; ++i) {
      const std::uint32_t sector = U32(0x4C + 4 * i);
      if (!InFile(sector, FSectorSize)) return;
      // Each table sector holds one 4-byte next-sector entry per 4 bytes: 128 entries for 512-byte
      // sectors.
      for (std::size_t entry = 0; entry < FSectorSize; entry += 4)
        FFat.push_back(U32(SectorOffset(sector) + entry));
    }
  }

  // The first `length` bytes of the named stream, when it exists and is that long.
  std::optional<std::vector<std::uint8_t>> StreamPrefix(const std::u16string& name,
                                                        std::size_t length) const {
    const auto directory = Chain(U32(0x30));
    if (!directory) return std::nullopt;
    std::optional<std::uint32_t> rootStart;
    for (std::uint32_t sector : *directory) {
      for (std::size_t at = SectorOffset(sector); at < SectorOffset(sector) + FSectorSize;
           at += DirectoryEntrySize) {
        // The type byte is at 0x42. The root entry's start sector is where the mini stream begins,
        // and it is known only if the root comes before the wanted entry in this scan.
        const std::uint8_t type = FBytes[at + 0x42];
        if (type == RootEntry) rootStart = U32(at + 0x74);
        if (type != StreamEntry || EntryName(at) != name) continue;
        // The start sector is at 0x74 and the low 32 bits of the size are at 0x78.
        const std::uint32_t start = U32(at + 0x74), size = U32(at + 0x78);
        if (size < length) return std::nullopt;
        const std::optional<std::size_t> offset = StreamStart(start, size, rootStart, length);
        // Rechecked against the file's end, since a prefix in the mini stream may run past the
        // sector it starts in.
        if (!offset || *offset + length > FBytes.size()) return std::nullopt;
        return std::vector<std::uint8_t>(FBytes.begin() + *offset, FBytes.begin() + *offset + length);
      }
    }
    return std::nullopt;
  }

 private:
  std::uint16_t U16(std::size_t at) const {
    // Little-endian. Reads past the end yield 0, so a short or damaged header gives zero fields
    // instead of out-of-range access.
    return at + 2 <= FBytes.size() ? static_cast<std::uint16_t>(FBytes[at] | FBytes[at + 1] << 8) : 0;
  }
  std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
  }
  // The header fills sector-sized room at the start, so sector n begins at (n + 1) sectors.
  std::size_t SectorOffset(std::uint32_t sector) const {
    // Sector 0 starts at 512 with 512-byte sectors and at 4096 with 4096-byte ones.
    return (std::size_t{sector} + 1) * FSectorSize;
  }
  bool InFile(std::uint32_t sector, std::size_t length) const {
    return sector <= MaxRegularSector && SectorOffset(sector) + length <= FBytes.size();
  }

  std::u16string EntryName(std::size_t at) const {
    // The name length at 0x40 counts bytes including the terminating null and is capped at 64. The
    // loop stops before that null: 26 bytes give the 12 characters of WordDocument.
    const std::size_t bytes = std::min<std::size_t>(U16(at + 0x40), 64);
    std::u16string name;
    for (std::size_t i = 0; i + 2 < bytes; i += 2) name += static_cast<char16_t>(U16(at + i));
    return name;
  }

  // Sectors of a chain, each wholly inside the file; nothing for a broken or cyclic chain.
  std::optional<std::vector<std::uint32_t>> Chain(std::uint32_t start) const {
    std::vector<std::uint32_t> sectors;
    for (std::uint32_t sector = start; sector != EndOfChain; sector = FFat[sector]) {
      // A chain can hold no more sectors than the table has entries, so a cycle ends here instead
      // of looping forever.
      if (sector >= FFat.size() || !InFile(sector, FSectorSize) || sectors.size() >= FFat.size())
        return std::nullopt;
      sectors.push_back(sector);
    }
    return sectors;
  }

  // Streams below the cutoff size live in mini sectors inside the root entry's stream.
  std::optional<std::size_t> StreamStart(std::uint32_t start, std::uint32_t size,
                                         std::optional<std::uint32_t> rootStart,
                                         std::size_t length) const {
    // The cutoff size sits at 0x38. At or above it, the stream starts at a regular sector and the
    // prefix is read from there contiguously.
    if (size >= U32(0x38)) return InFile(start, length) ? std::optional(SectorOffset(start)) : std::nullopt;
    // A prefix in the mini stream must fit in one mini sector, which is 64 bytes when the shift is
    // 6.
    if (!rootStart || length > (std::size_t{1} << FMiniShift)) return std::nullopt;
    // For example, mini sector 3 with shift 6 is byte 192 of the mini stream.
    return MiniStreamOffset(*rootStart, std::size_t{start} << FMiniShift);
  }

  std::optional<std::size_t> MiniStreamOffset(std::uint32_t rootStart, std::size_t offset) const {
    const auto sectors = Chain(rootStart);
    // Byte 192 with 512-byte sectors lies in chain sector 0, 192 bytes past its start.
    const std::size_t index = offset / FSectorSize;
    if (!sectors || index >= sectors->size()) return std::nullopt;
    return SectorOffset((*sectors)[index]) + offset % FSectorSize;
  }

  std::vector<std::uint8_t> FBytes;
  std::size_t FSectorSize = 0;
  unsigned FMiniShift = 0;
  std::vector<std::uint32_t> FFat;
};

}  // namespace

TWordTemplateCheck CheckWordTemplate(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {TWordTemplateStatus::Missing, path.string() + " cannot be opened"};
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};

  if (bytes.size() < HeaderSize ||
      !std::equal(CompoundFileSignature.begin(), CompoundFileSignature.end(), bytes.begin()))
    return {TWordTemplateStatus::NotCompoundFile, path.string() + " has no compound-file signature"};

  // The bytes move into the parser. Only the 12-byte prefix of WordDocument is needed.
  const auto fib = TCompoundFile(std::move(bytes)).StreamPrefix(u"WordDocument", FibFlagsOffset + 2);
  if (!fib || ((*fib)[0] | (*fib)[1] << 8) != WordFileIdent)
    return {TWordTemplateStatus::NoWordDocument, path.string() + " holds no Word document"};
  if (((*fib)[FibFlagsOffset] & 1) == 0)
    return {TWordTemplateStatus::NotTemplate, path.string() + " is a document, not a template"};
  return {TWordTemplateStatus::Template, {}};
}
