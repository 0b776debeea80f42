// The audit journal's costs, for docs/performance.md:
//   journal_bench save N on|off DIR
//                                N saves of one drug as STOCKER makes them in DIR/DRUGS.DAT
//                                (the journal line appended to DIR/AUDIT.LOG and synced, then
//                                the record written and synced), or with "off" the record alone;
//                                prints the time a save took. DIR decides the disk measured.
//   journal_bench make N DIR     a journal of N chained stock saves of 50 drugs in DIR/AUDIT.LOG
//                                and the DRUGS.DAT they leave, for timing vrd-audit --verify.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/drug_file.h"
#include "common/journal_append.h"
#include "common/line_hash.h"
#include "host/forwarding_host.h"
#include "host/posix_files.h"
#include "host/scripted_host.h"
#include "inventory/stock_journal.h"
#include "tools/dataset/drug_file_builder.h"

namespace vrd {
namespace {

constexpr int kDrugs = 50;

std::vector<dataset::DrugSpec> Drugs(const std::vector<int32_t>& onHand) {
  std::vector<dataset::DrugSpec> drugs;
  for (int i = 0; i < kDrugs; ++i) {
    dataset::DrugSpec d;
    char name[32];
    std::snprintf(name, sizeof name, "DRUG %03d", i + 1);
    d.name = name;
    d.quantity = onHand[size_t(i)];
    d.cost = 0.25f;
    drugs.push_back(d);
  }
  return drugs;
}

// The scripted host's clock and session over the files of a folder of the disk to measure.
class FolderHost final : public ForwardingHost {
 public:
  FolderHost(Host& facts, const std::string& folder) : ForwardingHost(facts), files_(Drives(folder)) {}
  FileSystem& files() override { return files_; }

 private:
  static DriveMap Drives(const std::string& folder) {
    DriveMap d;
    d.currentDirectory = folder;
    return d;
  }
  PosixFileSystem files_;
};

int Save(int n, bool journal, const std::string& folder) {
  ScriptedHost facts;
  FolderHost host(facts, folder);
  std::ofstream(folder + "/DRUGS.DAT", std::ios::binary) << dataset::BuildDrugFile(Drugs(std::vector<int32_t>(kDrugs, 100)));
  std::remove((folder + "/AUDIT.LOG").c_str());
  std::unique_ptr<RecordFile> drugs;
  if (!OpenRecordFile(host.files(), "DRUGS.DAT", OpenMode::kReadWriteExisting, kDrugRecordLength, &drugs).ok()) return 1;
  DrugRecord before;
  if (!ReadDrug(*drugs, kFirstDrugRecord, &before).ok()) return 1;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    DrugRecord after = before;
    after.QuantityOnHand = before.QuantityOnHand + 5;
    if (journal) {
      const AuditEvent e = StockSaveEvent(kFirstDrugRecord, before, after, {ReceiptAction(before, after)});
      if (!AppendToJournal(host, "AUDIT.LOG", "STOCKER", e, TryJournalLock, nullptr).ok()) return 1;
    }
    if (!WriteDrug(*drugs, kFirstDrugRecord, after).ok()) return 1;
    before = after;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d saves %s the journal: %.3f ms a save\n", n, journal ? "with" : "without", 1000 * seconds / n);
  return 0;
}

int Make(long n, const std::string& folder) {
  ScriptedHost host;  // its clock and session: the same for every line, as fast as can be
  std::ofstream out(folder + "/AUDIT.LOG", std::ios::binary);
  std::vector<int32_t> onHand(kDrugs, 100);
  std::string previous = kNoLineBefore;
  for (long i = 0; i < n; ++i) {
    const int d = int(i % kDrugs);
    DrugRecord before;
    before.DrugName = "DRUG 001";
    before.QuantityOnHand = onHand[size_t(d)];
    before.UnitCost = 0.25f;
    DrugRecord after = before;
    after.QuantityOnHand = before.QuantityOnHand + 1;
    const AuditEvent e = StockSaveEvent(int16_t(kFirstDrugRecord + d), before, after, {ReceiptAction(before, after)});
    const std::string line = JournalLine(host, "STOCKER", e, previous);
    out << line << '\n';
    previous = LineHash(line);
    onHand[size_t(d)] = after.QuantityOnHand;
  }
  std::ofstream(folder + "/DRUGS.DAT", std::ios::binary) << dataset::BuildDrugFile(Drugs(onHand));
  return out ? 0 : 1;
}

}  // namespace
}  // namespace vrd

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "save" && argc > 4) return vrd::Save(std::atoi(argv[2]), std::string(argv[3]) != "off", argv[4]);
  if (mode == "make" && argc > 3) return vrd::Make(std::atol(argv[2]), argv[3]);
  std::fprintf(stderr, "usage: journal_bench save N on|off DIR | journal_bench make N DIR\n");
  return 2;
}
