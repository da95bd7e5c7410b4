/*
 * Tests the decoding the list reader relies on: the Windows-1251 table, detection of the encoding
 * from a byte order mark, from UTF-8 validity and from zero bytes, and TTextDecoder. The decoder
 * takes bytes in pieces and appends UTF-8 to the output. Decode returns false on invalid UTF-16,
 * Finish flushes what is still held, and Unfinished reports a character left incomplete. The
 * piece-by-piece cases cut the input after every byte, so any state carried between calls is
 * exercised.
 */
#include "app/fill/lists/TextDecoding.h"

#include <gtest/gtest.h>

#include "tests/fill/lists/ListFixtures.h"

#ifndef _WIN32
#include <iconv.h>
#endif

namespace {

// Decodes in one piece. The expectations fail the calling test if the bytes do not decode or leave
// a character half read.
std::string Decoded(std::string_view bytes, TTextEncoding encoding) {
  TTextDecoder decoder(encoding);
  std::string out;
  EXPECT_TRUE(decoder.Decode(bytes, out));
  decoder.Finish(out);
  EXPECT_FALSE(decoder.Unfinished());
  return out;
}

// All 128 bytes from 0x80 to 0xFF in order, so the decoded string lines up with the table below,
// row by row.
std::string HighHalf() {
  std::string bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

TEST(Windows1251, UpperHalfIsTheCodePage) {
  // 0x98 has no character; the rest as the code page defines them.
  const std::string expected =
      "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
      "ђ‘’“”•–—\uFFFD™љ›њќћџ"
      "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
      "°±Ііґµ¶·ё№є»јЅѕї"
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
      "абвгдежзийклмнопрстуфхцчшщъыьэюя";
  EXPECT_EQ(Decoded(HighHalf(), TTextEncoding::Windows1251), expected);
}

#ifndef _WIN32
// The system's own table, where it has one, agrees on every defined byte.
TEST(Windows1251, AgreesWithTheSystemsConverter) {
  // Skips where iconv has no CP1251 converter rather than failing; iconv_open returns (iconv_t)-1
  // in that case.
  iconv_t converter = iconv_open("UTF-8", "CP1251");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1251 in iconv";
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    // 0x98 has no character in the code page and the local decoder gives U+FFFD for it, so it is
    // left out of the comparison.
    if (byte == 0x98) continue;
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<std::size_t>(-1)) << byte;
    EXPECT_EQ(Decoded(std::string(1, in[0]), TTextEncoding::Windows1251), std::string(out, outPointer)) << byte;
  }
  iconv_close(converter);
}
#endif

TEST(DetectEncoding, FromMarkValidityAndZeroBytes) {
  const std::string text = "Имя;Цена\nЧай;100\n";
  struct TCase {
    std::string Bytes;
    TTextEncoding Encoding;
    std::size_t MarkLength;
  } cases[] = {
      {Encoded(text, TTextEncoding::Utf8, true), TTextEncoding::Utf8, 3},
      {Encoded(text, TTextEncoding::Utf8, false), TTextEncoding::Utf8, 0},
      {"plain ASCII", TTextEncoding::Utf8, 0},
      {Encoded(text, TTextEncoding::Utf16LE, true), TTextEncoding::Utf16LE, 2},
      {Encoded(text, TTextEncoding::Utf16BE, true), TTextEncoding::Utf16BE, 2},
      {Encoded(text, TTextEncoding::Utf16LE, false), TTextEncoding::Utf16LE, 0},
      {Encoded(text, TTextEncoding::Utf16BE, false), TTextEncoding::Utf16BE, 0},
      {Encoded(text, TTextEncoding::Windows1251, false), TTextEncoding::Windows1251, 0},
      // Valid UTF-8 but for one byte: not UTF-8.
      {"Чай\xC0;100", TTextEncoding::Windows1251, 0},
      // An overlong form is not UTF-8 either.
      {"\xC0\xAF", TTextEncoding::Windows1251, 0},
      // Zero bytes on both sides: no text, and not UTF-16.
      {std::string("\x01\0\0\x02\x03\0\0\x04", 8), TTextEncoding::Windows1251, 0},
  };
  for (const TCase& c : cases) {
    const TDetectedEncoding detected = DetectEncoding(c.Bytes);
    EXPECT_EQ(detected.Encoding, c.Encoding) << c.Bytes;
    EXPECT_EQ(detected.MarkLength, c.MarkLength) << c.Bytes;
  }
}

// A character cut between two pieces, whichever byte the cut falls after, comes out whole.
TEST(TextDecoder, CharactersSplitBetweenPieces) {
  // Ё takes two UTF-8 bytes, and 😀 takes four UTF-8 bytes or a surrogate pair in UTF-16, so cuts
  // fall inside multibyte sequences and between the two surrogates.
  const std::string text = "Ё😀z\nя";
  for (const TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE}) {
    const std::string bytes = Encoded(text, encoding, false);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      TTextDecoder decoder(encoding);
      std::string out;
      EXPECT_TRUE(decoder.Decode(std::string_view(bytes).substr(0, cut), out));
      EXPECT_TRUE(decoder.Decode(std::string_view(bytes).substr(cut), out));
      decoder.Finish(out);
      EXPECT_FALSE(decoder.Unfinished());
      EXPECT_EQ(out, text) << EncodingName(encoding) << " cut after " << cut;
    }
  }
}

// A file marked as UTF-8 that is not all UTF-8 still gives UTF-8 values, one U+FFFD for each
// byte outside a valid sequence, wherever the pieces are cut.
TEST(TextDecoder, NotUtf8UnderTheMark) {
  // The count of U+FFFD follows the bytes: a lone 0xFF gives one, the overlong C0 AF gives two, a
  // trailing D0 gives one, E2 82 cut off by z gives two, and ED A0 80, a UTF-8 surrogate, gives
  // three.
  const std::pair<std::string, std::string> cases[] = {
      {"a\xFF" "b", "a\uFFFDb"},
      {"\xC0\xAFя", "\uFFFD\uFFFDя"},
      {"Ё\xD0", "Ё\uFFFD"},
      {"\xE2\x82z\xE2\x82\xAC", "\uFFFD\uFFFDz€"},
      {"z\xE2\x82", "z\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [bytes, text] : cases) {
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      TTextDecoder decoder(TTextEncoding::Utf8);
      std::string out;
      decoder.Decode(std::string_view(bytes).substr(0, cut), out);
      decoder.Decode(std::string_view(bytes).substr(cut), out);
      decoder.Finish(out);
      EXPECT_EQ(out, text) << bytes << " cut after " << cut;
    }
  }
}

TEST(TextDecoder, LoneSurrogatesAndCutText) {
  struct TCase {
    std::u16string Units;
    std::string Before;  // decoded before the fault
  } cases[] = {
      {u"ab\xDC00z", "ab"},
      {u"ab\xD800z", "ab"},
      {u"a\xD800\xD801\xDC00", "a"},
  };
  for (const TCase& c : cases) {
    std::string bytes;
    // Each unit is written low byte first, to match the UTF-16 LE decoder.
    for (const char16_t unit : c.Units) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    TTextDecoder decoder(TTextEncoding::Utf16LE);
    std::string out;
    // A lone low surrogate, a high one followed by a plain unit, or two highs in a row make Decode
    // fail. Only the text before the fault is written.
    EXPECT_FALSE(decoder.Decode(bytes, out));
    EXPECT_EQ(out, c.Before);
  }
  TTextDecoder odd(TTextEncoding::Utf16LE);
  std::string out;
  // Of the three bytes, a and its zero make one unit and b waits for its second byte, so Decode
  // succeeds and Unfinished reports the held byte.
  EXPECT_TRUE(odd.Decode(std::string("a\0b", 3), out));
  EXPECT_EQ(out, "a");
  EXPECT_TRUE(odd.Unfinished());
  TTextDecoder highAtEnd(TTextEncoding::Utf16BE);
  // In big-endian order, D8 00 is the high surrogate U+D800. With no low one after it, the decoder
  // holds it as unfinished rather than failing.
  EXPECT_TRUE(highAtEnd.Decode(std::string("\xD8\x00", 2), out));
  EXPECT_TRUE(highAtEnd.Unfinished());
}

}  // namespace
