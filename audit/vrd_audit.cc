/*
 * Runs vrd-audit from the command line to the exit status. RunVrdAudit finds the data set, opens
 * the journal read-only and hands it either to ShowEvents, which prints entries as it reads them,
 * or to VerifyJournal, which reads the whole journal before it looks at a drug. Both take the
 * journal's length once, then parse line by line up to it. Reasons for not running go to err, so
 * out carries only results.
 */
#include "audit/vrd_audit.h"

#include <memory>

#include "audit/audit_options.h"
#include "audit/event_table.h"
#include "audit/journal_entry.h"
#include "audit/journal_lines.h"
#include "audit/journal_verify.h"
#include "common/data_set_place.h"
#include "common/drug_file.h"
#include "common/journal_append.h"
#include "host/host_paths.h"

namespace vrd::audit {

namespace {

constexpr int kDone = 0, kProblems = 1, kCannotRun = 2;

// Rows go out as lines are read, so a read that fails midway returns its status after part of the
// listing has been printed.
Status ShowEvents(File& journal, const AuditOptions& options, std::ostream& out) {
  uint64_t length = 0;
  Status s = SettledLength(journal, &length);
  if (!s.ok()) return s;
  EntryParser parser;
  JournalEntry entry;
  std::string why;
  if (!options.json) WriteTableHeader(out);
  return ForEachLine(journal, length, [&](const JournalLine& line) {
    const bool read = parser.Parse(line.text, &entry, &why);
    // The filter needs a parsed entry, so a line that could not be parsed is shown whatever the
    // filter.
    if (read && !options.filter.Matches(entry)) return;
    if (options.json) {
      out << WithControlsEscaped(line.text) << '\n';
    } else if (read) {
      WriteTableRow(out, entry);
    } else {
      WriteUnreadableRow(out, line.number, why);
    }
  });
}

}  // namespace

// Every line must reach the verifier before DrugsToCompare is asked, because a later line can
// change which drugs count and what their last save is.
int VerifyJournal(File& journal, RecordFile* drugs, std::ostream& out, std::ostream& err) {
  uint64_t length = 0;
  Status s = SettledLength(journal, &length);
  JournalVerifier verifier;
  EntryParser parser;
  JournalEntry entry;
  std::string why;
  if (s.ok()) {
    s = ForEachLine(journal, length, [&](const JournalLine& line) {
      const bool read = parser.Parse(line.text, &entry, &why);
      verifier.Add(line, read ? &entry : nullptr, why);
    });
  }
  if (!s.ok()) {
    err << "vrd-audit: the journal cannot be read: " << s.message() << "\n";
    return kCannotRun;
  }
  const std::vector<int64_t> toCompare = verifier.DrugsToCompare();
  // A missing DRUGS.DAT matters only when there is a drug to compare; otherwise the chain alone
  // decides the result.
  if (!toCompare.empty() && !drugs) {
    err << "vrd-audit: DRUGS.DAT cannot be opened, so the drugs of the journal cannot be compared with it\n";
    return kCannotRun;
  }
  for (int64_t drug : toCompare) {
    DrugRecord record;
    // A number outside 1 to 32767 is never read: drug 40000 becomes NotFound, passes the next test
    // and reaches CompareDrug as nullopt. Any other failure ends the run with 2, before the
    // findings are printed.
    s = drug >= 1 && drug <= 32767 ? ReadDrug(*drugs, int(drug), &record) : Status::NotFound("");
    if (!s.ok() && s.code() != Status::Code::kNotFound) {
      err << "vrd-audit: DRUGS.DAT cannot be read: " << s.message() << "\n";
      return kCannotRun;
    }
    verifier.CompareDrug(drug, s.ok() ? std::optional<DrugRecord>(record) : std::nullopt);
  }
  for (const Finding& f : verifier.findings())
    out << (f.line > 0 ? "line " + std::to_string(f.line) + ": " : std::string("DRUGS.DAT: ")) << f.words << '\n';
  const size_t problems = verifier.findings().size();
  out << kJournalName << ": " << verifier.lines() << " line(s), " << toCompare.size() << " drug(s) compared with DRUGS.DAT, "
      << (problems == 0 ? std::string("the chain is whole and every drug holds its last save")
                        : std::to_string(problems) + " problem(s)")
      << '\n';
  return problems == 0 ? kDone : kProblems;
}

int RunVrdAudit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  AuditOptions options;
  if (std::optional<int> end = ParseAuditCommandLine(args, &options, out, err)) return *end;
  PosixHostPaths paths;
  DataSetPlace place;
  Status s = options.dataFolder.empty() ? FindDataSetFromSettings(paths, "vrd-audit", &place)
                                        : FindDataSetInFolder(paths, options.dataFolder, &place);
  if (!s.ok()) {
    err << "vrd-audit: " << s.message() << "\n";
    return kCannotRun;
  }
  std::unique_ptr<File> journal;
  s = place.files->Open(place.dataPrefix + kJournalName, OpenMode::kReadOnly, &journal);
  if (!s.ok()) {
    err << "vrd-audit: "
        << (s.code() == Status::Code::kNotFound ? std::string("there is no journal ") + kJournalName + " in " + place.folder
                                                 : s.message())
        << "\n";
    return kCannotRun;
  }
  if (options.verify) {
    std::unique_ptr<RecordFile> drugs;
    // A failed open is not reported here, since VerifyJournal decides whether the drugs are
    // needed.
    OpenRecordFile(*place.files, place.dataPrefix + "DRUGS.DAT", OpenMode::kReadOnly, kDrugRecordLength, &drugs).Ignore();
    const int status = VerifyJournal(*journal, drugs.get(), out, err);
    // Output that could not be written turns even a 0 or 1 into 2.
    return out.flush() ? status : kCannotRun;
  }
  s = ShowEvents(*journal, options, out);
  if (!s.ok()) {
    err << "vrd-audit: the journal cannot be read: " << s.message() << "\n";
    return kCannotRun;
  }
  return out.flush() ? kDone : kCannotRun;
}

}  // namespace vrd::audit
