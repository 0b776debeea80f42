#include "common/printer_channel.h"

#include "common/screen_kit.h"

namespace vrd {

Status PrinterChannel::Send(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + 8);
  int column = column_;
  for (char c : bytes) {
    if (column == kPrinterLineWidth) {
      out += printer_controls::kLineEnd;
      column = 0;
    }
    out += c;
    ++column;
  }
  if (out.empty()) return Status::Ok();
  Status s = port_->Send(out.data(), out.size());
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
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return SendLine(shown);
}

PrinterChannel OpenPrinter(Program& p) {
  PrinterChannel channel(p.host.OpenPrinter());
  while (!channel.SendProbe().ok()) {
    p.screen().Locate(23, 1);
    UseErrorColors(p);
    p.screen().WriteLine("Line Printer Fault - Please Put on line and Press any Key");
    p.screen().Locate(23, 59);
    UseNormalColors(p);
    WaitForKey(p);
    ClearLine(p, 23);
  }
  return channel;
}

void PaperPrompt(Program& p, std::string_view text) {
  p.screen().Locate(20, 1);
  UseNormalColors(p);
  p.screen().WriteLine(text);
  p.screen().Locate(20, int(text.size()) + 2);
  WaitForKey(p);
  ClearLine(p, 20);
}

}  // namespace vrd
