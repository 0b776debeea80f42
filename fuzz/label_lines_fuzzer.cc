// The label placer on arbitrary layouts and label data: BuildLabelLines gives LinesPerLabel lines
// of exactly LabelWidth characters (none for a layout below 1), and no item reaches outside its
// line. Input: LABEL.DAT record, prescription, patient, doctor, then the options byte, the ten
// label codes and the direction lines (split at line ends), each piece split by the marker.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/memory_file.h"
#include "labels/label_lines.h"

namespace {
vrd::Bytes AsBytes(const std::string& s) { return vrd::Bytes(s.begin(), s.end()); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  const std::vector<std::string> pieces = SplitInput(data, size, 5);
  LabelData d;
  d.layout = DecodeLabelLayout(AsBytes(pieces[0]));
  // A label is at most a page of a wide printer here: the placer builds every line in memory,
  // and the fuzzer's question is where the items land, not how much memory a page takes.
  if (int64_t(d.layout.LinesPerLabel) * std::max<int64_t>(d.layout.LabelWidth, 1) > (1 << 20)) return 0;
  d.prescription = DecodePrescriptionRecord(AsBytes(pieces[1]));
  d.patient = DecodePatientRecord(AsBytes(pieces[2]));
  d.doctor = DecodeDoctorRecord(AsBytes(pieces[3]));
  const std::string& rest = pieces[4];
  ParameterRecord parameters;
  parameters.AlphaRefill = rest.empty() ? 'N' : ((rest[0] & 1) ? 'Y' : 'N');
  for (size_t i = 0; i < d.labelCodes.size() && i + 1 < rest.size(); ++i) d.labelCodes[i] = uint8_t(rest[i + 1]);
  d.issueDateText = rest.substr(std::min<size_t>(rest.size(), 11), 8);
  std::istringstream sig(rest.size() > 19 ? rest.substr(19) : std::string());
  for (std::string line; std::getline(sig, line);) d.sigLines.push_back(line);

  const std::vector<std::string> lines = BuildLabelLines(d, parameters);
  Require(lines.size() == size_t(std::max<int>(d.layout.LinesPerLabel, 0)), "LinesPerLabel lines");
  for (const std::string& line : lines)
    Require(line.size() == size_t(std::max<int>(d.layout.LabelWidth, 0)), "each line exactly LabelWidth");

  // Placing at any place never grows a line.
  std::string line(size_t(std::max<int>(d.layout.LabelWidth, 0)), ' ');
  PlaceText(line, d.layout.SigColumn < 0 ? d.layout.RxNumber[0] : LabelPlace{1, d.layout.SigColumn, d.layout.SigWidth},
            rest);
  Require(line.size() == size_t(std::max<int>(d.layout.LabelWidth, 0)), "a place never grows the line");
  return 0;
}
