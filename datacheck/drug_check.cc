/*
 * Checks the drug file in stages that depend on one another. CheckDrugFile loads the names and
 * slots and gives up with kUnknown when the letter index is not whole. DrugFileChecks then walks
 * the slots, marking the records found under their own prefix, marks whatever the chains reach at
 * all, and finally judges the records by those two sets of marks. The text check comes last
 * because it reads only reached records.
 */
#include "datacheck/drug_check.h"

#include <algorithm>
#include <vector>

#include "common/record_text_fields.h"
#include "common/text.h"
#include "datacheck/drug_names.h"
#include "datacheck/record_stream.h"
#include "datacheck/text_fields.h"

namespace vrd::check {

namespace {

constexpr const char* kFile = "DRUGS.DAT";
constexpr const char* kNotByName = "it cannot be found by name (STOCKER and DISPLOG never list it)";

std::string Quoted(const std::string& name) { return "\"" + Shown(TrimRight(name)) + "\""; }
std::string Num(int64_t n) { return std::to_string(n); }

constexpr std::span<const TextSpan> kTextFields = record_text::kDrug;
constexpr TextUse kTextUse{kFile, "STOCKER and DISPLOG show them"};

class DrugFileChecks final {
 public:
  DrugFileChecks(const DrugNames& d, Report& report)
      : d_(d),
        report_(report),
        ownSlot_(d.next.size(), false),
        reached_(d.next.size(), false),
        walkOf_(d.next.size(), 0) {}

  // CheckPlace reads the marks of both earlier steps, so it must run last; before them,
  // well-placed drugs would be reported as unreachable.
  void Run() {
    for (int letter = 0; letter < d_.indexRecords; ++letter)
      for (int slot = 1; slot <= kSlotsPerLetter; ++slot) CheckSlot(letter, slot);
    MarkReachable();
    for (int64_t n = kFirstDrugRecord; n <= d_.reachable; ++n) CheckPlace(n);
  }

  // Drug records some slot's chain reaches.
  const std::vector<bool>& reached() const { return reached_; }

 private:
  std::string Range() const { return "the drug records (28 to " + Num(d_.reachable) + ")"; }

  void Add(int64_t record, std::string field, std::string kind, std::string what, std::string effect) {
    report_.Add({kFile, record, std::move(field), std::move(kind), std::move(what), std::move(effect)});
  }

  void CheckSlot(int letter, int slot) {
    // Slots count from 1 and the array from 0, so slot 1 is element 0. A head of 0 means an empty
    // slot and is no fault.
    const int16_t head = d_.slots[size_t(letter)][size_t(slot - 1)];
    if (head == 0) return;
    const int64_t indexRecord = kFirstIndexRecord + letter;
    const std::string prefix = SlotPrefix(letter, slot);
    const std::string field = "slot " + Num(slot) + " (" + Shown(prefix) + ")";
    if (!d_.IsDrug(head)) {
      Add(indexRecord, field, "link-out-of-range", "link to record " + Num(head) + " lies outside " + Range(),
          "a search for " + Shown(prefix) +
              " ends with \"Drug file damaged\": no drug of this prefix can be found by name");
      return;
    }
    // A head of another prefix is reported but not walked, so its chain earns no ownSlot_ marks
    // from here. Drugs of this prefix further along are then reported one by one in CheckPlace as
    // lying in the wrong chain.
    if (d_.names[size_t(head)].compare(0, 2, prefix) != 0) {
      Add(indexRecord, field, "slot-head",
          "the slot starts at record " + Num(head) + ", " + Quoted(d_.names[size_t(head)]) +
              ", a drug of another prefix",
          "a search for " + Shown(prefix) + " starts among other names: drugs of this prefix are not found by name");
      return;
    }
    // The count is raised before use, so walks are numbered from 1 and the initial 0 in walkOf_
    // matches no walk.
    Walk(head, prefix, ++walks_);
  }

  // Follows the chain of one slot while its names carry the slot's prefix: past them the chain
  // may run on into later prefixes, where every search stops by itself.
  void Walk(int64_t p, const std::string& prefix, int walk) {
    // On entry to each round p is a drug record whose name carries the prefix: CheckSlot ensures
    // it for the head, and the tests below for the successors. The loop ends because a step goes
    // only to a record this walk has not marked, and there are finitely many.
    for (;;) {
      walkOf_[size_t(p)] = walk;
      ownSlot_[size_t(p)] = true;
      const int64_t q = d_.next[size_t(p)];
      if (q == 0) return;
      // The range test has to precede the lookups below, which use q as an index; a negative or
      // too large link would read outside the vectors.
      if (!d_.IsDrug(q)) {
        Add(p, "NextDrug", "link-out-of-range", "link to record " + Num(q) + " lies outside " + Range(),
            "the chain stops here: a search past " + Quoted(d_.names[size_t(p)]) +
                " ends with \"Drug file damaged\" and drugs after it cannot be found by name");
        return;
      }
      // Only a mark of the current walk means a loop. A record marked by an earlier slot's walk is
      // a different case, left to the prefix test below.
      if (walkOf_[size_t(q)] == walk) {
        Add(p, "NextDrug", "chain-loop", "link back to record " + Num(q) + ", earlier in the same chain",
            "a search that reaches it ends with \"Drug file damaged\"");
        return;
      }
      const std::string& name = d_.names[size_t(q)];
      // Equal names are in order. After a fault the walk goes on from the lower name, so one
      // misplaced drug gives one finding: in ABX, ABC, ABM only ABC is reported, since ABM is
      // compared with ABC. The finding is placed at q, the record out of order, not at the link
      // leading to it.
      if (name < d_.names[size_t(p)]) {
        Add(q, "DrugName", "name-order",
            Quoted(name) + " sorts below " + Quoted(d_.names[size_t(p)]) + " of record " + Num(p) +
                ", the drug before it in the chain",
            "a search stops at the first name above its text: drugs after this point may not be found by name");
        if (name.compare(0, 2, prefix) != 0) return;
      } else if (name.compare(0, 2, prefix) != 0) {
        return;  // the chain runs on into a later prefix
      }
      p = q;
    }
  }

  // Every record some slot's chain reaches, however far it runs.
  void MarkReachable() {
    // A chain is followed until it meets a record already marked, as everything beyond that was
    // marked when it was first passed. This also ends loops and keeps the work to one visit a
    // record. IsDrug comes first in the condition because it guards the index into reached_.
    for (int letter = 0; letter < d_.indexRecords; ++letter)
      for (int slot = 0; slot < kSlotsPerLetter; ++slot)
        for (int64_t p = d_.slots[size_t(letter)][size_t(slot)]; d_.IsDrug(p) && !reached_[size_t(p)];
             p = d_.next[size_t(p)])
          reached_[size_t(p)] = true;
  }

  void CheckPlace(int64_t n) {
    const std::string& name = d_.names[size_t(n)];
    int letter = 0, slot = 0;
    if (!SlotOfName(name, &letter, &slot)) {
      Add(n, "DrugName", "name-without-slot",
          "the name " + Quoted(name) + " has no index slot for its first two characters", kNotByName);
      return;
    }
    // A mark here means the drug was found under its own prefix. Without it, reached_ tells a drug
    // hanging in a foreign chain from one that no link leads to.
    if (ownSlot_[size_t(n)]) return;
    const std::string prefix = Shown(SlotPrefix(letter, slot));
    if (reached_[size_t(n)]) {
      Add(n, "", "wrong-slot",
          Quoted(name) + " lies only in the chain of another prefix, not under slot " + Num(slot) + " (" + prefix + ")",
          kNotByName);
    } else {
      Add(n, "", "unreachable", Quoted(name) + " is reached by no slot and no chain", kNotByName);
    }
  }

  const DrugNames& d_;
  Report& report_;
  std::vector<bool> ownSlot_;  // reached from the slot of its own prefix
  std::vector<bool> reached_;  // reached from any slot
  // Storing the walk's number instead of a flag saves clearing the vector before each slot.
  std::vector<int> walkOf_;    // the last walk that passed each record
  int walks_ = 0;
};

// The text of the drugs the index reaches (those it does not are reported as such).
void CheckDrugText(RecordFile& drugs, const DrugNames& d, const std::vector<bool>& reached, Report& report) {
  Status s = StreamRecords(drugs, kFirstDrugRecord, d.reachable, [&](int64_t n, const uint8_t* bytes) {
    if (reached[size_t(n)]) ReportUnwrittenText(report, kTextUse, n, bytes, kTextFields);
  });
  if (!s.ok())
    report.Add({kFile, 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                "every program that reads drugs meets the same failure"});
}

}  // namespace

int64_t CheckDrugFile(DataSet& set, Report& report) {
  CheckedFile f = OpenChecked(set, report, kFile, kDrugRecordLength,
                              "STOCKER and DISPLOG say there is no drug file and offer to start DATAINIT; RXCOPY "
                              "prints labels without label codes");
  if (!f.file) return kUnknown;
  if (f.records == 0) {
    report.Add({kFile, 0, "", "file-empty", "the file holds no record",
                "STOCKER and DISPLOG say there is no drug file and offer to start DATAINIT"});
    return kUnknown;
  }
  DrugNames names;
  Status s = LoadDrugNames(*f.file, &names);
  if (!s.ok()) {
    report.Add({kFile, 0, "", "file-unreadable", "the file cannot be read: " + s.message(),
                "every program that reads drugs meets the same failure"});
    return kUnknown;
  }
  // Stops here because the slots of the missing letters would read as empty, and their drugs would
  // be reported as unreachable. With 20 records in the file the finding is placed at record 21,
  // the first one lacking.
  if (names.indexRecords < kIndexLetters) {
    report.Add({kFile, f.records + 1, "letter index", "index-missing",
                "the file ends at record " + Num(f.records) + ": the header and the letter index need records 1 to 27",
                "a search for a letter whose index record is missing ends with \"Drug file damaged\""});
    return kUnknown;
  }
  // This finding does not end the check: the records up to 32767 are still examined, and those
  // above take no part.
  if (f.records > kHighestRecordNumber)
    report.Add({kFile, kHighestRecordNumber + 1, "", "beyond-record-numbers",
                "the file holds " + Num(f.records) + " records: record numbers are 16-bit and end at 32767",
                "records after 32767 cannot be linked, found or named by a prescription"});
  DrugFileChecks checks(names, report);
  checks.Run();
  CheckDrugText(*f.file, names, checks.reached(), report);
  // The lower bound gives 27 for a file without drug records, so the caller's range of 28 to 27 is
  // empty and every drug number falls outside it.
  return std::max<int64_t>(names.reachable, kFirstDrugRecord - 1);
}

}  // namespace vrd::check
