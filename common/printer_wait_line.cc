/*
 * Shows on row 24 how long the printer has kept the program waiting. PrinterWaitLine returns a
 * watcher that passes each report to one WaitLine, which saves the row before first covering it,
 * redraws as the seconds change and puts the row back when the wait is over. The watcher keeps a
 * reference to the program, which must outlive it.
 */
#include "common/printer_wait_line.h"

#include <array>
#include <memory>

#include "common/screen_kit.h"
#include "common/wrapped_text.h"

namespace vrd {

namespace {

// Row 24 while the line covers it, put back when the wait is over.
class WaitLine final {
 public:
  explicit WaitLine(Program& p) : p_(p) {}

  void Show(const PrinterWait& wait) {
    if (wait.over) {
      Restore();
      return;
    }
    // Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
    const int seconds = (wait.waitedMs + 500) / 1000;
    // Testing shown_ first lets a new wait draw its line even when it begins at the second last
    // shown.
    if (shown_ && seconds == secondsShown_) return;
    // Saving again on a redraw would store the wait line itself as the row to put back.
    if (!shown_) Save();
    Screen& screen = p_.screen();
    const int row = screen.row(), column = screen.column(), fg = screen.foreground(), bg = screen.background();
    UseNormalColors(p_);
    ClearLine(p_, kPrinterWaitRow);
    WriteAt(p_, kPrinterWaitRow, 1, PrinterWaitText(wait));
    screen.SetColors(fg, bg);
    screen.Locate(row, column);
    shown_ = true;
    secondsShown_ = seconds;
    p_.host.PresentNow();
  }

 private:
  void Save() {
    for (int c = 1; c <= int(kRowWidth); ++c) saved_[size_t(c - 1)] = p_.screen().At(kPrinterWaitRow, c);
  }
  void Restore() {
    if (!shown_) return;
    Screen& screen = p_.screen();
    const int row = screen.row(), column = screen.column(), fg = screen.foreground(), bg = screen.background();
    // Cell by cell, because each may have its own colours.
    for (int c = 1; c <= int(kRowWidth); ++c) {
      const Cell& cell = saved_[size_t(c - 1)];
      screen.SetColors(cell.fg, cell.bg);
      screen.Locate(kPrinterWaitRow, c);
      screen.Write(std::string(1, char(cell.ch)));
    }
    screen.SetColors(fg, bg);
    screen.Locate(row, column);
    shown_ = false;
    p_.host.PresentNow();
  }

  Program& p_;
  std::array<Cell, kRowWidth> saved_{};
  bool shown_ = false;
  int secondsShown_ = -1;
};

}  // namespace

std::string PrinterWaitText(const PrinterWait& wait) {
  // The same rounding as in Show, which redraws only when this number changes.
  const int seconds = (wait.waitedMs + 500) / 1000;
  return "Printing - waiting for the printer: " + std::to_string(seconds) + " of " + std::to_string(wait.limitSeconds) +
         " seconds";
}

PrinterWaitWatcher PrinterWaitLine(Program& p) {
  auto line = std::make_shared<WaitLine>(p);
  return [line](const PrinterWait& wait) { line->Show(wait); };
}

}  // namespace vrd
