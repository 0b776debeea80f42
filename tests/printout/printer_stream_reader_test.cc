// The printer stream reader: bytes in, pages of lines with their attributes out.
#include "printout/printer_stream_reader.h"

#include <gtest/gtest.h>

#include "printout/page_text.h"
#include "tests/support/test_support.h"

namespace vrd::lpt {
namespace {

// A sheet a few lines high, so that page ends show in short streams: 4 lines of 1/6 inch,
// 20 characters across at 10 an inch.
const PageSetup kSmall{240, 4 * kSixthInchLine, 0};
// Keeps the defaults of PageSetup. The rows that use it expect no page break, so they show line
// and control handling alone.
const PageSetup kLetter{};

// Form feeds stand between pages, not after the last: "1\n\f\f2\n" is three pages with an empty
// one in the middle.
std::string Text(const std::vector<PrintedPage>& pages) {
  std::string out;
  for (size_t i = 0; i < pages.size(); ++i) out += (i ? "\f" : "") + PageText(pages[i]);
  return out;
}

// The page end rows fit together: a form feed closes the current page even if it is blank, but
// adds none when the sheet has just filled up, and nothing after a final form feed means no
// further page. The shorter of form and sheet decides: one inch would hold six lines of 1/6 inch,
// yet kSmall stops at four. At 1/8 inch, five lines take 0.625 of its 0.667 inch and a sixth would
// not fit.
TEST(PrinterStreamReader, TextPagesAndSkippedControls) {
  const struct {
    const char* what;
    // Rows holding a NUL state their length, since a plain literal would be cut at the first one.
    // Literals are split after some hex escapes because a following 0 to 9 or A to F would be read
    // as part of the escape.
    std::string bytes;
    PageSetup setup;
    std::string text;
    // Counts controls, not bytes: an unknown sequence adds one together with its parameters and
    // data. The NUL probe byte and the controls the reader acts on add nothing.
    int64_t skipped;
  } cases[] = {
      {"lines end at CR LF, and a bare LF returns the carriage too", "AB\r\nC\nD", kLetter, "AB\nC\nD\n", 0},
      {"a line fed past empty is a blank line", "A\r\n\r\nB\r\n", kLetter, "A\n\nB\n", 0},
      {"the probe byte prints nothing", std::string("\0\0A\r\n", 5), kLetter, "A\n", 0},
      {"trailing blanks are left off", "A   \r\n", kLetter, "A\n", 0},
      {"CR overprints; a blank leaves what is under it", "ABC\rX Z\r\n", kLetter, "XBZ\n", 0},
      {"PC characters as their glyphs", "\xdb\xb0\x7f\x9c\r\n", kLetter, "█░⌂£\n", 0},
      {"the page ends after its height", "1\r\n2\r\n3\r\n4\r\n5\r\n", kSmall, "1\n2\n3\n4\n\f5\n", 0},
      {"a form feed ends the page", "1\r\n\f2\r\n", kSmall, "1\n\f2\n", 0},
      {"a form feed right after a full page makes no blank page", "1\r\n2\r\n3\r\n4\r\n\f5", kSmall,
       "1\n2\n3\n4\n\f5\n", 0},
      {"two form feeds make a blank page", "1\f\f2", kSmall, "1\n\f\f2\n", 0},
      {"a stream ending in a form feed has no empty last page", "1\r\n\f", kSmall, "1\n", 0},
      {"lines of 1/8 inch: five on a sheet of four 1/6 inch lines",
       "\x1b"
       "0"
       "1\n2\n3\n4\n5\n6\n",
       kSmall, "1\n2\n3\n4\n5\n\f6\n", 0},
      {"ESC C 2: a form of two lines",
       "\x1b"
       "C\x02"
       "1\n2\n3\n",
       kSmall, "1\n2\n\f3\n", 0},
      {"ESC C 0 1: a form of one inch; the sheet is shorter and wins",
       std::string("\x1b"
                   "C\0\x01"
                   "1\n2\n3\n4\n5\n",
                   4 + 10),
       kSmall, "1\n2\n3\n4\n\f5\n", 0},
      {"ESC @ sets the form length back",
       "\x1b"
       "C\x01"
       "\x1b@1\n2\n",
       kSmall, "1\n2\n", 0},
      {"a line wider than the sheet is cut at its edge", std::string(25, 'x') + "\r\n", kSmall,
       std::string(20, 'x') + "\n", 0},
      {"condensed print fits 34 characters on the same sheet", "\x1b\x0f" + std::string(40, 'c') + "\x12\r\n", kSmall,
       std::string(34, 'c') + "\n", 0},
      {"a control the reader does not know is skipped and counted",
       "A\x08"
       "B\tC\r\n",
       kLetter, "ABC\n", 2},
      {"an escape sequence with a parameter is skipped whole",
       "\x1b!\x41"
       "A\x1b-\x01"
       "B\r\n",
       kLetter, "AB\n", 2},
      {"bit image data is passed over",
       std::string("A\x1bK\x03\x00"
                   "xyzB\r\n",
                   10),
       kLetter, "AB\n", 1},
      {"tab stops are passed over up to their NUL",
       std::string("A\x1b"
                   "D\x08\x10\0B\r\n",
                   9),
       kLetter, "AB\n", 1},
      {"a page length of 0 lines is not a page length",
       std::string("\x1b"
                   "C\0\0"
                   "A",
                   5),
       kLetter, "A\n", 1},
      {"an escape sequence cut short at the end is counted", "A\x1b", kLetter, "A\n", 1},
      {"an escape cut inside its parameters is counted",
       "A\x1b"
       "C",
       kLetter, "A\n", 1},
      {"an empty stream is one blank page", "", kLetter, "", 0},
  };
  for (const auto& c : cases) {
    // Starts at -1 so that a count that was never stored cannot pass for 0.
    int64_t skipped = -1;
    const std::vector<PrintedPage> pages = ReadPrinterStream(c.bytes, c.setup, &skipped);
    // Escaped makes the control characters visible in the failure message.
    EXPECT_EQ(Text(pages), c.text) << c.what << ": " << vrd::testing::Escaped(Text(pages));
    EXPECT_EQ(skipped, c.skipped) << c.what;
  }
}

TEST(PrinterStreamReader, RunsCarryPitchBoldAndPlace) {
  const std::vector<PrintedPage> pages = ReadPrinterStream(
      "ab\x1b"
      "Ecd\x1b"
      "F\x0f"
      "ef\x12g\r\n\x1b"
      "0\r\nh",
      kLetter);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 3u);
  // Each run holds its place across, condensed, bold and its text. Normal characters are 12 units
  // wide, so "cd" starts at 24 and "ef" at 48; condensed ones are 7, so "g" starts at 48 + 2 x 7 =
  // 62. The same 7 explains the 34 condensed characters on a sheet of 240: 34 take 238 and 35
  // would take 245.
  const std::vector<PrintedRun> expected = {
      {0, false, false, "ab"}, {24, false, true, "cd"}, {48, true, false, "ef"}, {62, false, false, "g"}};
  EXPECT_EQ(pages[0].lines[0].runs, expected);
  EXPECT_EQ(pages[0].lines[0].y, 0);
  EXPECT_EQ(pages[0].lines[1].y, kSixthInchLine);
  // A blank line keeps its place in the page as a line without runs.
  EXPECT_TRUE(pages[0].lines[1].runs.empty());
  // A line feed moves by the spacing in force when it arrives: the first by 1/6 inch, the second,
  // after ESC 0, by 1/8.
  EXPECT_EQ(pages[0].lines[2].y, kSixthInchLine + kEighthInchLine);
}

// Pieces of any size give the pages the whole stream gives, a sequence split between them too.
TEST(PrinterStreamReader, PiecesReadAsTheWhole) {
  const std::string stream = std::string(
      "\0\x1b\x0fL1\r\n\x1b"
      "C\0\x01"
      "L2\x1bK\x02\x00zzL3\r\n\f\x12L4",
      32);
  const std::string whole = Text(ReadPrinterStream(stream, kSmall));
  // Pieces of one byte cut every sequence at each of its bytes; the larger ones move the cuts
  // around.
  for (size_t piece = 1; piece <= 5; ++piece) {
    std::vector<PrintedPage> pages;
    // The reader hands over pages through this callback, so the vector it fills has to outlive the
    // reader.
    PrinterStreamReader reader(kSmall, [&](const PrintedPage& p) { pages.push_back(p); });
    // substr shortens the last piece to what is left of the stream.
    for (size_t at = 0; at < stream.size(); at += piece) reader.Feed(std::string_view(stream).substr(at, piece));
    // The last page has no form feed to end it, so it is complete only once the reader is told
    // that no more bytes will come.
    reader.Finish();
    EXPECT_EQ(Text(pages), whole) << "pieces of " << piece;
    // A control split between Feed calls still counts once, not once for each piece.
    EXPECT_EQ(reader.skipped(), 1);
  }
}

}  // namespace
}  // namespace vrd::lpt
