// Prints the resources Explorer and the installer show of a program file, one per line, in UTF-8:
//   version <file version> <product version>      (the fixed part, as numbers)
//   string <name>=<value>                         (the first string table)
//   icon <width>x<height> <png|bmp>               (each image of the first icon group)
//   manifest                                      (then the manifest's text to the end)
// Usage: resource_reader <program.exe>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/text/Utf16.h"

namespace {

// A string up to its terminator, or `length` characters of it.
std::string Utf8(const wchar_t* text, int length = -1) {
  // With the default length of -1 the text is read up to its terminator; a length of zero or more
  // copies exactly that many characters, whatever they hold.
  return ToUtf8(length < 0 ? std::wstring(text) : std::wstring(text, static_cast<std::size_t>(length)));
}

std::string Version(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) +
         "." + std::to_string(LOWORD(low));
}

// Returns false when the version block, its fixed part or its translation list cannot be had, and
// main then prints "no version"; the version line may already be printed by then. Only the first
// translation's string table is read.
bool PrintVersion(const std::wstring& path) {
  DWORD handle = 0;
  // A size of zero means the file carries no version resource.
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
  if (size == 0) return false;
  // The string serves only as a byte buffer of the size asked for.
  std::string block(size, '\0');
  if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return false;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The root path "\\" yields the fixed, numeric part of the block.
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) return false;
  std::printf("version %s %s\n", Version(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str(),
              Version(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
  struct TTranslation {
    WORD Language;
    WORD CodePage;
  }* translation = nullptr;
  // The translation value is an array of language and code-page pairs, and its length is in bytes;
  // only the first pair is used, so it must hold at least one.
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof(TTranslation))
    return false;
  wchar_t table[32];
  // A string table is named by language and code page as eight hex digits: language 0x0419 with
  // code page 0x04e3 gives "041904e3".
  swprintf(table, 32, L"%04x%04x", translation->Language, translation->CodePage);
  std::printf("translation %s\n", Utf8(table).c_str());
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"LegalCopyright",
                              L"ProductName", L"ProductVersion"}) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
    wchar_t* value = nullptr;
    // A name missing from the table, or present with length zero, prints nothing.
    if (VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && length > 0)
      std::printf("string %s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
  }
  return true;
}

// Returns the resource's bytes inside the loaded module and stores their count in *size; when the
// resource is not found it returns null and leaves *size as it was.
const BYTE* Resource(HMODULE module, LPCWSTR name, LPCWSTR type, DWORD* size) {
  HRSRC found = FindResourceW(module, name, type);
  if (!found) return nullptr;
  *size = SizeofResource(module, found);
  return static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
}

// Enumeration callback: returning FALSE stops EnumResourceNamesW after the first name. An integer
// ID is kept as it is, and a string name is duplicated so that it stays readable after the
// enumeration returns.
BOOL CALLBACK FirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR result) {
  *reinterpret_cast<LPWSTR*>(result) = IS_INTRESOURCE(name) ? name : _wcsdup(name);
  return FALSE;
}

#pragma pack(push, 2)
// One entry of an icon group directory as stored in a resource: 14 bytes, hence the 2-byte
// packing. Id names the RT_ICON resource that holds the image.
struct TGroupEntry {
  BYTE Width, Height, Colours, Reserved;
  WORD Planes, BitCount;
  DWORD Bytes;
  WORD Id;
};
#pragma pack(pop)

void PrintIcons(HMODULE module) {
  LPWSTR group = nullptr;
  EnumResourceNamesW(module, RT_GROUP_ICON, FirstName, reinterpret_cast<LONG_PTR>(&group));
  DWORD size = 0;
  const BYTE* directory = group ? Resource(module, group, RT_GROUP_ICON, &size) : nullptr;
  // The directory opens with three words, and the third, at offset 4, is the entry count; fewer
  // than 6 bytes cannot hold them.
  if (!directory || size < 6) return;
  const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
  // The loop stops at the count or where the next 14-byte entry would run past the resource: a
  // size of 34 holds 6 + 2 × 14 bytes, so at most two entries are read whatever the count says.
  for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(TGroupEntry) <= size; ++i) {
    TGroupEntry entry;
    // Entries start at offset 6 + 14 × i, which is not aligned for a DWORD, hence the copy.
    std::memcpy(&entry, directory + 6 + i * sizeof(TGroupEntry), sizeof entry);
    DWORD imageSize = 0;
    const BYTE* image = Resource(module, MAKEINTRESOURCEW(entry.Id), RT_ICON, &imageSize);
    // 24 bytes reach the end of a PNG's height field at offsets 20 to 23.
    if (!image || imageSize < 24) {
      std::printf("icon missing %u\n", entry.Id);
      continue;
    }
    // The image itself says its size: a PNG in its header, a bitmap in its info (twice the
    // height: colour and mask).
    if (std::memcmp(image, "\x89PNG", 4) == 0) {
      // Reads a big-endian 32-bit value; a PNG's header stores its width at offset 16 and its
      // height at offset 20.
      const auto word = [&](int at) {
        return unsigned(image[at]) << 24 | unsigned(image[at + 1]) << 16 | unsigned(image[at + 2]) << 8 | image[at + 3];
      };
      std::printf("icon %ux%u png\n", word(16), word(20));
    } else {
      BITMAPINFOHEADER header;
      std::memcpy(&header, image, sizeof header);
      // A 32×32 icon stores biHeight 64 and prints as 32x32.
      std::printf("icon %ldx%ld bmp\n", header.biWidth, header.biHeight / 2);
    }
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resource_reader <program.exe>\n");
    return 2;
  }
  const std::wstring path = argv[1];
  // Mapped as a data file, so the file's resources can be found without any of its code running.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) {
    std::fprintf(stderr, "cannot read %s\n", Utf8(path.c_str()).c_str());
    return 1;
  }
  // The version is read from the file by its path, not from the loaded module.
  if (!PrintVersion(path)) std::printf("no version\n");
  PrintIcons(module);
  DWORD size = 0;
  // Only the manifest with ID 1 is looked for; its bytes go out unchanged, with no newline added
  // after them.
  if (const BYTE* manifest = Resource(module, MAKEINTRESOURCEW(1), RT_MANIFEST, &size)) {
    std::printf("manifest\n");
    std::fwrite(manifest, 1, size, stdout);
  }
  FreeLibrary(module);
  return 0;
}
