#include "printout/printer_stream_reader.h"

#include <algorithm>
#include <cstring>

#include "common/printer_controls.h"

namespace vrd::lpt {

namespace pc = printer_controls;

namespace {

// How much of an escape sequence has been read: not yet all of its head, all of it, or its head
// followed by data to pass over (a count of bytes, or up to a NUL).
struct EscapeShape {
  enum Kind { kIncomplete, kComplete, kDataFollows, kUpToNul } kind = kIncomplete;
  int64_t data = 0;
};

int Word(const std::string& s, size_t at) { return uint8_t(s[at]) + 256 * uint8_t(s[at + 1]); }

// The common commands of the command set that the reader does not draw, by what follows ESC:
// how many parameter bytes they take, so that a parameter is never printed as a character.
int FixedParameters(uint8_t command) {
  switch (command) {
    case '!':
    case '-':
    case '3':
    case 'A':
    case 'J':
    case 'Q':
    case 'l':
    case 'x':
    case 'k':
    case 't':
    case 'R':
    case 'W':
    case 'w':
    case 'U':
    case 'S':
    case 'a':
    case 'p':
    case 'r':
    case 'N':
    case 'j':
    case '+':
    case '/':
    case 'I':
    case 'i':
    case 's':
    case 'q':
    case '%':
    case 'm':
    case 'h': return 1;
    case '$':
    case '\\':
    case 'c':
    case 'e':
    case 'f':
    case '?': return 2;
    case ':':
    case 'X':
    case '&': return 3;
    default: return 0;
  }
}

EscapeShape ShapeOf(const std::string& s) {
  const size_t n = s.size();  // s[0] is ESC
  if (n < 2) return {};
  const uint8_t command = uint8_t(s[1]);
  switch (command) {
    case pc::kEscPageLength:  // ESC C n, or ESC C 0 n in inches
      if (n < 3) return {};
      if (s[2] != 0) return {EscapeShape::kComplete};
      return n < 4 ? EscapeShape{} : EscapeShape{EscapeShape::kComplete};
    case 'B':
    case 'D':  // tab stops, up to a NUL
      return {EscapeShape::kUpToNul, 64};
    case 'b':  // ESC b n, then tab stops up to a NUL
      return n < 3 ? EscapeShape{} : EscapeShape{EscapeShape::kUpToNul, 64};
    case 'K':
    case 'L':
    case 'Y':
    case 'Z':  // bit images: nL nH columns of one byte
      return n < 4 ? EscapeShape{} : EscapeShape{EscapeShape::kDataFollows, Word(s, 2)};
    case '^':  // nine-pin bit images: m nL nH, two bytes a column
      return n < 5 ? EscapeShape{} : EscapeShape{EscapeShape::kDataFollows, 2 * int64_t(Word(s, 3))};
    case '*': {  // bit images: m nL nH, 1, 3 or 6 bytes a column by the density m
      if (n < 5) return {};
      const uint8_t m = uint8_t(s[2]);
      const int perColumn = m >= 64 ? 6 : m >= 32 ? 3 : 1;
      return {EscapeShape::kDataFollows, int64_t(perColumn) * Word(s, 3)};
    }
    case '(':  // ESC ( c nL nH and that many bytes
      return n < 5 ? EscapeShape{} : EscapeShape{EscapeShape::kDataFollows, Word(s, 3)};
    default: return n < size_t(2 + FixedParameters(command)) ? EscapeShape{} : EscapeShape{EscapeShape::kComplete};
  }
}

}  // namespace

PrinterStreamReader::PrinterStreamReader(const PageSetup& setup, PageSink sink)
    : setup_{std::max(setup.width, 1), std::max(setup.height, 1), std::max(setup.linesPerPage, 0)},
      sink_(std::move(sink)) {
  Reset();
}

void PrinterStreamReader::Reset() {
  condensed_ = false;
  bold_ = false;
  lineSpacing_ = kSixthInchLine;
  formLength_ = setup_.linesPerPage > 0 ? setup_.linesPerPage * kSixthInchLine : setup_.height;
}

void PrinterStreamReader::Feed(std::string_view bytes) {
  for (char c : bytes) Byte(uint8_t(c));
}

void PrinterStreamReader::Byte(uint8_t b) {
  switch (state_) {
    case State::kText: TextByte(b); return;
    case State::kEscape: EscapeByte(b); return;
    case State::kSkipData:
      if (--skipLeft_ <= 0) state_ = State::kText;
      return;
    case State::kSkipToNul:
      if (b == 0 || --skipLeft_ <= 0) state_ = State::kText;
      return;
  }
}

void PrinterStreamReader::TextByte(uint8_t b) {
  switch (b) {
    case pc::kNul: return;  // the readiness probe prints nothing
    case pc::kEsc:
      escape_.assign(1, char(b));
      state_ = State::kEscape;
      return;
    case pc::kCarriageReturn: x_ = 0; return;
    case pc::kLineFeed: LineFeed(); return;
    case pc::kFormFeed: FormFeed(); return;
    case pc::kShiftIn: condensed_ = true; return;
    case pc::kDc2: condensed_ = false; return;
    default: break;
  }
  if (b < 32) {
    ++skipped_;
    return;
  }
  Print(b);
}

void PrinterStreamReader::EscapeByte(uint8_t b) {
  escape_ += char(b);
  const EscapeShape shape = ShapeOf(escape_);
  switch (shape.kind) {
    case EscapeShape::kIncomplete: return;
    case EscapeShape::kComplete:
      state_ = State::kText;
      Interpret(escape_);
      return;
    case EscapeShape::kDataFollows:
      ++skipped_;
      skipLeft_ = shape.data;
      state_ = skipLeft_ > 0 ? State::kSkipData : State::kText;
      return;
    case EscapeShape::kUpToNul:
      ++skipped_;
      skipLeft_ = shape.data;
      state_ = State::kSkipToNul;
      return;
  }
}

void PrinterStreamReader::Interpret(const std::string& s) {
  switch (uint8_t(s[1])) {
    case pc::kShiftIn: condensed_ = true; return;
    case pc::kEscInitialize: Reset(); return;
    case pc::kEscBoldOn: bold_ = true; return;
    case pc::kEscBoldOff: bold_ = false; return;
    case pc::kEscEighthInchLines: lineSpacing_ = kEighthInchLine; return;
    case pc::kEscSixthInchLines: lineSpacing_ = kSixthInchLine; return;
    case pc::kEscPageLength: {
      const int lines = uint8_t(s[2]);
      if (lines > 0 && lines <= 127) {
        formLength_ = lines * lineSpacing_;
        return;
      }
      const int inches = s.size() > 3 ? uint8_t(s[3]) : 0;
      if (lines == 0 && inches > 0 && inches <= 22) {
        formLength_ = inches * kDownStepsPerInch;
        return;
      }
      break;  // a length the command set does not allow
    }
    default: break;
  }
  ++skipped_;
}

int PrinterStreamReader::PageEnd() const { return std::min(formLength_, setup_.height); }

PrintedLine& PrinterStreamReader::CurrentLine() {
  if (!lineOpen_) {
    page_.lines.push_back(PrintedLine{y_, {}});
    lineOpen_ = true;
  }
  return page_.lines.back();
}

void PrinterStreamReader::Print(uint8_t b) {
  touched_ = true;
  const int width = condensed_ ? kCondensedWidth : kNormalWidth;
  const int x = x_;
  x_ += width;
  if (x + width > setup_.width) return;  // past the sheet's edge
  PrintedLine& line = CurrentLine();
  if (line.runs.empty() || line.runs.back().condensed != condensed_ || line.runs.back().bold != bold_ ||
      line.runs.back().End() != x) {
    line.runs.push_back(PrintedRun{x, condensed_, bold_, {}});
  }
  line.runs.back().bytes += char(b);
}

void PrinterStreamReader::LineFeed() {
  touched_ = true;
  CurrentLine();  // a line fed past empty is a blank line of the page
  lineOpen_ = false;
  x_ = 0;
  y_ += lineSpacing_;
  if (y_ + lineSpacing_ > PageEnd()) {
    EndPage();
    pageFromOverflow_ = true;
  }
}

void PrinterStreamReader::FormFeed() {
  // A page that ended at its height is not ended a second time by a form feed right after.
  if (!touched_ && pageFromOverflow_) {
    pageFromOverflow_ = false;
    return;
  }
  EndPage();
}

void PrinterStreamReader::EndPage() {
  sink_(page_);
  ++pages_;
  page_.lines.clear();
  lineOpen_ = false;
  touched_ = false;
  pageFromOverflow_ = false;
  x_ = 0;
  y_ = 0;
}

void PrinterStreamReader::Finish() {
  if (state_ == State::kEscape) ++skipped_;  // cut short at the end of the stream
  state_ = State::kText;
  if (touched_ || pages_ == 0) EndPage();
}

std::vector<PrintedPage> ReadPrinterStream(std::string_view bytes, const PageSetup& setup, int64_t* skipped) {
  std::vector<PrintedPage> pages;
  PrinterStreamReader reader(setup, [&pages](const PrintedPage& p) { pages.push_back(p); });
  reader.Feed(bytes);
  reader.Finish();
  if (skipped) *skipped = reader.skipped();
  return pages;
}

}  // namespace vrd::lpt
