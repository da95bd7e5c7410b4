/*
 * Reads the entries of a zip archive held in memory through minizip, with file callbacks that work
 * on a TZipMemory instead of a file. The constructor points the callbacks at Memory_ and opens the
 * archive. Has, Stream and Head each locate an entry, which makes it minizip's current file, so
 * only one entry is read at a time. Stream inflates in 256 KiB chunks, caps the total at
 * kMaxZipEntryBytes and closes the current file on every way out of its loop, so the next entry
 * opens cleanly.
 */
#include "app/fill/sheets/ZipEntries.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// minizip's file functions over the bytes in memory: "opening" hands back the buffer itself.
voidpf ZCALLBACK OpenMemory(voidpf opaque, const void*, int mode) {
  // Only reading is served: a request to create gets no handle. Any other mode hands back the
  // TZipMemory itself, which minizip then passes to each callback as the stream.
  if (mode & ZLIB_FILEFUNC_MODE_CREATE) return nullptr;
  return opaque;
}

uLong ZCALLBACK ReadMemory(voidpf, voidpf stream, void* buffer, uLong size) {
  auto& memory = *static_cast<TZipMemory*>(stream);
  // Clamped to what is left, so a read at or past the end copies nothing and returns 0.
  const std::uint64_t left = memory.Position < memory.Bytes.size() ? memory.Bytes.size() - memory.Position : 0;
  const uLong count = static_cast<uLong>(std::min<std::uint64_t>(size, left));
  std::memcpy(buffer, memory.Bytes.data() + memory.Position, count);
  memory.Position += count;
  return count;
}

uLong ZCALLBACK WriteMemory(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK TellMemory(voidpf, voidpf stream) {
  return static_cast<TZipMemory*>(stream)->Position;
}

long ZCALLBACK SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto& memory = *static_cast<TZipMemory*>(stream);
  std::uint64_t base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = memory.Position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = memory.Bytes.size(); break;
    default: return -1;
  }
  // No position past the end. With 100 bytes, the end plus 0 gives 100 and is kept, while the
  // current position 90 plus 20 gives 110 and fails. The first test bounds the sum, since the base
  // never exceeds the size.
  if (offset > memory.Bytes.size() || base + offset > memory.Bytes.size()) return -1;
  memory.Position = base + offset;
  return 0;
}

int ZCALLBACK CloseMemory(voidpf, voidpf) { return 0; }
int ZCALLBACK ErrorMemory(voidpf, voidpf) { return 0; }

}  // namespace

// Bytes is only a view, so the archive's bytes must outlive this object. Memory_ must hold them
// before unzOpen2_64 reads the archive through the callbacks.
TZipEntries::TZipEntries(std::string_view bytes, std::string fileName) : FileName_(std::move(fileName)) {
  Memory_.Bytes = bytes;
  zlib_filefunc64_def functions{};
  functions.zopen64_file = OpenMemory;
  functions.zread_file = ReadMemory;
  functions.zwrite_file = WriteMemory;
  functions.ztell64_file = TellMemory;
  functions.zseek64_file = SeekMemory;
  functions.zclose_file = CloseMemory;
  functions.zerror_file = ErrorMemory;
  functions.opaque = &Memory_;
  Zip_ = unzOpen2_64("", &functions);
  // An empty entry name makes Damaged report the archive as a whole.
  if (!Zip_) Damaged({});
}

TZipEntries::~TZipEntries() { unzClose(static_cast<unzFile>(Zip_)); }

void TZipEntries::Damaged(const std::string& entry) const {
  if (entry.empty()) throw TListError("Файл «" + FileName_ + "»: архив повреждён");
  throw TListError("Файл «" + FileName_ + "»: архив повреждён, элемент «" + entry + "» не читается");
}

bool TZipEntries::Has(const std::string& entry) {
  // The 1 asks minizip for a case-sensitive match. A found entry also becomes the current one.
  return unzLocateFile(static_cast<unzFile>(Zip_), entry.c_str(), 1) == UNZ_OK;
}

std::uint64_t TZipEntries::Open(const std::string& entry) {
  auto zip = static_cast<unzFile>(Zip_);
  if (unzLocateFile(zip, entry.c_str(), 1) != UNZ_OK)
    throw TListError("Файл «" + FileName_ + "»: в архиве нет элемента «" + entry + "»");
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
      unzOpenCurrentFile(zip) != UNZ_OK)
    Damaged(entry);
  return info.uncompressed_size;
}

void TZipEntries::Stream(const std::string& entry,
                         const std::function<void(std::string_view chunk, double done)>& chunk) {
  auto zip = static_cast<unzFile>(Zip_);
  const std::uint64_t size = Open(entry);
  // The header's size only scales the progress: the limit counts what is really inflated.
  const double expected = size > 0 ? static_cast<double>(size) : 1.0;
  std::vector<char> buffer(256 * 1024);
  std::uint64_t total = 0;
  for (;;) {
    const int count = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (count < 0) {
      unzCloseCurrentFile(zip);
      Damaged(entry);
    }
    if (count == 0) break;
    total += static_cast<std::uint64_t>(count);
    // The limit is 512 MiB, reported as 512 МБ by the shift of 20.
    if (total > kMaxZipEntryBytes) {
      unzCloseCurrentFile(zip);
      throw TListError("Файл «" + FileName_ + "»: элемент архива «" + entry + "» больше " +
                       std::to_string(kMaxZipEntryBytes >> 20) + " МБ");
    }
    try {
      chunk(std::string_view(buffer.data(), static_cast<std::size_t>(count)),
            std::min(1.0, static_cast<double>(total) / expected));
    } catch (...) {
      unzCloseCurrentFile(zip);
      throw;
    }
  }
  // The CRC is checked here, once the entry has been read to its end.
  if (unzCloseCurrentFile(zip) != UNZ_OK) Damaged(entry);
}

std::string TZipEntries::Head(const std::string& entry, std::size_t count) {
  auto zip = static_cast<unzFile>(Zip_);
  Open(entry);
  std::string bytes(count, '\0');
  const int read = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(count));
  // Closed whatever the read gave, so a failed read leaves no entry open either.
  unzCloseCurrentFile(zip);
  if (read < 0) Damaged(entry);
  // One read may give fewer than count bytes. The string shrinks to what came.
  bytes.resize(static_cast<std::size_t>(read));
  return bytes;
}
