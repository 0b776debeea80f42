// receipt_stress [PROCESSES] [RECEIPTS]: the stress run of several terminals on one drug.
// PROCESSES copies of STOCKER's whole dialogue (RunStocker on the real file layer and its real
// record locks, one process each) book RECEIPTS receipts of 5 units each on AMOXICILLIN 500MG
// in one DRUGS.DAT, as fast as a clerk who never pauses. A clerk whose pick is refused (the
// drug is being changed at another terminal) must have been told so on the screen; it picks
// again. At the end the quantity on hand must be the quantity before plus every receipt that
// was saved, and nothing else: no receipt lost, none counted twice. With the audit journal on,
// every receipt saved must have exactly one line, whole, each taking the stock on from where the
// line before left it, and the chain and DRUGS.DAT must verify. Prints the figures; exit status
// 0 when they hold.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sstream>
#include <string>

#include "audit/journal_entry.h"
#include "audit/journal_lines.h"
#include "audit/vrd_audit.h"
#include "common/drug_file.h"
#include "common/journal_append.h"
#include "host/posix_files.h"
#include "host/posix_session.h"
#include "inventory/stocker.h"
#include "tools/dataset/drug_file_builder.h"

namespace vrd {
namespace {

constexpr int kDrug = 29;  // AMOXICILLIN 500MG
constexpr int kUnitsPerReceipt = 5;
constexpr int32_t kOnHandBefore = 300;

struct Tally {
  int saved = 0;
  int refused = 0;
};

// A clerk at one terminal: reads where the cursor stands and keys what that prompt wants, a
// receipt after another, then leaves.
class ClerkHost final : public Host {
 public:
  ClerkHost(const std::string& root, int receipts) : files_(Drives(root)), left_(receipts) {}
  const Tally& tally() const { return tally_; }

  Screen& screen() override { return screen_; }
  void PresentSoon() override {}
  FileSystem& files() override { return files_; }
  HostPaths& paths() override { return paths_; }
  std::unique_ptr<PrinterPort> OpenPrinter() override { throw std::runtime_error("STOCKER does not print"); }
  Status Exec(const std::string&) override { return Status::Ok(); }
  CalendarDate Today() override { return {2026, 12, 25}; }
  LocalTime Now() override { return PosixNow(); }
  SessionFacts Session() override { return PosixSession(); }
  // The journal is on, whatever the environment says.
  std::string Environment(const std::string& name) override {
    return name == kJournalSwitch ? "" : PosixEnvironment(name);
  }
  void SystemLog(const std::string&) override {}
  void Pause(int) override {}

  Key ReadKey() override {
    if (keys_.empty()) Decide();
    const Key k = keys_.front();
    keys_.pop_front();
    return k;
  }

 private:
  static DriveMap Drives(const std::string& root) {
    DriveMap d;
    d.folders['C' - 'A'] = root + "/C";
    d.currentDirectory = root + "/cwd";
    return d;
  }

  void Type(const std::string& script) {
    for (Key k : ParseKeyScript(script)) keys_.push_back(k);
  }

  void Decide() {
    const int row = screen_.row(), column = screen_.column();
    if (screen_.RowText(23).find("is being changed at another terminal - Press any Key") != std::string::npos) {
      ++tally_.refused;
      return Type(" ");
    }
    if (screen_.RowText(22).find("NOT saved") != std::string::npos) throw std::runtime_error("a save failed");
    if (row == 4 && column == 17) {  // the name prompt: after a save, or at the start
      if (saving_) ++tally_.saved, saving_ = false;
      return Type(left_ > 0 ? "AMO{Enter}" : "{Esc}");
    }
    if (row == 23 && column == 52) return Type("2{Enter}");  // the pick
    if (row == 20 && column == 23) return Type("2");         // the menu
    if (row == 22 && column == 25) return Type(std::to_string(kUnitsPerReceipt) + "{Enter}");
    if (row == 22 && column == 67) return Type("1{Enter}");  // its cost
    if (row == 20 && column == 16) {                         // More Changes ? N
      saving_ = true;
      --left_;
      return Type("{Enter}");
    }
    throw std::runtime_error("the clerk does not know this screen:\n" + screen_.Dump());
  }

  Screen screen_;
  PosixFileSystem files_;
  PosixHostPaths paths_;
  std::deque<Key> keys_;
  int left_;
  bool saving_ = false;
  Tally tally_;
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string MakeDataFolder() {
  std::string root = (std::filesystem::temp_directory_path() / "vrd-stress-XXXXXX").string();
  if (!mkdtemp(root.data())) throw std::runtime_error("cannot make a folder");
  using dataset::DrugSpec;
  WriteFile(
      root + "/C/VRD/DAT/DRUGS.DAT",
      dataset::BuildDrugFile(
          {DrugSpec{"AMOXICILLIN 250MG", 93310705, "250MG", "CAP", 0.125f, 'L', 5, 500, 40, "TEV", 'P', {1, 3}},
           DrugSpec{
               "AMOXICILLIN 500MG", 93310905, "500MG", "CAP", 0.2f, 'L', 5, kOnHandBefore, 40, "TEV", 'P', {1, 3}}}));
  ParameterRecord parameters = NewParameterRecord({2026, 12, 25});
  WriteFile(
      root + "/cwd/SETTINGS.DAT",
      std::string(reinterpret_cast<const char*>(EncodeParameterRecord(parameters).data()), kParameterRecordLength));
  return root;
}

int32_t OnHand(const std::string& root) {
  DriveMap drives;
  drives.folders['C' - 'A'] = root + "/C";
  PosixFileSystem fs(drives);
  std::unique_ptr<RecordFile> drugs;
  DrugRecord d;
  if (!OpenRecordFile(fs, "C:\\VRD\\DAT\\DRUGS.DAT", OpenMode::kReadOnly, kDrugRecordLength, &drugs).ok() ||
      !ReadDrug(*drugs, kDrug, &d).ok())
    throw std::runtime_error("cannot read the drug back");
  return d.QuantityOnHand;
}

// The journal after the run: one whole stock.save line a receipt saved, each receipt taking
// the stock on by 5 from the one before, and a clean --verify. Prints what is wrong.
bool JournalHolds(const std::string& root, int saved) {
  DriveMap drives;
  drives.folders['C' - 'A'] = root + "/C";
  PosixFileSystem fs(drives);
  std::unique_ptr<File> journal;
  std::unique_ptr<RecordFile> drugs;
  if (!fs.Open("C:\\VRD\\DAT\\AUDIT.LOG", OpenMode::kReadOnly, &journal).ok() ||
      !OpenRecordFile(fs, "C:\\VRD\\DAT\\DRUGS.DAT", OpenMode::kReadOnly, kDrugRecordLength, &drugs).ok()) {
    std::printf("the journal or DRUGS.DAT cannot be opened\n");
    return false;
  }
  uint64_t length = 0;
  if (!journal->Size(&length).ok()) return false;
  audit::EntryParser parser;
  audit::JournalEntry entry;
  std::string why;
  int lines = 0, wrong = 0;
  int64_t onHand = kOnHandBefore;
  const Status read = audit::ForEachLine(*journal, length, [&](const audit::JournalLine& line) {
    ++lines;
    const bool whole = !line.cutShort && parser.Parse(line.text, &entry, &why) && entry.kind == "stock.save" &&
                       entry.drug == kDrug && entry.before->onHand == onHand &&
                       entry.after->onHand == onHand + kUnitsPerReceipt;
    if (!whole && wrong++ < 5) std::printf("journal line %lld is wrong: %.*s\n", (long long)line.number, int(line.text.size()), line.text.data());
    onHand += kUnitsPerReceipt;
  });
  std::ostringstream report, errors;
  const int verified = audit::VerifyJournal(*journal, drugs.get(), report, errors);
  std::printf("journal: %d line(s) for %d receipt(s) saved, %d wrong; verify: %s", lines, saved, wrong,
              (report.str() + errors.str()).c_str());
  return read.ok() && lines == saved && wrong == 0 && verified == 0;
}

int Stress(int processes, int receipts) {
  const std::string root = MakeDataFolder();
  int results[2];
  if (pipe(results) != 0) return 2;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < processes; ++i) {
    if (fork() != 0) continue;
    ClerkHost host(root, receipts);
    int status = 0;
    try {
      RunStocker(host);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "clerk %d: %s\n", i, e.what());
      status = 1;
    }
    const Tally t = host.tally();
    const int line[2] = {t.saved, t.refused};
    if (write(results[1], line, sizeof line) != sizeof line) status = 1;
    _exit(status);
  }
  close(results[1]);
  Tally all;
  int line[2];
  while (read(results[0], line, sizeof line) == sizeof line) all.saved += line[0], all.refused += line[1];
  bool clean = true;
  for (int i = 0; i < processes; ++i) {
    int status = 0;
    wait(&status);
    clean = clean && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int32_t onHand = OnHand(root);
  const int64_t expected = kOnHandBefore + int64_t(all.saved) * kUnitsPerReceipt;
  const int64_t lost = (expected - onHand) / kUnitsPerReceipt;
  std::printf(
      "processes %d, receipts saved %d of %d, picks refused and told %d, receipts lost %lld; "
      "on hand %d (expected %lld), %.2f s\n",
      processes, all.saved, processes * receipts, all.refused, (long long)lost, onHand, (long long)expected, seconds);
  const bool journaled = JournalHolds(root, all.saved);
  std::filesystem::remove_all(root);
  return clean && all.saved == processes * receipts && onHand == expected && journaled ? 0 : 1;
}

}  // namespace
}  // namespace vrd

int main(int argc, char** argv) {
  const int processes = argc > 1 ? std::atoi(argv[1]) : 8;
  const int receipts = argc > 2 ? std::atoi(argv[2]) : 200;
  if (processes < 1 || receipts < 1) {
    std::fprintf(stderr, "usage: receipt_stress [PROCESSES] [RECEIPTS]\n");
    return 2;
  }
  try {
    return vrd::Stress(processes, receipts);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "receipt_stress: %s\n", e.what());
    return 1;
  }
}
