// The directions on arbitrary abbreviation tables, directions and label widths: ExpandSig ends
// with a text no longer than its terms and their expansions allow; WrapSig gives exactly the
// lines asked for, none wider than its window, and laid end to end they are the start of the
// expanded text (nothing lost in the middle, nothing repeated).
// Input: width (2 bytes, signed), line count (1 byte, signed), SIGDESC.DAT bytes, the marker,
// the directions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/memory_file.h"
#include "common/sig_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  if (size < 3) return 0;
  const int width = int(int16_t(uint16_t(data[0] | data[1] << 8)));
  const int lineCount = int(int8_t(data[2]));
  const std::vector<std::string> pieces = SplitInput(data + 3, size - 3, 2);
  SigTable table;
  for (size_t at = 0; at < pieces[0].size() && table.size() < size_t(kSigTableSize); at += kSigDescRecordLength) {
    const std::string record = pieces[0].substr(at, kSigDescRecordLength);
    table.push_back(DecodeSigDescRecord(Bytes(record.begin(), record.end())));
  }
  const std::string& directions = pieces[1];

  const std::string expanded = ExpandSig(directions, table);
  const size_t commas = size_t(std::count(directions.begin(), directions.end(), ','));
  Require(expanded.size() <= directions.size() + commas * 21, "expansion bounded by the terms");

  const std::vector<std::string> lines = WrapSig(expanded, width, lineCount);
  Require(lines.size() == size_t(std::max(lineCount, 0)), "the lines asked for");
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t most = width < 1 ? 0 : size_t(width) + (i == 0 ? 1 : 0);
    Require(lines[i].size() <= most, "a line fits its window");
    joined += lines[i];
  }
  Require(expanded.compare(0, joined.size(), joined) == 0 && joined.size() <= expanded.size(),
          "the lines are the expanded text in order");
  return 0;
}
