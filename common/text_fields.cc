/*
 * Looks in a record's text fields for the bytes 0 to 31, 127 and 255, at two levels of cost. A
 * TextTest is built once for a layout and turns the field spans into a mask of 16-byte blocks;
 * AnyUnwritten then only reads that mask, and answers yes or no for one record after another.
 * HasUnwrittenText answers the same question field by field, without a mask. FindUnwrittenText
 * builds the names and descriptions, the costly part, and only for fields that fail the test.
 */
#include "common/text_fields.h"

#include <algorithm>
#include <string_view>

#include "common/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrd {

namespace {

bool FieldHasUnwritten(const uint8_t* bytes, const TextSpan& f) {
  // The results are gathered with no early exit, so the loop has no branch that depends on the
  // data.
  unsigned any = 0;
  for (size_t i = 0; i < f.width; ++i) any |= unsigned(IsUnwrittenTextByte(bytes[f.at + i]));
  return any != 0;
}

bool AllOf(std::string_view text, char c) { return text.find_first_not_of(c) == std::string_view::npos; }

std::string Plural(size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

}  // namespace

TextTest::TextTest(size_t recordLength, std::span<const TextSpan> fields) {
  size_t from = recordLength, to = 0;
  for (const TextSpan& f : fields) {
    from = std::min(from, f.at);
    to = std::max(to, f.at + f.width);
  }
  if (from >= to) return;
  // Rounded up to whole blocks: fields from 10 to 45 span 35 bytes and take 3 blocks, 48 bytes. In
  // a record of 50 bytes they then start at 2, not 10.
  const size_t blocks = (to - from + 15) / 16;
  // The blocks stay inside the record: where they would run past its end they start earlier.
  first_ = std::min(from, recordLength >= blocks * 16 ? recordLength - blocks * 16 : 0);
  std::vector<uint8_t> isText(blocks * 16, 0);
  for (const TextSpan& f : fields)
    for (size_t i = f.at; i < f.at + f.width; ++i)
      if (i >= first_ && i - first_ < isText.size()) isText[i - first_] = 1;
  notText_.resize(blocks);
  for (size_t b = 0; b < blocks; ++b)
    for (size_t i = 0; i < 16; ++i) notText_[b][i] = isText[b * 16 + i] ? 0 : 0xff;
}

bool TextTest::AnyUnwritten(const uint8_t* record) const {
  // Byte plus one is at most 32 for the bytes 0 to 31 and 255, byte xor 127 is 0 for 127; the
  // bytes of no text field are lifted out of reach (0xFF) before the least of each is taken.
#if defined(__SSE2__)
  const __m128i one = _mm_set1_epi8(1), del = _mm_set1_epi8(0x7f);
  __m128i least = _mm_set1_epi8(-1), leastDel = least;
  for (size_t b = 0; b < notText_.size(); ++b) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(record + first_ + b * 16));
    const __m128i out = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&notText_[b]));
    least = _mm_min_epu8(least, _mm_or_si128(_mm_add_epi8(v, one), out));
    leastDel = _mm_min_epu8(leastDel, _mm_or_si128(_mm_xor_si128(v, del), out));
  }
  // SSE2 has no unsigned "at most" for bytes, so least <= 32 is asked as min(least, 32) == least.
  // A blank gives 33 and fails; a byte 255 has wrapped to 0 and passes.
  const __m128i low = _mm_cmpeq_epi8(_mm_min_epu8(least, _mm_set1_epi8(0x20)), least);
  const __m128i isDel = _mm_cmpeq_epi8(leastDel, _mm_setzero_si128());
  return _mm_movemask_epi8(_mm_or_si128(low, isDel)) != 0;
#else
  for (size_t b = 0; b < notText_.size(); ++b)
    for (size_t i = 0; i < 16; ++i)
      if (notText_[b][i] == 0 && IsUnwrittenTextByte(record[first_ + b * 16 + i])) return true;
  return false;
#endif
}

bool HasUnwrittenText(const uint8_t* record, std::span<const TextSpan> fields) {
  for (const TextSpan& f : fields)
    if (FieldHasUnwritten(record, f)) return true;
  return false;
}

std::optional<UnwrittenText> FindUnwrittenText(const uint8_t* bytes, std::span<const TextSpan> fields) {
  std::string names, what;
  bool onlyZero = true, onlyErased = true;
  for (const TextSpan& f : fields) {
    if (!FieldHasUnwritten(bytes, f)) continue;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + f.at, f.width);
    for (unsigned char c : text) {
      if (!IsUnwrittenTextByte(c)) continue;
      // The flags run over all fields of the record and ignore good characters: "AB" and a zero
      // byte is still text-zeroed, but one field of zeros and another of 255s clears both flags
      // and gives text-control.
      onlyZero = onlyZero && c == 0;
      onlyErased = onlyErased && c == 0xff;
    }
    names += (names.empty() ? "" : ", ") + std::string(f.name);
    what += what.empty() ? "" : "; ";
    if (AllOf(text, '\0'))
      what += std::string(f.name) + " is " + Plural(f.width, "zero byte");
    else if (AllOf(text, '\xff'))
      what += std::string(f.name) + " is " + Plural(f.width, "byte") + " 255";
    else
      what += std::string(f.name) + " holds \"" + Shown(text) + "\"";
  }
  if (names.empty()) return std::nullopt;
  return UnwrittenText{names, onlyZero ? "text-zeroed" : onlyErased ? "text-erased" : "text-control", what};
}

}  // namespace vrd
