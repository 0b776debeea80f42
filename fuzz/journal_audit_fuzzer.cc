// vrd-audit on arbitrary journals: the table, the lines for --json and --verify end on every
// input, and nothing they print holds a control character but the line ends, whatever bytes
// the journal holds. Input: AUDIT.LOG and DRUGS.DAT, split by the marker.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "audit/event_table.h"
#include "audit/journal_entry.h"
#include "audit/journal_lines.h"
#include "audit/vrd_audit.h"
#include "common/drug_record.h"
#include "fuzz/memory_file.h"

namespace {

using namespace vrd;
using namespace vrd::fuzz;

// No byte below 32 but the line end, no 127, no C1 control in UTF-8.
bool SafeForATerminal(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7f) return false;
    if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) < 0xa0)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> pieces = SplitInput(data, size, 2);
  MemoryFile journal(pieces[0]);
  std::unique_ptr<RecordFile> drugs = MemoryRecordFile(pieces[1], kDrugRecordLength);

  std::ostringstream table, lines;
  audit::EntryParser parser;
  audit::JournalEntry entry;
  std::string why;
  audit::WriteTableHeader(table);
  const Status read = audit::ForEachLine(journal, pieces[0].size(), [&](const audit::JournalLine& line) {
    if (parser.Parse(line.text, &entry, &why)) {
      audit::WriteTableRow(table, entry);
    } else {
      audit::WriteUnreadableRow(table, line.number, why);
    }
    lines << audit::WithControlsEscaped(line.text) << '\n';
  });
  Require(read.ok(), "a journal in memory is read to its end");
  Require(SafeForATerminal(table.str()), "the table holds no control character");
  Require(SafeForATerminal(lines.str()), "the lines for --json hold no control character");
  for (const std::string& row : [&] {
         std::vector<std::string> rows;
         std::istringstream in(table.str());
         for (std::string r; std::getline(in, r);) rows.push_back(r);
         return rows;
       }()) {
    size_t columns = 0;
    for (unsigned char c : row) columns += (c & 0xc0) != 0x80;
    Require(columns <= 79, "each row of the table fits 79 columns");
  }

  std::ostringstream report, errors;
  const int status = audit::VerifyJournal(journal, drugs.get(), report, errors);
  Require(status >= 0 && status <= 2, "verify ends with 0, 1 or 2");
  Require(SafeForATerminal(report.str()) && SafeForATerminal(errors.str()), "verify's report holds no control");
  return 0;
}
