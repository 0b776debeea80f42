// The suite's hot routines one by one: the mask formatter, a key in the field editor, the drug
// name walk over a full drug file, the check that a file is still in place before a write,
// the R/X lookup along a long chain, the directions, and the in-process sort of a full log's
// sort lines. Files live in the scripted host's temporary folder, so the reads are real reads
// from the page cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/drug_file.h"
#include "common/field_editor.h"
#include "common/file_in_place.h"
#include "common/mask_format.h"
#include "common/parameters.h"
#include "common/prescription_lookup.h"
#include "common/text.h"
#include "host/scripted_host.h"
#include "common/sig_text.h"
#include "tools/dataset/drug_file_builder.h"
#include "tools/dataset/prescription_files_builder.h"
#include "usagelog/log_sort.h"
#include "usagelog/sort_line.h"

namespace vrd {
namespace {

// ---- FormatMask ----

void BM_FormatMask(benchmark::State& state) {
  struct Case {
    const char* mask;
    const char* value;
  };
  // Whole numbers, fractions cut and filled, a negative, and overflow.
  const Case cases[] = {{"######", "12345"}, {"####.##", "12.3456"}, {"#####.###", "-7.5"},
                        {"##", "123"},       {"#######.##", "0.01"}, {"###.####", "999.9999"}};
  for (auto _ : state)
    for (const Case& c : cases) benchmark::DoNotOptimize(FormatMask(c.mask, c.value));
  state.SetItemsProcessed(state.iterations() * int64_t(std::size(cases)));
}
BENCHMARK(BM_FormatMask);

// ---- EditField: one key typed into a field of the scripted host ----

void BM_EditFieldKey(benchmark::State& state) {
  const int width = int(state.range(0));
  ScriptedHost host;
  Program p(host);
  p.parameters = NewParameterRecord(CalendarDate{2026, 12, 22});
  p.colors = ColorsOf(p.parameters);
  std::string text;
  int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < width; ++i) host.Press(keys::Char(uint8_t('A' + i % 26)));
    host.Press(keys::Enter);
    text.assign(size_t(width), ' ');
    state.ResumeTiming();
    EditField(p, 10, 20, KindText, text, width);
    keys += width + 1;
  }
  state.SetItemsProcessed(keys);  // items/s: keys handled a second
}
BENCHMARK(BM_EditFieldKey)->Arg(8)->Arg(25);

// ---- FindDrugs on a drug file of 32,767 records ----

// Drugs 28 to 32767, every one under the prefix "CA", so one chain holds them all.
class FullDrugFile final {
 public:
  FullDrugFile() {
    std::vector<dataset::DrugSpec> drugs;
    for (int n = dataset::DrugRecordNumber(0); n <= 32767; ++n) {
      dataset::DrugSpec d;
      char name[32];
      std::snprintf(name, sizeof name, "CAPTOPRIL %05d", n);
      d.name = name;
      d.strength = "25MG";
      d.unit = "TAB";
      drugs.push_back(d);
    }
    host_.WriteFile("C:\\VRD\\DAT\\DRUGS.DAT", dataset::BuildDrugFile(drugs));
    if (!OpenRecordFile(host_.files(), "C:\\VRD\\DAT\\DRUGS.DAT", OpenMode::kReadOnly, kDrugRecordLength, &file_).ok())
      std::abort();
  }
  RecordFile& file() { return *file_; }

 private:
  ScriptedHost host_;
  std::unique_ptr<RecordFile> file_;
};

FullDrugFile& DrugFile() {
  static FullDrugFile file;
  return file;
}

// "CAZ" is past every name: the walk reads the whole chain and lists nothing.
void BM_FindDrugsWholeChain(benchmark::State& state) {
  RecordFile& drugs = DrugFile().file();
  int read = 0;
  for (auto _ : state) read = FindDrugs(drugs, "CAZ").recordsRead;
  state.counters["records_read"] = read;
  state.SetItemsProcessed(state.iterations() * read);
}
BENCHMARK(BM_FindDrugsWholeChain)->Unit(benchmark::kMillisecond);

// Matches start two thirds of the way along; the walk ends at the 90th.
void BM_FindDrugsFullList(benchmark::State& state) {
  RecordFile& drugs = DrugFile().file();
  int read = 0;
  for (auto _ : state) read = FindDrugs(drugs, "CAPTOPRIL 22").recordsRead;
  state.counters["records_read"] = read;
}
BENCHMARK(BM_FindDrugsFullList)->Unit(benchmark::kMillisecond);

// What every record write and every drug's pick now costs first: the open file against the
// file at its path (two stat calls).
void BM_CheckFileInPlace(benchmark::State& state) {
  File& drugs = DrugFile().file().file();
  for (auto _ : state) benchmark::DoNotOptimize(CheckFileInPlace(drugs).ok());
}
BENCHMARK(BM_CheckFileInPlace);

// ---- LookupRx along one long bucket chain ----

void BM_LookupRxLongChain(benchmark::State& state) {
  const int chain = int(state.range(0));
  dataset::PrescriptionFilesBuilder b;
  // R/X numbers 100, 200, ...: all in bucket 1. The one looked up is last in the chain.
  for (int i = 1; i <= chain; ++i) b.AddPrescription(dataset::SamplePrescription(100 * i));
  ScriptedHost host;
  for (const auto& [name, bytes] : b.Build()) host.WriteFile("C:\\VRD\\DAT\\" + name, bytes);
  std::unique_ptr<RecordFile> index, pres;
  if (!OpenRecordFile(host.files(), "C:\\VRD\\DAT\\RXINDEX.DAT", OpenMode::kReadOnly, kRxIndexRecordLength, &index)
           .ok() ||
      !OpenRecordFile(host.files(), "C:\\VRD\\DAT\\PRESFILE.DAT", OpenMode::kReadOnly, kPrescriptionRecordLength, &pres)
           .ok())
    std::abort();
  for (auto _ : state) {
    const RxLookup r = LookupRx(*index, *pres, 100 * chain);
    if (!r.found) state.SkipWithError("not found");
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * chain);  // items/s: records along the chain
}
BENCHMARK(BM_LookupRxLongChain)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

// ---- ExpandSig and WrapSig ----

SigTable AbbreviationTable() {
  const char* const pairs[][2] = {
      {"TAB", "TAKE ONE TABLET"}, {"2TAB", "TAKE TWO TABLETS"}, {"CAP", "TAKE ONE CAPSULE"},  {"PO", "BY MOUTH"},
      {"QD", "ONCE DAILY"},       {"BID", "TWICE DAILY"},       {"TID", "THREE TIMES DAILY"}, {"PRN", "AS NEEDED"},
      {"PAIN", "FOR PAIN"},       {"WF", "WITH FOOD"},          {"10D", "FOR 10 DAYS"},       {"SHK", "SHAKE WELL"},
  };
  SigTable table;
  // 70 entries as SIGDESC.DAT holds them: fillers first, so a lookup walks most of the table.
  for (int i = 0; table.size() + std::size(pairs) < 70; ++i) {
    SigDescRecord r;
    r.Abbreviation = PadRight("Z" + std::to_string(i), 4);
    r.AbbreviationLength = 4;
    r.Expansion = PadRight("FILLER", 20);
    r.ExpansionLength = 6;
    table.push_back(r);
  }
  for (const auto& p : pairs) {
    SigDescRecord r;
    r.Abbreviation = PadRight(p[0], 4);
    r.AbbreviationLength = int16_t(std::string(p[0]).size());
    r.Expansion = PadRight(p[1], 20);
    r.ExpansionLength = int16_t(std::string(p[1]).size());
    table.push_back(r);
  }
  return table;
}

// Directions of 105 characters and a continuation, as a long label has them.
const char kLongDirections[] =
    "2TAB,PO,BID,WF,10D,PRN,PAIN,SHK,TAKE WITH A FULL GLASS OF WATER,,TAB,PO,QD,CAP,PO,TID,WF,PRN,PAIN,10D,"
    "SHK,REF,UT,";

void BM_ExpandSig(benchmark::State& state) {
  const SigTable table = AbbreviationTable();
  for (auto _ : state) benchmark::DoNotOptimize(ExpandSig(kLongDirections, table));
}
BENCHMARK(BM_ExpandSig);

void BM_WrapSig(benchmark::State& state) {
  const std::string expanded = ExpandSig(kLongDirections, AbbreviationTable());
  for (auto _ : state) benchmark::DoNotOptimize(WrapSig(expanded, 40, kMostSigLines));
}
BENCHMARK(BM_WrapSig);

// ---- The sort of a full log: 32,767 sort lines, PRESCIDX.UNS to PRESCIDX.SRT ----

void BM_SortLines(benchmark::State& state) {
  ScriptedHost host;
  std::string unsorted;
  unsigned x = 12345;
  for (int n = 1; n <= 32767; ++n) {
    x = x * 1103515245u + 12345u;
    unsorted += SortLine(int32_t(x % 999999), int16_t(x % 4), int16_t((x >> 8) % 4), n) + "\r\n";
  }
  host.WriteFile(kUnsortedFileName, unsorted);
  for (auto _ : state)
    if (!SortTextFile(host.files(), kUnsortedFileName, kSortedFileName).ok()) state.SkipWithError("sort failed");
  state.SetItemsProcessed(state.iterations() * 32767);
  state.SetBytesProcessed(state.iterations() * int64_t(unsorted.size()));
}
BENCHMARK(BM_SortLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrd

BENCHMARK_MAIN();
