#include "tools/standins/empty_data_set.h"

#include "common/bytes.h"

namespace vrd {

namespace {

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A label of six lines of 40 characters: R/X number and date, patient, drug and quantity,
// two direction lines, doctor and refills.
std::string BasicLabelLayout() {
  Bytes b(256, 0);
  auto place = [&](size_t at, int line, int column, int length) {
    PutInt16(b, at, int16_t(line));
    PutInt16(b, at + 2, int16_t(column));
    PutInt16(b, at + 4, int16_t(length));
  };
  PutInt16(b, 0, 6);    // lines per label
  PutInt16(b, 2, 40);   // characters per line
  place(4, 1, 1, 6);    // R/X number
  place(66, 1, 31, 8);  // issue date
  place(22, 2, 1, 36);  // patient name
  place(34, 3, 1, 25);  // drug name
  place(52, 3, 28, 8);  // quantity and unit
  PutInt16(b, 58, 4);   // first direction line
  PutInt16(b, 60, 1);   // direction column
  PutInt16(b, 62, 39);  // direction width
  PutInt16(b, 64, 2);   // direction lines
  place(28, 6, 1, 25);  // doctor name
  place(78, 6, 28, 13); // refills remaining
  return AsString(b);
}

}  // namespace

std::vector<DataFileImage> EmptyDataSet() {
  std::vector<DataFileImage> files;
  files.push_back({"DRUGS.DAT", std::string(82 * 27, '\0')});
  files.push_back({"RXINDEX.DAT", std::string(4 * 100, '\0')});
  Bytes header(256, 0);
  PutInt32(header, 248, 2);
  files.push_back({"PRESFILE.DAT", AsString(header)});
  std::string sig;
  for (int i = 0; i < 70; ++i) {
    Bytes r(28, ' ');
    PutInt16(r, 4, 0);
    PutInt16(r, 26, 0);
    sig += AsString(r);
  }
  files.push_back({"SIGDESC.DAT", sig});
  files.push_back({"LABEL.DAT", BasicLabelLayout()});
  for (const char* name : {"DOCTORS.DAT", "PATIENTS.DAT", "PATINDEX.DAT", "SIGEXT.DAT", "TRANFILE.DAT"})
    files.push_back({name, ""});
  return files;
}

}  // namespace vrd
