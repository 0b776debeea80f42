// The printer stream reader on any bytes: it never fails, every character lies on its sheet,
// lines go down the page in order, and reading in pieces gives the pages the whole gives.
// Input: two bytes for the sheet's size, one for the lines per page, one for the piece size,
// then the stream.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/memory_file.h"
#include "printout/page_text.h"
#include "printout/printer_stream_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::lpt;
  if (size < 4) return 0;
  const PageSetup setup{1 + data[0] * 8, 1 + data[1] * 16, data[2] % 100};
  const size_t piece = 1 + data[3] % 64;
  const std::string_view stream(reinterpret_cast<const char*>(data + 4), size - 4);

  auto check = [&](const PrintedPage& page) {
    int lastY = -1;
    for (const PrintedLine& line : page.lines) {
      fuzz::Require(line.y > lastY, "lines go down the page");
      fuzz::Require(line.y < setup.height || line.y == 0, "a line starts on its sheet");
      lastY = line.y;
      for (const PrintedRun& run : line.runs) {
        fuzz::Require(!run.bytes.empty() && run.x >= 0 && run.End() <= setup.width, "a run lies on its sheet");
      }
    }
  };
  std::string whole;
  for (const PrintedPage& page : ReadPrinterStream(stream, setup)) {
    check(page);
    whole += PageText(page) + "\f";
  }
  std::string pieces;
  PrinterStreamReader reader(setup, [&](const PrintedPage& page) { pieces += PageText(page) + "\f"; });
  for (size_t at = 0; at < stream.size(); at += piece) reader.Feed(stream.substr(at, piece));
  reader.Finish();
  fuzz::Require(pieces == whole, "pieces read as the whole");
  fuzz::Require(reader.pages() >= 1, "at least one page");
  return 0;
}
