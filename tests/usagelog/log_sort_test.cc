#include "usagelog/log_sort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/scripted_host.h"
#include "common/mask_format.h"
#include "usagelog/integer_columns.h"
#include "usagelog/sort_line.h"

namespace vrd {
namespace {

TEST(SortLine, RightAlignsEveryField) {
  EXPECT_EQ(SortLine(99, 2, 1, 7), "    99 2 1    7");
  EXPECT_EQ(SortLine(123456, 11, 10, 32767), "123456111032767");
  EXPECT_EQ(SortLine(1234567, 100, -1, 1), "********-1    1");  // too wide shows as "*"
  EXPECT_EQ(SortLineRecord("    99 2 1    7"), 7);
  EXPECT_EQ(SortLineRecord("    99 2 1"), 0);
}

// The order of the log: R/X number, then authorised refills, then current refill, then the
// order of finding.
TEST(SortTextFile, OrdersLinesByTheirBytes) {
  ScriptedHost host;
  const std::string found[] = {
      SortLine(100, 2, 0, 1), SortLine(99, 2, 2, 2),  SortLine(5, 0, 0, 3),  SortLine(99, 2, 0, 4),
      SortLine(99, 2, 1, 5),  SortLine(100, 1, 0, 6), SortLine(99, 2, 1, 7),
  };
  std::string unsorted;
  for (const std::string& line : found) unsorted += line + "\r\n";
  host.WriteFile(kUnsortedFileName, unsorted);

  ASSERT_TRUE(SortTextFile(host.files(), kUnsortedFileName, kSortedFileName).ok());

  const std::string expected[] = {
      SortLine(5, 0, 0, 3),  SortLine(99, 2, 0, 4),  SortLine(99, 2, 1, 5),  SortLine(99, 2, 1, 7),
      SortLine(99, 2, 2, 2), SortLine(100, 1, 0, 6), SortLine(100, 2, 0, 1),
  };
  std::string want;
  for (const std::string& line : expected) want += line + "\r\n";
  EXPECT_EQ(host.ReadFile(kSortedFileName), want);
}

// Lines the log never writes still sort by their bytes: ones alike in their first 16 bytes,
// prefixes of others, bytes above 127 (after every ASCII one), NUL bytes and empty lines.
TEST(SortTextFile, OrdersAnyLinesAsTheirBytes) {
  ScriptedHost host;
  std::vector<std::string> lines = {
      "0123456789abcdefZ",
      "0123456789abcdefA",
      "0123456789abcdef",
      "0123456789abcde",
      std::string("ab\0", 3),
      "ab",
      std::string("ab\0c", 4),
      "ab c",
      "\xe9t\xe9",
      "zz",
      "",
      "   9",
      "  10",
      "0123456789abcdef0123456789abcdefB",
      "0123456789abcdef0123456789abcdefA",
  };
  std::string unsorted;
  for (const std::string& line : lines) unsorted += line + "\r\n";
  host.WriteFile(kUnsortedFileName, unsorted);

  ASSERT_TRUE(SortTextFile(host.files(), kUnsortedFileName, kSortedFileName).ok());

  std::sort(lines.begin(), lines.end());
  std::string want;
  for (const std::string& line : lines) want += line + "\r\n";
  EXPECT_EQ(host.ReadFile(kSortedFileName), want);
}

TEST(SortTextFile, ReplacesAnOlderSortedFileWhole) {
  ScriptedHost host;
  host.WriteFile(kSortedFileName, std::string(200, 'x'));
  host.WriteFile(kUnsortedFileName, "b\r\na\r\n");
  ASSERT_TRUE(SortTextFile(host.files(), kUnsortedFileName, kSortedFileName).ok());
  EXPECT_EQ(host.ReadFile(kSortedFileName), "a\r\nb\r\n");
}

TEST(SortTextFile, ReportsAWriteThatFails) {
  ScriptedHost host;
  host.WriteFile(kUnsortedFileName, "b\r\na\r\n");
  host.AddFault(FileFault{FileOp::kWrite, "PRESCIDX.SRT", 1, 1, Status::Code::kNoSpace});
  Status s = SortTextFile(host.files(), kUnsortedFileName, kSortedFileName);
  EXPECT_EQ(s.code(), Status::Code::kNoSpace);
  EXPECT_NE(s.message().find("PRESCIDX.SRT"), std::string::npos) << s.message();
}

}  // namespace
}  // namespace vrd

namespace vrd {
namespace {

// The scan's fast columns must show every integer exactly as the mask formatter does.
TEST(IntegerColumn, AgreesWithTheMaskFormatter) {
  std::vector<long long> values = {0,     9,      10,     99,      100,        9999,         10000,
                                   99999, 100000, 999999, 1000000, 2147483647, -2147483648LL};
  for (long long v = -1000; v <= 1000; ++v) values.push_back(v);
  for (size_t width : {2u, 3u, 5u, 6u})
    for (long long v : values) {
      std::string column(width, '?');
      PutIntegerColumn(column.data(), v, width);
      EXPECT_EQ(column, Masked(std::string(width, '#'), v)) << v << " in " << width;
    }
}

// The sort line as the scan writes it in place: every column through its mask.
TEST(SortLine, WrittenInPlaceAgreesWithTheMasks) {
  const int32_t rxNumbers[] = {0, 7, 999999, 1000000, -99999, -100000, 2147483647, -2147483647 - 1};
  const int16_t refills[] = {0, 9, 10, 99, 100, -1, -9, -10, 32767, -32768};
  for (int32_t rx : rxNumbers)
    for (int16_t refill : refills)
      for (int match : {1, 99999, 32767}) {
        char line[kSortLineLength + 1] = {};
        PutSortLineKey(line, rx, refill, int16_t(-refill));
        PutSortLineMatchNumber(line, match);
        EXPECT_EQ(std::string(line, kSortLineLength),
                  Masked("######", rx) + Masked("##", refill) + Masked("##", int16_t(-refill)) + Masked("#####", match))
            << rx << " " << refill << " " << match;
      }
}

}  // namespace
}  // namespace vrd
