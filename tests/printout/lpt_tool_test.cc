// The built vrd-lpt on streams the suite's label and log printing made: text, PDF (read back
// with pdftotext and pdfinfo) and PNG, the warning for unknown controls, and the exit statuses.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/printout/suite_streams.h"
#include "tests/support/temporary_folder.h"

namespace vrd::testing {
namespace {

namespace fs = std::filesystem;

// Runs the built tool through a shell in a temporary folder and checks what a user would see: exit
// status, standard output, standard error and the files written. A test stores a printer stream
// with Write, passes a command line to Run and examines the Ran it returns. PDFs are read back by
// running pdfinfo and pdftotext the same way, PNGs by loading them with cairo. Each Run overwrites
// the capture files of the one before, so results are kept in Ran values.
struct Ran {
  int status = -1;
  std::string out, err;
};

class LptTool : public ::testing::Test {
 protected:
  static std::string Slurp(const fs::path& p) { return FileBytes(p); }
  // The ofstream is a temporary that closes at the end of its statement, so the bytes are written
  // out before a command reads them.
  fs::path Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  // Runs a shell command line in the test's folder.
  Ran Run(const std::string& command) {
    // The braces put a whole pipeline or list of commands under one pair of captures, while a
    // redirection inside the command still wins for its own part. The capture files open after the
    // cd and so land in the test's folder.
    const std::string line = "cd '" + dir_.string() + "' && { " + command + "; } >.out 2>.err";
    const int rc = std::system(line.c_str());
    Ran r;
    // In a pipeline this is the status of its last command. A shell that did not exit normally
    // gives -1, which matches no expected status.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = Slurp(dir_ / ".out");
    r.err = Slurp(dir_ / ".err");
    return r;
  }
  static std::string Lpt() { return VRD_LPT_PATH; }
  // Gives -1 when pdfinfo prints no page count, so a missing or broken PDF fails the comparison.
  // The 6 steps over "Pages:", and stoi skips the blanks that follow.
  int PdfPages(const std::string& pdf) {
    const Ran r = Run("pdfinfo " + pdf);
    const size_t at = r.out.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(r.out.substr(at + 6));
  }

  // Must stay declared before dir_: members are initialised in order of declaration, and dir_ is
  // bound to this folder's path.
  TemporaryFolder folder_{"vrd-lpt"};
  const fs::path& dir_ = folder_.path();
};

// The words of each line that has any, blanks run together: pdftotext places words by their
// position on the page, and spaces them by its own measure.
std::vector<std::string> WordLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string joined;
    for (std::string w; words >> w;) joined += (joined.empty() ? "" : " ") + w;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

std::vector<std::string> TwoLabels() {
  std::vector<std::string> lines;
  for (int copy = 0; copy < 2; ++copy)
    for (const std::string& l : LabelLines()) lines.push_back(l);
  return lines;
}

TEST_F(LptTool, TextOfTheCondensedTwoCopyLabel) {
  Write("LPT1.PRN", CondensedTwoCopyLabelStream());
  const Ran r = Run(Lpt() + " text LPT1.PRN");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The text has one blank line before the first label and one after the second, with no form feed
  // between the copies.
  std::string expected = "\n";
  for (const std::string& l : TwoLabels()) expected += l + "\n";
  EXPECT_EQ(r.out, expected + "\n");
  const Ran piped = Run("cat LPT1.PRN | " + Lpt() + " text");
  EXPECT_EQ(piped.out, r.out) << "standard input reads as the file";
}

TEST_F(LptTool, PdfOfTheLabelOnLabelStockReadsBackAsTheLabel) {
  Write("LPT1.PRN", CondensedTwoCopyLabelStream());
  const Ran r = Run(Lpt() + " pdf --page 3.5x1.5in -o label.pdf LPT1.PRN");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PdfPages("label.pdf"), 2);
  // PDF points are 72 to the inch: 3.5 x 72 = 252 and 1.5 x 72 = 108.
  EXPECT_NE(Run("pdfinfo label.pdf").out.find("252 x 108 pts"), std::string::npos);
  const Ran text = Run("pdftotext -layout label.pdf -");
  // The expected lines pass through WordLines as well, so both sides lose their blank lines and
  // runs of blanks alike.
  EXPECT_EQ(WordLines(text.out), WordLines([] {
              std::string all;
              for (const std::string& l : TwoLabels()) all += l + "\n";
              return all;
            }()));
  // To standard output when no -o is given, as a print command's pipe wants it.
  const Ran piped = Run("cat LPT1.PRN | " + Lpt() + " pdf --page 3.5x1.5in > piped.pdf");
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(PdfPages("piped.pdf"), 2);
}

TEST_F(LptTool, TheUsageLogOnLetterPages) {
  Write("LPT1.PRN", UsageLogStream(60));
  ASSERT_EQ(Run(Lpt() + " pdf -o log.pdf LPT1.PRN").status, 0);
  // 66 + 66 + 8 lines make the 140, hence three sheets.
  EXPECT_EQ(PdfPages("log.pdf"), 3) << "140 lines on sheets of 66";
  EXPECT_NE(Run("pdfinfo log.pdf").out.find("612 x 792 pts"), std::string::npos);
  const std::vector<std::string> lines = WordLines(Run("pdftotext -layout log.pdf -").out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "DRUG USAGE LOG");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DRUG USAGE LOG"), 3);
}

TEST_F(LptTool, PngPagesOpenWithTheSheetsSizeAtTheDpiAsked) {
  Write("LPT1.PRN", CondensedTwoCopyLabelStream());
  const Ran r = Run(Lpt() + " png -o label --page 3.5x1.5in --dpi 100 LPT1.PRN");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char* name : {"label-1.png", "label-2.png"}) {
    cairo_surface_t* png = cairo_image_surface_create_from_png((dir_ / name).c_str());
    // On failure cairo returns a surface in an error state, not a null pointer, so the status is
    // what tells whether the PNG loaded.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << name;
    // 3.5 and 1.5 inches at 100 dpi are 350 by 150 pixels.
    EXPECT_EQ(cairo_image_surface_get_width(png), 350) << name;
    EXPECT_EQ(cairo_image_surface_get_height(png), 150) << name;
    cairo_surface_destroy(png);
  }
  EXPECT_FALSE(fs::exists(dir_ / "label-3.png"));
}

TEST_F(LptTool, UnknownControlsAreSkippedAndCountedInOneWarning) {
  // Backspace, ESC ! with its parameter, a bit image with its data, and ESC cut at the end.
  Write("other.prn", std::string("A\bB\x1b!\x01"
                                 "C\x1bK\x02\x00zzD\r\n\x1b",
                                 17));
  const Ran r = Run(Lpt() + " text other.prn");
  EXPECT_EQ(r.status, 0);
  // Neither the parameter of ESC ! nor the two z bytes of image data reach the text. The four
  // counted are the backspace, ESC !, ESC K and the lone ESC: one for each control, however many
  // bytes it spans.
  EXPECT_EQ(r.out, "ABCD\n");
  EXPECT_EQ(r.err, "vrd-lpt: warning: 4 printer controls this reader does not know were skipped\n");
  // Empty input must give no warning, whether it comes from standard input or a named file; one
  // capture holds the errors of both runs.
  EXPECT_EQ(Run(Lpt() + " text < /dev/null; " + Lpt() + " text /dev/null").err.find("warning"), std::string::npos);
}

// Status 2 stands for a command line that cannot be understood, 1 for a file or stream that cannot
// be read or written. Writes to /dev/full fail for lack of space, so that row needs the tool to
// notice a failed write to standard output.
TEST_F(LptTool, ExitStatuses) {
  Write("s.prn", "A\r\n");
  const struct {
    std::string args;
    int status;
    const char* errorHas;
  } cases[] = {
      {"--help", 0, ""},
      {"pdf --page 3x", 2, "page size '3x'"},
      {"frob", 2, "unknown subcommand"},
      {"text no-such.prn", 1, "cannot read no-such.prn"},
      {"pdf -o no-such-folder/x.pdf s.prn", 1, "cannot write no-such-folder/x.pdf"},
      {"text s.prn > /dev/full", 1, "cannot write standard output"},
      {"png -o no-such-folder/p s.prn", 1, "cannot write no-such-folder/p-1.png"},
  };
  for (const auto& c : cases) {
    const Ran r = Run(Lpt() + " " + c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    // An empty errorHas is found in any text, so the --help row checks only the status here.
    EXPECT_NE(r.err.find(c.errorHas), std::string::npos) << c.args << ": " << r.err;
  }
  EXPECT_NE(Run(Lpt() + " --help").out.find("Usage: vrd-lpt text"), std::string::npos);
  // A file that could not be written whole is not left half written.
  Run(Lpt() + " pdf -o x.pdf s.prn");
  EXPECT_TRUE(fs::exists(dir_ / "x.pdf"));
  size_t leftovers = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    leftovers += e.path().string().find("partial") != std::string::npos;
  EXPECT_EQ(leftovers, 0u);
}

}  // namespace
}  // namespace vrd::testing
