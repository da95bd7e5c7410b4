// A text file's bytes as UTF-8: the encoding from the byte order mark, else UTF-8 when the bytes
// are valid UTF-8, else Windows-1251 (what a Russian spreadsheet saves as CSV).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class TTextEncoding { Utf8, Utf16LE, Utf16BE, Windows1251 };

struct TDetectedEncoding {
  TTextEncoding Encoding = TTextEncoding::Utf8;
  // The byte order mark's length, 0 without one.
  std::size_t MarkLength = 0;
};

// UTF-16 without a mark is recognised only by its zero bytes: every other byte of the beginning
// zero on the same side.
TDetectedEncoding DetectEncoding(std::string_view bytes);

// «UTF-8», «UTF-16 LE», «UTF-16 BE», «Windows-1251».
std::string EncodingName(TTextEncoding encoding);

// Decodes piece by piece, so a file is never held twice whole; a character split between two
// pieces is kept for the next.
class TTextDecoder {
 public:
  explicit TTextDecoder(TTextEncoding encoding) : Encoding(encoding) {}

  // Appends the UTF-8 of `bytes` to `out`. False at a lone UTF-16 surrogate, with `out` holding
  // the text before it. In a file marked as UTF-8, each byte that is not part of a valid
  // sequence becomes U+FFFD.
  bool Decode(std::string_view bytes, std::string& out);
  // Whether a UTF-16 character is left unfinished (the end of the file cut short).
  bool Unfinished() const { return OddByte >= 0 || HighSurrogate != 0; }
  // At the end of the text: each byte of a UTF-8 sequence cut short becomes U+FFFD.
  void Finish(std::string& out);

 private:
  TTextEncoding Encoding;
  // UTF-16 left over from the previous piece: its odd byte, a surrogate waiting for its pair.
  int OddByte = -1;
  char16_t HighSurrogate = 0;
  std::u16string Units;
  // The beginning of a UTF-8 sequence that the next piece ends.
  std::string Utf8Start;

  void DecodeUtf8(std::string_view bytes, std::string& out);
  bool DecodeUtf16(std::string_view bytes, std::string& out);
};
