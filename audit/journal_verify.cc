/*
 * Checks the journal against itself and against the drug records, gathering what it finds in
 * findings_. Add must see every line in order, unreadable ones too, as each line is checked
 * against the hash of the one before. On the way it keeps, per drug, the last save and the one
 * before it. When all lines are in, DrugsToCompare names the drugs whose records CompareDrug
 * should be given.
 */
#include "audit/journal_verify.h"

#include <cstring>

#include "common/line_hash.h"

namespace vrd::audit {

namespace {

std::string ValuesText(const StockValues& v) {
  return "on hand " + std::to_string(v.onHand) + ", unit cost " + CostText(v.unitCost);
}

// Compares the cost bit by bit: a NaN equals the same NaN, which == would deny, while 0 and -0
// differ.
bool SameValues(const StockValues& a, const StockValues& b) {
  return a.onHand == b.onHand && std::memcmp(&a.unitCost, &b.unitCost, sizeof(float)) == 0;
}

std::string DrugWords(int64_t drug, const std::string& name) {
  return "drug " + std::to_string(drug) + (name.empty() ? "" : " " + name);
}

}  // namespace

void JournalVerifier::Add(const JournalLine& line, const JournalEntry* entry, const std::string& why) {
  ++lines_;
  const std::string hash = LineHash(line.text);
  const std::string expected = line.number == 1 ? kNoLineBefore : previousHash_;
  // Set before any return, so a line that cannot be read still counts as the predecessor of the
  // next, and one bad line does not make all later ones fail.
  previousHash_ = hash;
  if (line.cutShort)
    findings_.push_back({line.number, "the journal ends in the middle of this line: it was cut short"});
  if (!entry) {
    findings_.push_back({line.number, "this is not a line of the journal (" + why + "): it was edited or cut"});
    return;
  }
  if (entry->prev != expected) {
    findings_.push_back(
        {line.number, line.number == 1
                          ? std::string("the first line does not start the chain: lines were removed from the start")
                          : "the chain breaks here: line " + std::to_string(line.number - 1) +
                                " was edited, or lines were removed, inserted or moved between it and this one"});
  }
  if (entry->kind == "stock.save") AddStockSave(line, *entry, hash);
  if (entry->kind == "write.failed") AddFailedWrite(*entry);
  // Saves made before the replacement say nothing about the new data set, so each drug starts
  // again without a last save.
  if (entry->kind == "data.replace") drugs_.clear();
}

void JournalVerifier::AddStockSave(const JournalLine& line, const JournalEntry& e, const std::string& hash) {
  DrugHistory& h = drugs_[*e.drug];
  if (h.last && !SameValues(h.last->after, *e.before)) {
    findings_.push_back({line.number, DrugWords(*e.drug, e.name) + " was changed outside the journal: this save found " +
                                          ValuesText(*e.before) + ", its save at line " +
                                          std::to_string(h.last->line) + " left " + ValuesText(h.last->after)});
  }
  h.beforeLast = h.last;
  h.last = Save{line.number, hash, e.name, *e.after};
}

void JournalVerifier::AddFailedWrite(const JournalEntry& e) {
  if (!e.drug) return;
  const auto it = drugs_.find(*e.drug);
  if (it == drugs_.end() || !it->second.last || it->second.last->hash != e.failedLine) return;
  // The save did not reach DRUGS.DAT: the record holds what the save before it left.
  it->second.last = it->second.beforeLast;
  // Saves of 50 and then 70, the second one failed, leave 50 as last; only one step back is known,
  // so beforeLast is emptied.
  it->second.beforeLast.reset();
  if (!it->second.last) drugs_.erase(it);
}

std::vector<int64_t> JournalVerifier::DrugsToCompare() const {
  std::vector<int64_t> out;
  for (const auto& [drug, history] : drugs_)
    if (history.last) out.push_back(drug);
  return out;
}

void JournalVerifier::CompareDrug(int64_t drug, const std::optional<DrugRecord>& record) {
  const auto it = drugs_.find(drug);
  if (it == drugs_.end() || !it->second.last) return;
  const Save& save = *it->second.last;
  if (!record) {
    findings_.push_back({0, DrugWords(drug, save.name) + " is not in DRUGS.DAT, though line " +
                                std::to_string(save.line) + " saved it"});
    return;
  }
  const StockValues now{record->QuantityOnHand, record->UnitCost};
  if (SameValues(now, save.after)) return;
  findings_.push_back({0, DrugWords(drug, save.name) + " was changed outside the journal: DRUGS.DAT holds " +
                              ValuesText(now) + ", its last save (line " + std::to_string(save.line) + ") left " +
                              ValuesText(save.after)});
}

}  // namespace vrd::audit
