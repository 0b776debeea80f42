// The printer stream read back as paper: every byte the suite sends (the probe, condensed
// print on and off, CR, LF) and the common line-printer controls a stream from elsewhere may
// hold (ESC @, bold ESC E / ESC F, line spacing ESC 0 / ESC 2, page length ESC C, FF). Other
// controls and escape sequences are skipped whole and counted. A page ends after its height and
// at a form feed; a character past the sheet's right edge is cut off, never wrapped.
// Any bytes at all are taken: a sequence cut short at the end is counted as skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "printout/printed_page.h"

namespace vrd::lpt {

class PrinterStreamReader final {
 public:
  using PageSink = std::function<void(const PrintedPage&)>;

  // Each finished page goes to sink as soon as it is known, so a stream of any length is read
  // in the room of one page.
  PrinterStreamReader(const PageSetup& setup, PageSink sink);

  void Feed(std::string_view bytes);
  // Ends the stream: the page in progress goes out if anything is on it, and a stream that gave
  // no page at all gives one blank page.
  void Finish();

  // Controls and escape sequences the reader does not interpret, each counted once.
  int64_t skipped() const { return skipped_; }
  int64_t pages() const { return pages_; }

 private:
  enum class State { kText, kEscape, kSkipData, kSkipToNul };

  void Byte(uint8_t b);
  void TextByte(uint8_t b);
  void EscapeByte(uint8_t b);
  void Interpret(const std::string& sequence);
  void Print(uint8_t b);
  void LineFeed();
  void FormFeed();
  void EndPage();
  void Reset();
  int PageEnd() const;
  PrintedLine& CurrentLine();

  const PageSetup setup_;
  const PageSink sink_;
  State state_ = State::kText;
  std::string escape_;    // the escape sequence read so far, ESC included
  int64_t skipLeft_ = 0;  // bytes of a skipped sequence still to come
  int64_t skipped_ = 0;
  int64_t pages_ = 0;

  // The printer's settings.
  bool condensed_ = false;
  bool bold_ = false;
  int lineSpacing_ = kSixthInchLine;
  int formLength_ = 0;

  // Where the print head is, and the page so far.
  int x_ = 0;
  int y_ = 0;
  PrintedPage page_;
  bool lineOpen_ = false;          // page_.lines.back() is the line at y_
  bool touched_ = false;           // something printed or fed on this page
  bool pageFromOverflow_ = false;  // this page began because the last one was full
};

// The pages of a whole stream, for tables of cases; skipped gets the count of skipped controls.
std::vector<PrintedPage> ReadPrinterStream(std::string_view bytes, const PageSetup& setup, int64_t* skipped = nullptr);

}  // namespace vrd::lpt
