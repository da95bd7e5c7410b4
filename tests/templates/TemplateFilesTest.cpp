// The committed label templates: one Word 97-2003 template per catalogue code, and the check
// that tells a template from a missing file, another file or a plain Word document.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "tools/WordTemplateFile.h"

namespace {

// The source directory comes from a macro set at build time, and the committed templates sit in
// its Shablons folder.
const std::filesystem::path TemplateDir = std::filesystem::path(TAVRELO_SOURCE_DIR) / "Shablons";

// Writes little-endian, low byte first. For example, 0x1234 becomes 0x34, 0x12. Put32 writes its
// low half before its high half the same way.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  bytes[at] = value & 0xFF;
  bytes[at + 1] = (value >> 8) & 0xFF;
}
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value & 0xFFFF);
  Put16(bytes, at + 2, value >> 16);
}

// Writes one 128-byte directory entry. The name goes in as UTF-16 code units, followed by its
// length in bytes counting a terminating unit (22 for u"Root Entry"), then the type byte and the
// stream's start sector and size.
void PutEntry(std::vector<std::uint8_t>& bytes, std::size_t at, const std::u16string& name,
              std::uint8_t type, std::uint32_t start, std::uint32_t size) {
  for (std::size_t i = 0; i < name.size(); ++i) Put16(bytes, at + 2 * i, name[i]);
  Put16(bytes, at + 0x40, static_cast<std::uint32_t>(2 * (name.size() + 1)));
  bytes[at + 0x42] = type;
  Put32(bytes, at + 0x74, start);
  Put32(bytes, at + 0x78, size);
}

enum class TStorage { MiniStream, RegularSectors };

// A smallest compound file: header, allocation-table sector, directory sector, then one stream
// named `streamName` that starts with a file information block whose flags word is `fibFlags`.
// A 64-byte stream lives in the root's mini stream; a 4096-byte one in eight regular sectors.
std::vector<std::uint8_t> CompoundFile(const std::u16string& streamName, std::uint16_t fibFlags,
                                       TStorage storage) {
  constexpr std::uint32_t endOfChain = 0xFFFFFFFE;
  const bool mini = storage == TStorage::MiniStream;
  const std::uint32_t streamSectors = mini ? 1 : 8;
  // The header and every sector are 512 bytes, so a file is 2048 bytes with the mini stream and
  // 5632 bytes with eight regular sectors.
  std::vector<std::uint8_t> bytes((3 + streamSectors) * 512, 0);
  const std::uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(std::begin(signature), std::end(signature), bytes.begin());
  Put16(bytes, 0x1A, 3);
  Put16(bytes, 0x1C, 0xFFFE);
  Put16(bytes, 0x1E, 9);
  Put16(bytes, 0x20, 6);
  Put32(bytes, 0x2C, 1);           // one allocation-table sector ...
  Put32(bytes, 0x4C, 0);           // ... sector 0
  Put32(bytes, 0x30, 1);           // directory in sector 1
  Put32(bytes, 0x38, 4096);        // mini-stream cutoff
  Put32(bytes, 0x3C, endOfChain);  // no mini allocation table: only the first mini sector is read
  Put32(bytes, 0x44, endOfChain);
  // Marks the other 108 slots of the header's list of allocation-table sectors with 0xFFFFFFFF.
  for (std::size_t i = 1; i < 109; ++i) Put32(bytes, 0x4C + 4 * i, 0xFFFFFFFF);

  const std::size_t fat = 512, directory = 1024, firstStreamSector = 2;
  // A 512-byte sector holds 128 four-byte allocation entries. Only sectors 0 and 1 and the
  // stream's sectors are given other values.
  for (std::size_t i = 0; i < 128; ++i) Put32(bytes, fat + 4 * i, 0xFFFFFFFF);
  Put32(bytes, fat, 0xFFFFFFFD);
  Put32(bytes, fat + 4, endOfChain);
  // With regular sectors this chains sectors 2 through 9, each to the next, and sector 9 ends the
  // chain. The mini stream is sector 2 alone.
  for (std::uint32_t s = 0; s < streamSectors; ++s)
    Put32(bytes, fat + 4 * (firstStreamSector + s),
          s + 1 < streamSectors ? firstStreamSector + s + 1 : endOfChain);
  // In the mini case the root's stream is the 64-byte mini stream in sector 2. Otherwise the root
  // has no stream.
  PutEntry(bytes, directory, u"Root Entry", 5, mini ? firstStreamSector : endOfChain, mini ? 64 : 0);
  // The second directory entry is the tested stream. In the mini case it starts at mini sector 0
  // with 64 bytes; otherwise it starts at regular sector 2 with 4096 bytes, which is eight
  // sectors.
  PutEntry(bytes, directory + 128, streamName, 2, mini ? 0 : firstStreamSector, mini ? 64 : 4096);
  // The header fills the first 512 bytes, so sector n starts at (n + 1) * 512: sector 2 is at
  // 1536. Both layouts put the stream's first bytes there.
  const std::size_t stream = (firstStreamSector + 1) * 512;
  Put16(bytes, stream, 0xA5EC);
  // The flags word sits ten bytes into the stream. The cases expect only its lowest bit to decide:
  // 0xFFFE sets every other bit and is still a document.
  Put16(bytes, stream + 0x0A, fibFlags);
  return bytes;
}

class TemplateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test's name give each test and each run with another seed a folder
    // of its own, and TearDown removes it.
    FDir = std::filesystem::temp_directory_path() /
           ("tavrelo-templates-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path path = FDir / name;
    // Writes the bytes unchanged, in binary mode, and returns the path even when the write fails.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::filesystem::path FDir;
};

}  // namespace

// Each catalogue code must have a committed file named as the code with .dot, and the check must
// call it a template. Its Detail is shown on failure.
TEST(TemplateFiles, EveryCatalogueCodeHasAWordTemplate) {
  for (const TLabelArticle& article : LabelCatalogue) {
    const TWordTemplateCheck check = CheckWordTemplate(TemplateDir / (std::string(article.Code) + ".dot"));
    EXPECT_EQ(TWordTemplateStatus::Template, check.Status) << article.Code << ": " << check.Detail;
  }
}

// Builds each kind of file in the scratch folder and expects one status for each: template, plain
// document, no Word stream, not a compound file at all, or a path that was never written.
TEST_F(TemplateCheck, TellsTemplatesFromOtherFiles) {
  const std::string text = "KT5101 is not a template\n";
  const struct {
    const char* Case;
    std::filesystem::path Path;
    TWordTemplateStatus Expected;
  } cases[] = {
      {"template, mini stream", Write("tm.dot", CompoundFile(u"WordDocument", 0x0001, TStorage::MiniStream)),
       TWordTemplateStatus::Template},
      {"template, regular sectors",
       Write("tr.dot", CompoundFile(u"WordDocument", 0x0001, TStorage::RegularSectors)),
       TWordTemplateStatus::Template},
      {"document, mini stream", Write("dm.dot", CompoundFile(u"WordDocument", 0xFFFE, TStorage::MiniStream)),
       TWordTemplateStatus::NotTemplate},
      {"document, regular sectors",
       Write("dr.dot", CompoundFile(u"WordDocument", 0x0000, TStorage::RegularSectors)),
       TWordTemplateStatus::NotTemplate},
      {"workbook, no Word stream", Write("w.dot", CompoundFile(u"Workbook", 0x0001, TStorage::RegularSectors)),
       TWordTemplateStatus::NoWordDocument},
      {"text file", Write("x.dot", std::vector<std::uint8_t>(text.begin(), text.end())),
       TWordTemplateStatus::NotCompoundFile},
      {"missing file", FDir / "KT5199.dot", TWordTemplateStatus::Missing},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.Expected, CheckWordTemplate(c.Path).Status) << c.Case;
}
