// The text test of a record: every byte value at every place, the quick test of a layout
// against the plain one, so that a byte the suite never writes in text is found in any field
// and a byte outside the fields never counts.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/text_fields.h"

namespace vrd {
namespace {

// Fields of odd widths and places, one at the start of the record and one at its end, with
// bytes of no field between them (as in a prescription record).
constexpr size_t kLength = 64;
constexpr TextSpan kFields[] = {{"A", 0, 3}, {"B", 5, 1}, {"C", 9, 25}, {"D", 40, 7}, {"E", 60, 4}};
// Fields whose 16-byte blocks, from the first, would run past the record's end.
constexpr TextSpan kLateFields[] = {{"F", 30, 5}, {"G", 50, 14}};

bool InAField(std::span<const TextSpan> fields, size_t at) {
  for (const TextSpan& f : fields)
    if (at >= f.at && at < f.at + f.width) return true;
  return false;
}

bool Unwritten(unsigned b) { return b < 0x20 || b == 0x7f || b == 0xff; }

TEST(TextTest, EveryByteAtEveryPlaceAgreesWithThePlainTest) {
  for (std::span<const TextSpan> fields :
       {std::span<const TextSpan>(kFields), std::span<const TextSpan>(kLateFields)}) {
    const TextTest quick(kLength, fields);
    for (size_t at = 0; at < kLength; ++at)
      for (unsigned b = 0; b < 256; ++b) {
        std::vector<uint8_t> record(kLength, 'Q');
        record[at] = uint8_t(b);
        const bool want = InAField(fields, at) && Unwritten(b);
        ASSERT_EQ(HasUnwrittenText(record.data(), fields), want) << "byte " << b << " at " << at;
        ASSERT_EQ(quick.AnyUnwritten(record.data()), want) << "byte " << b << " at " << at;
      }
  }
}

TEST(TextTest, ARecordOfBlanksAndHighCharactersIsText) {
  std::vector<uint8_t> record(kLength, ' ');
  for (size_t i = 0; i < kLength; i += 3) record[i] = uint8_t(0x80 + i);  // code-page letters
  EXPECT_FALSE(TextTest(kLength, kFields).AnyUnwritten(record.data()));
  EXPECT_FALSE(HasUnwrittenText(record.data(), kFields));
}

TEST(TextTest, TheKindIsTheOneOfEveryUnwrittenByte) {
  struct Case {
    std::vector<uint8_t> c;  // field C's first bytes
    const char* kind;
  } cases[] = {
      {std::vector<uint8_t>(25, 0), "text-zeroed"},
      {{'S', 'M', 0, 0, 0}, "text-zeroed"},  // a run of zeros over half a name
      {std::vector<uint8_t>(25, 0xff), "text-erased"},
      {{'S', 0xff, 0xff}, "text-erased"},
      {{'S', 0x1b, '[', '2', 'J'}, "text-control"},
      {{0, 0xff}, "text-control"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> record(kLength, ' ');
    std::copy(c.c.begin(), c.c.end(), record.begin() + 9);
    const std::optional<UnwrittenText> found = FindUnwrittenText(record.data(), kFields);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, c.kind);
    EXPECT_EQ(found->fields, "C");
  }
}

}  // namespace
}  // namespace vrd
