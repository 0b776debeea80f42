// The reader on streams the suite's own printing made: RXCOPY's condensed labels and
// DISPLOG's usage log.
#include <gtest/gtest.h>

#include "printout/page_text.h"
#include "printout/printer_stream_reader.h"
#include "tests/printout/suite_streams.h"

namespace vrd::testing {
namespace {

using lpt::PageSetup;
using lpt::PrintedPage;

std::vector<std::string> TextLines(const PrintedPage& page) {
  std::vector<std::string> lines;
  const std::string text = lpt::PageText(page);
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::vector<std::string> AllLines(const std::vector<PrintedPage>& pages) {
  std::vector<std::string> lines;
  for (const PrintedPage& p : pages)
    for (const std::string& l : TextLines(p)) lines.push_back(l);
  return lines;
}

TEST(SuiteStreams, CondensedTwoCopyLabelLineForLine) {
  int64_t skipped = -1;
  const std::vector<PrintedPage> pages = lpt::ReadPrinterStream(CondensedTwoCopyLabelStream(), PageSetup{}, &skipped);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expected = {""};  // condensed print on, then a line end
  for (int copy = 0; copy < 2; ++copy)
    for (const std::string& l : LabelLines()) expected.push_back(l);
  expected.push_back("");  // condensed print off, then a line end
  EXPECT_EQ(TextLines(pages[0]), expected);
  EXPECT_EQ(skipped, 0) << "every byte the suite sends is known";
  for (const auto& line : pages[0].lines)
    for (const auto& run : line.runs) EXPECT_TRUE(run.condensed);
}

TEST(SuiteStreams, LabelOnThreeAndAHalfByOneAndAHalfInchStock) {
  // 9 lines of 1/6 inch a label; 60 condensed characters across, so the 40 fit.
  const PageSetup stock{420, 324, 0};
  const std::vector<PrintedPage> pages = lpt::ReadPrinterStream(CondensedTwoCopyLabelStream(), stock);
  ASSERT_EQ(pages.size(), 2u) << "12 lines on labels of 9";
  EXPECT_EQ(pages[0].lines.size(), 9u);
  EXPECT_EQ(TextLines(pages[1]), (std::vector<std::string>{LabelLines()[3], LabelLines()[4], ""}));
}

TEST(SuiteStreams, UsageLogOnLetterSheets) {
  // One drug, 60 prescriptions: the log's pages hold 27, 28 and 5 (62 + 62 + 16 lines), and
  // the printer knows nothing of them: Letter sheets of 66 lines each take what comes.
  const std::vector<PrintedPage> pages = lpt::ReadPrinterStream(UsageLogStream(60), PageSetup{});
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].lines.size(), 66u);
  EXPECT_EQ(pages[1].lines.size(), 66u);
  const std::vector<std::string> lines = AllLines(pages);
  ASSERT_EQ(lines.size(), 62u + 62 + 16);
  for (size_t at : {size_t(0), size_t(62), size_t(124)})
    EXPECT_EQ(lines[at], "                                DRUG USAGE LOG") << "line " << at;
  EXPECT_EQ(lines[62 + 1].substr(69), "PAGE:   2");
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 6), "    60");
}

}  // namespace
}  // namespace vrd::testing
