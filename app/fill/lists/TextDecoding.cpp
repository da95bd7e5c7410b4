/*
 * Guesses a text file's encoding from its bytes and turns the text into UTF-8, piece by piece.
 * `DetectEncoding` checks for a byte order mark first, then for zero bytes as a sign of UTF-16,
 * then for UTF-8 validity of the whole buffer; Windows-1251 is the fallback. A `TTextDecoder`
 * built for the chosen encoding is fed consecutive pieces through `Decode`. Between calls it holds
 * an unfinished UTF-8 sequence, or a UTF-16 odd byte or high surrogate, so a character split
 * across pieces is joined. `Finish` after the last piece turns a held UTF-8 tail into U+FFFD.
 */
#include "app/fill/lists/TextDecoding.h"

#include <algorithm>
#include <array>

#include "platform/text/Utf16.h"
#include "platform/text/Utf8.h"

namespace {

// Windows-1251 from 0x80 to 0xBF; 0xC0..0xFF are А..я in order. 0x98 is undefined.
constexpr std::array<char16_t, 64> Windows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Every non-ASCII byte must start a sequence that Utf8SequenceLength accepts; a 0 from it fails
// the whole buffer.
bool ValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t code;
    const std::size_t length = Utf8SequenceLength(bytes.substr(i), code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// Text in UTF-16 without a mark has zero bytes on one side of its Latin letters, digits and
// punctuation; a binary file has them on both.
TDetectedEncoding Utf16WithoutMark(std::string_view bytes) {
  // Samples at most the first 4096 bytes, rounded down to even so each UTF-16 unit is seen whole:
  // 4095 bytes sample 4094.
  const std::size_t sample = std::min<std::size_t>(bytes.size(), 4096) & ~std::size_t(1);
  std::size_t evenZeros = 0, oddZeros = 0;
  for (std::size_t i = 0; i < sample; ++i) {
    if (bytes[i] == '\0') ++(i % 2 == 0 ? evenZeros : oddZeros);
  }
  const std::size_t pairs = sample / 2;
  // An odd total length is never taken for UTF-16. Zeros on one side only, at least one per 16
  // units, decide the byte order: 100 units need 7 zeros, since 7×16=112≥100.
  if (bytes.size() % 2 == 0 && pairs > 0) {
    if (evenZeros == 0 && oddZeros * 16 >= pairs) return {TTextEncoding::Utf16LE, 0};
    if (oddZeros == 0 && evenZeros * 16 >= pairs) return {TTextEncoding::Utf16BE, 0};
  }
  // Zeros on both sides, too few zeros, or an odd length give Windows-1251, never UTF-8.
  return {TTextEncoding::Windows1251, 0};
}

// Whether these last bytes of a piece are a UTF-8 sequence that the next piece may finish.
bool BeginsSequence(std::string_view tail) {
  const unsigned char lead = static_cast<unsigned char>(tail[0]);
  // The sequence length the lead byte promises. A lead outside C2..F4 gives 0, and since every
  // tail size is at least 0, that tail returns false.
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4                ? 4
                                                                           : 0;
  // A tail as long as its promised length would have been decoded whole, so it is invalid rather
  // than split. E0 followed by one continuation byte at the end (2 < 3) is held.
  if (tail.size() >= length) return false;
  for (std::size_t i = 1; i < tail.size(); ++i) {
    if ((static_cast<unsigned char>(tail[i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

TDetectedEncoding DetectEncoding(std::string_view bytes) {
  // A mark decides alone, and its length is returned so the caller skips it.
  if (bytes.starts_with("\xEF\xBB\xBF")) return {TTextEncoding::Utf8, 3};
  if (bytes.starts_with("\xFF\xFE")) return {TTextEncoding::Utf16LE, 2};
  if (bytes.starts_with("\xFE\xFF")) return {TTextEncoding::Utf16BE, 2};
  // A zero byte anywhere hands the choice to the UTF-16 test, whose fallback is Windows-1251.
  if (bytes.find('\0') != std::string_view::npos) return Utf16WithoutMark(bytes);
  return {ValidUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::Windows1251, 0};
}

std::string EncodingName(TTextEncoding encoding) {
  switch (encoding) {
    case TTextEncoding::Utf8:
      return "UTF-8";
    case TTextEncoding::Utf16LE:
      return "UTF-16 LE";
    case TTextEncoding::Utf16BE:
      return "UTF-16 BE";
    case TTextEncoding::Windows1251:
      return "Windows-1251";
  }
  return {};
}

// Only the UTF-16 branches can return false; UTF-8 and Windows-1251 always succeed.
bool TTextDecoder::Decode(std::string_view bytes, std::string& out) {
  switch (Encoding) {
    case TTextEncoding::Utf8:
      DecodeUtf8(bytes, out);
      return true;
    case TTextEncoding::Windows1251:
      // Bytes below 0x80 are copied, 0x80..0xBF come from the table, and 0xC0..0xFF are offset
      // from U+0410: 0xC0 gives U+0410 and 0xFF gives U+044F.
      for (const char c : bytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
          out += c;
        } else if (byte < 0xC0) {
          AppendUtf8(out, Windows1251High[byte - 0x80]);
        } else {
          AppendUtf8(out, 0x0410 + (byte - 0xC0));
        }
      }
      return true;
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE:
      return DecodeUtf16(bytes, out);
  }
  return true;
}

void TTextDecoder::Finish(std::string& out) {
  // One U+FFFD per held byte, so a 3-byte sequence cut after 2 bytes gives two.
  for (std::size_t i = 0; i < Utf8Start.size(); ++i) AppendUtf8(out, 0xFFFD);
  Utf8Start.clear();
}

void TTextDecoder::DecodeUtf8(std::string_view bytes, std::string& out) {
  std::string joined;
  // The held start is put before this piece so the sequence is decoded whole. joined must outlive
  // the loop because bytes points into it.
  if (!Utf8Start.empty()) {
    joined = Utf8Start;
    joined += bytes;
    bytes = joined;
    Utf8Start.clear();
  }
  for (std::size_t i = 0; i < bytes.size();) {
    // Valid text is copied a run at a time.
    const std::size_t start = i;
    while (i < bytes.size()) {
      char32_t code;
      const std::size_t length =
          static_cast<unsigned char>(bytes[i]) < 0x80 ? 1 : Utf8SequenceLength(bytes.substr(i), code);
      if (length == 0) break;
      i += length;
    }
    out.append(bytes.substr(start, i - start));
    if (i == bytes.size()) break;
    // A valid start at the very end is held for the next piece rather than replaced now.
    if (BeginsSequence(bytes.substr(i))) {
      Utf8Start = bytes.substr(i);
      break;
    }
    // Otherwise only the offending byte is replaced, and decoding resumes at the next byte.
    AppendUtf8(out, 0xFFFD);
    ++i;
  }
}

bool TTextDecoder::DecodeUtf16(std::string_view bytes, std::string& out) {
  const bool littleEndian = Encoding == TTextEncoding::Utf16LE;
  // Units is rebuilt on each call; a high surrogate held from the last piece goes first so take
  // can pair it.
  Units.clear();
  if (HighSurrogate != 0) Units += HighSurrogate;
  HighSurrogate = 0;
  std::size_t i = 0;
  const auto unitFrom = [&](unsigned char first, unsigned char second) {
    return static_cast<char16_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
  };
  const auto isHigh = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  // Only a high surrogate followed by a low one makes a pair; either alone has no text.
  const auto take = [&](char16_t unit) {
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    const bool afterHigh = !Units.empty() && isHigh(Units.back());
    // A low surrogate with no high before it, or a high followed by anything else, is lone. The
    // unpaired high is dropped so the output ends before it, and decoding stops.
    if (afterHigh != low) {
      if (afterHigh) Units.pop_back();
      return false;
    }
    Units += unit;
    return true;
  };
  bool valid = true;
  // A byte held from the previous piece pairs with this piece's first byte, so the loop starts at
  // offset 1.
  if (OddByte >= 0 && !bytes.empty()) {
    valid = take(unitFrom(static_cast<unsigned char>(OddByte), static_cast<unsigned char>(bytes[0])));
    OddByte = -1;
    i = 1;
  }
  for (; valid && i + 1 < bytes.size(); i += 2) {
    valid = take(unitFrom(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])));
  }
  // An odd last byte is held: a 5-byte piece gives two units and keeps the fifth byte.
  if (valid && i < bytes.size()) OddByte = static_cast<unsigned char>(bytes[i]);
  // A high surrogate at the end waits for the next piece's low one.
  if (valid && !Units.empty() && isHigh(Units.back())) {
    HighSurrogate = Units.back();
    Units.pop_back();
  }
  // A trailing high surrogate was taken off above, so ToUtf8 is never given half a pair from the
  // end.
  out += ToUtf8(Units);
  return valid;
}
