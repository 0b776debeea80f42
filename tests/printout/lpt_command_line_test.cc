// vrd-lpt's command line: page sizes and the lines a user may type, right and wrong.
#include "printout/lpt_command_line.h"

#include <gtest/gtest.h>

namespace vrd::lpt {
namespace {

// Feeds tables of good and bad input to the vrd-lpt argument parser and compares what it accepts,
// refuses and stores. Page sizes go to ParseSheetSize on their own; whole lines go to
// ParseLptCommandLine, which returns false for a bad line and leaves an error text that the
// refused rows search. An accepted line is also read back field by field, down to the page setup
// derived from its size.
TEST(LptCommandLine, PageSizes) {
  const struct {
    const char* text;
    bool ok;
    double width, height;
  } cases[] = {
      {"Letter", true, 8.5, 11},     {"letter", true, 8.5, 11},  {"A4", true, 210 / 25.4, 297 / 25.4},
      {"3.5x1.5in", true, 3.5, 1.5}, {"4X2IN", true, 4, 2},      {"100x50mm", true, 100 / 25.4, 50 / 25.4},
      {"3.5x1.5", false, 0, 0},      {"x1.5in", false, 0, 0},    {"3.5x0in", false, 0, 0},
      {"-3x2in", false, 0, 0},       {"3.5x1.5cm", false, 0, 0}, {"1e3x2in", false, 0, 0},
      {"900x2in", false, 0, 0},      {"2x0.1in", false, 0, 0},   {"", false, 0, 0},
  };
  for (const auto& c : cases) {
    SheetSize s;
    EXPECT_EQ(ParseSheetSize(c.text, &s), c.ok) << c.text;
    // A refused size has no value to compare; the zeros in those rows only fill the columns.
    if (!c.ok) continue;
    EXPECT_NEAR(s.width, c.width, 1e-9) << c.text;
    EXPECT_NEAR(s.height, c.height, 1e-9) << c.text;
  }
}

// PDF may go without -o but PNG may not, since its pages become separate numbered files. The
// 100x100in row fails on the product: 100 inches at 600 dpi is 60000 pixels a side, above 32767.
TEST(LptCommandLine, RightAndWrongLines) {
  const struct {
    std::vector<std::string> args;
    bool ok;
    const char* errorHas;
  } cases[] = {
      {{"text"}, true, ""},
      {{"text", "demo/LPT1.PRN"}, true, ""},
      {{"pdf", "-o", "x.pdf", "--page", "4x2in", "-"}, true, ""},
      {{"pdf", "--page=A4", "-ox.pdf", "--lines-per-page", "60"}, true, ""},
      {{"png", "-o", "p", "--dpi", "300", "in.prn"}, true, ""},
      {{"pdf", "--", "-odd-name.prn"}, true, ""},
      {{}, false, "subcommand"},
      {{"print"}, false, "unknown subcommand"},
      {{"text", "a", "b"}, false, "more than one input"},
      {{"pdf", "--page"}, false, "needs a value"},
      {{"pdf", "--page", "B5"}, false, "page size 'B5'"},
      {{"pdf", "--lines-per-page", "0"}, false, "lines per page"},
      {{"png", "in.prn"}, false, "needs -o PREFIX"},
      {{"png", "-o", "p", "--dpi", "5"}, false, "dpi"},
      {{"png", "-o", "p", "--page", "100x100in", "--dpi", "600"}, false, "32767"},
      {{"text", "--dpi", "300"}, false, "unknown option '--dpi'"},
      {{"pdf", "--colour"}, false, "unknown option"},
  };
  for (const auto& c : cases) {
    // Fresh for each row, so an error left by one line cannot satisfy the next.
    LptCommand command;
    std::string error;
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(ParseLptCommandLine(c.args, &command, &error), c.ok) << line << error;
    if (!c.ok) {
      EXPECT_NE(error.find(c.errorHas), std::string::npos) << line << ": " << error;
    }
  }
  LptCommand command;
  std::string error;
  ASSERT_TRUE(ParseLptCommandLine({"pdf", "--page", "3.5x1.5in", "-o", "out.pdf", "in.prn"}, &command, &error));
  EXPECT_EQ(command.kind, OutputKind::kPdf);
  EXPECT_EQ(command.input, "in.prn");
  EXPECT_EQ(command.output, "out.pdf");
  // 3.5 inches give 420 and 1.5 inches give 324: 120 units to the inch across, 216 down.
  EXPECT_EQ(command.Setup().width, 420);
  EXPECT_EQ(command.Setup().height, 324);
  ASSERT_TRUE(ParseLptCommandLine({"text", "x", "--help"}, &command, &error));
  EXPECT_TRUE(command.help);
}

}  // namespace
}  // namespace vrd::lpt
