/*
 * Breaks outgoing bytes into printer lines and carries a print from the first probe to the end of
 * the output. PrintRun opens the port through OpenPrinter, hands the channel to the caller's
 * function and then calls EndPrint. The channel keeps its column between sends, so a line sent in
 * pieces still breaks at the right place.
 */
#include "common/printer_channel.h"

#include "common/printer_wait_line.h"
#include "common/screen_kit.h"
#include "common/screen_places.h"
#include "common/wrapped_text.h"

namespace vrd {

Status PrinterChannel::Send(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + 8);
  int column = column_;
  for (char c : bytes) {
    // The break goes in before character 133, not after 132, so a line of exactly 132 that
    // SendLine ends gets one CR LF, not two. From column 0, 133 characters go out as 132, CR LF
    // and 1, leaving the column at 1.
    if (column == kPrinterLineWidth) {
      out += printer_controls::kLineEnd;
      column = 0;
    }
    out += c;
    ++column;
  }
  if (out.empty()) return Status::Ok();
  Status s = port_->Send(out.data(), out.size());
  // A refused send leaves the column as it was.
  if (s.ok()) column_ = column;
  return s;
}

Status PrinterChannel::SendLine(std::string_view text) {
  Status s = Send(text);
  if (!s.ok()) return s;
  column_ = 0;
  return port_->Send(printer_controls::kLineEnd.data(), printer_controls::kLineEnd.size());
}

Status PrinterChannel::SendTextLine(std::string_view text) {
  std::string shown(text);
  // The cast matters where char is signed: bytes 128 to 255 would otherwise compare below 32 and
  // be blanked.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return SendLine(shown);
}

namespace {

constexpr const char* kFaultText = "Line Printer Fault - Please Put on line and Press any Key";

void ClearFaultRows(Program& p) {
  UseNormalColors(p);
  ClearRows(p, kPrinterFaultRow, kPrinterFaultRow + 2);
}

// The fault and its reason; true when the user asks to try again, false on Esc.
bool AskAfterFault(Program& p, const Status& refusal) {
  p.screen().Locate(kPrinterFaultRow, 1);
  UseErrorColors(p);
  p.screen().WriteLine(kFaultText);
  const int reasonRows =
      WriteWrapped(p, {kPrinterFaultRow + 1, kPrinterFaultRow + 2}, CapitalizedFirst(refusal.message()));
  UseNormalColors(p);
  // The hint needs the last row, so it gives way to a reason that fills both.
  if (reasonRows < 2) WriteAt(p, kPrinterFaultRow + 2, 1, "Esc gives the print up");
  p.screen().Locate(kPrinterFaultRow, kPrinterFaultCursorColumn);
  const Key key = p.host.ReadKey();
  ClearFaultRows(p);
  return key != keys::Esc;
}

}  // namespace

Status OpenPrinter(Program& p, std::unique_ptr<PrinterChannel>* channel) {
  p.host.PresentNow();
  std::unique_ptr<PrinterPort> port = p.host.OpenPrinter();
  port->WatchWaits(PrinterWaitLine(p));
  auto opened = std::make_unique<PrinterChannel>(std::move(port));
  for (;;) {
    Status probe = opened->SendProbe();
    // Keys typed during the probe must not answer the fault question.
    p.host.DiscardTypedKeys();
    if (probe.ok()) break;
    if (!AskAfterFault(p, probe)) return probe;
  }
  *channel = std::move(opened);
  return Status::Ok();
}

Status EndPrint(Program& p, PrinterChannel& channel) {
  Status s = channel.Finish();
  p.host.DiscardTypedKeys();
  return s;
}

Status PrintRun(Program& p, const std::function<Status(PrinterChannel&)>& send, bool* givenUp) {
  std::unique_ptr<PrinterChannel> channel;
  const Status opened = OpenPrinter(p, &channel);
  if (givenUp) *givenUp = !opened.ok();
  if (!opened.ok()) return opened;
  const Status s = send(*channel);
  // The output is ended either way, so that a print command is closed and waited for.
  const Status finished = EndPrint(p, *channel);
  return s.ok() ? finished : s;
}

void PaperPrompt(Program& p, std::string_view text) {
  p.screen().Locate(kPaperPromptRow, 1);
  UseNormalColors(p);
  p.screen().WriteLine(text);
  // A text of 10 characters ends in column 10, so the cursor goes to 12.
  p.screen().Locate(kPaperPromptRow, int(text.size()) + 2);
  WaitForKey(p);
  ClearLine(p, kPaperPromptRow);
}

}  // namespace vrd
