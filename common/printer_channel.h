// The printer channel "LPT1:": lines of bytes ended by CR LF, a line width of 132, and the
// readiness probe that waits, with the fault dialogue on row 23, until the printer takes a
// first byte.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/printer_controls.h"
#include "common/program.h"
#include "host/printer.h"

namespace vrd {

inline constexpr int kPrinterLineWidth = 132;

class PrinterChannel final {
 public:
  explicit PrinterChannel(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}
  PrinterChannel(PrinterChannel&&) = default;

  // Sends bytes with no line end; after 132 characters without a line end, a line end goes in.
  Status Send(std::string_view bytes);
  // Sends text followed by CR LF.
  Status SendLine(std::string_view text);
  // Sends the readiness probe, the single byte 0. It prints nothing, so it takes no place in
  // the line: the first line after it breaks at 132 characters like every other line.
  Status SendProbe() { return port_->Send(printer_controls::kProbe.data(), printer_controls::kProbe.size()); }
  // Sends a line of text from the data files followed by CR LF, each control byte (0 to 31,
  // 127) as a blank: a name holding ESC must not reach the printer as a command. The suite's
  // own printer controls go through SendLine.
  Status SendTextLine(std::string_view text);
  // Ends the print run (a spooler command is closed and waited for).
  Status Finish() { return port_->Finish(); }

 private:
  std::unique_ptr<PrinterPort> port_;
  int column_ = 0;  // characters sent since the last line end
};

// Opens the printer and sends the probe byte 0 until the printer takes it. Each refusal shows
// "Line Printer Fault - Please Put on line and Press any Key" on row 23 and, on the row below,
// the printer and the host's reason, and waits for a key: any key tries again, Esc gives the
// print up. Ok with *channel ready for the lines, or the refusal given up on. What the user
// typed last is on the screen before the printer is reached, and while the printer keeps the
// program waiting a line on row 24 says so.
Status OpenPrinter(Program& p, std::unique_ptr<PrinterChannel>* channel);

// Ends a print run: the output is finished (a print command is closed and waited for) and the
// keys typed while it printed are thrown away. The status is the output's.
Status EndPrint(Program& p, PrinterChannel& channel);

// One whole print run, from the probe to the end of the output: the printer opened as with
// OpenPrinter, the lines sent by `send`, and the output ended with EndPrint either way. The
// status is the first failure; *givenUp (when given) tells a run given up with Esc at the
// printer fault, when nothing was sent.
Status PrintRun(Program& p, const std::function<Status(PrinterChannel&)>& send, bool* givenUp = nullptr);

// The text on row 20 in the normal colours, the cursor one blank after it, one key, row 20
// blanked.
void PaperPrompt(Program& p, std::string_view text);

}  // namespace vrd
