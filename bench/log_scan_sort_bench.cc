// DISPLOG's scan and sort over the files of a data set (make_dataset FOLDER 1000000), timed
// against a sequential read of PRESFILE.DAT in the same run, and the in-process sort of the
// PRESCIDX.UNS the scan wrote against `LC_ALL=C sort` of the same file.
//
//   log_scan_sort_bench DATA-FOLDER [RUNS]
//
// The log takes the first ten drugs of DRUGS.DAT over every date (DRUGS=N: the first N). The
// scan takes the threads DISPLOG would take (THREADS=N: N threads, at most the processors
// allowed; THREADS=1 is the pass on one thread). Each run also times the scan and sort on one
// thread, in turn with the others: "one_thread_ms" and "scan_to_one_thread", the median of each
// run's own ratio.
// Prints "name value" lines: medians in milliseconds, the median of each run's ratio to the
// read, the match count and the peak resident memory in KiB; and each run's times.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/drug_file.h"
#include "common/parameters.h"
#include "host/freed_memory.h"
#include "host/scripted_host.h"
#include "usagelog/log_scan.h"
#include "usagelog/log_sort.h"

extern char** environ;

namespace vrd {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Reads the whole file in 128 KiB reads, as cat does.
void ReadThrough(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) std::exit(2);
  std::vector<char> buffer(128 * 1024);
  while (read(fd, buffer.data(), buffer.size()) > 0) {
  }
  close(fd);
}

// `LC_ALL=C sort -o OUT IN`, waited for.
void ExternalSort(const std::string& in, const std::string& out) {
  std::vector<std::string> env = {"LC_ALL=C", "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string sort = "sort", o = "-o";
  std::string inCopy = in, outCopy = out;
  char* argv[] = {sort.data(), o.data(), outCopy.data(), inCopy.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "sort", nullptr, nullptr, argv, envp.data()) != 0) std::exit(2);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(2);
}

double Timed(const std::function<void()>& f) {
  const Clock::time_point start = Clock::now();
  f();
  return MsSince(start);
}

int Run(const std::string& dataFolder, int runs) {
  KeepFreedMemoryForReuse();  // as DISPLOG does
  ScriptedHost host;
  const std::string dat = host.driveC() + "/VRD/DAT";
  std::filesystem::create_directories(dat);
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
    std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                    dat + "/" + entry.path().filename().string());
  Program p(host);
  p.parameters = NewParameterRecord(CalendarDate{2026, 12, 22});
  p.colors = ColorsOf(p.parameters);
  p.catalogue = BuildCatalogue(p.parameters, true);

  SelectedDrugList list;
  {
    std::unique_ptr<RecordFile> drugs;
    if (!OpenRecordFile(host.files(), "C:\\VRD\\DAT\\DRUGS.DAT", OpenMode::kReadOnly, kDrugRecordLength, &drugs).ok())
      return 2;
    const char* drugCount = std::getenv("DRUGS");  // DRUGS=N: the first N drugs only
    const int count = drugCount ? std::clamp(std::atoi(drugCount), 1, int(kMaxSelectedDrugs)) : int(kMaxSelectedDrugs);
    for (int n = kFirstDrugRecord; n < kFirstDrugRecord + count; ++n) {
      DrugRecord d;
      // With NO_MATCH set, drug numbers no prescription has: the pass alone is timed.
      const int16_t number = int16_t(std::getenv("NO_MATCH") ? n + 20000 : n);
      if (ReadDrug(*drugs, n, &d).ok()) list.entries.push_back(SelectedDrug{number, d.DrugName, 0});
    }
  }
  const LogDateRange range{890101, 261222, "01-01-89", "12-22-26"};
  const std::string presFile = dat + "/PRESFILE.DAT";
  const std::string unsorted = host.cwd() + "/" + kUnsortedFileName;
  const std::string kept = host.cwd() + "/KEPT.UNS";
  const std::string externalOut = host.cwd() + "/EXTERNAL.SRT";

  const int threads = std::getenv("THREADS") ? std::atoi(std::getenv("THREADS")) : 0;
  ReadThrough(presFile);  // the page cache warm for every run
  std::vector<double> read, scanSort, scanToRead, oneThread, scanToOneThread, inSort, extSort;
  int matches = 0;
  const auto scanAndSort = [&](int withThreads) {
    for (SelectedDrug& d : list.entries) d.RxFound = 0;
    return Timed([&] {
      const ScanResult r =
          withThreads > 0 ? ScanPrescriptions(p, list, range, withThreads) : ScanPrescriptions(p, list, range);
      if (r.failed) std::exit(3);
      matches = r.matchCount;
      if (matches > 0 && !SortTextFile(host.files(), kUnsortedFileName, kSortedFileName).ok()) std::exit(3);
    });
  };
  for (int run = 0; run < runs; ++run) {
    read.push_back(Timed([&] { ReadThrough(presFile); }));
    oneThread.push_back(scanAndSort(1));
    scanSort.push_back(scanAndSort(threads));
    scanToRead.push_back(scanSort.back() / read.back());
    scanToOneThread.push_back(scanSort.back() / oneThread.back());
    if (matches == 0) continue;
    std::filesystem::copy_file(unsorted, kept, std::filesystem::copy_options::overwrite_existing);
    inSort.push_back(Timed([&] {
      if (!SortTextFile(host.files(), "KEPT.UNS", kSortedFileName).ok()) std::exit(3);
    }));
    extSort.push_back(Timed([&] { ExternalSort(kept, externalOut); }));
  }
  if (matches == 0) inSort = extSort = {0};
  if (host.ReadFile(kSortedFileName) != host.ReadFile("EXTERNAL.SRT")) {
    std::fprintf(stderr, "the two sorts differ\n");
    return 4;
  }
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("presfile_bytes %llu\n", (unsigned long long)std::filesystem::file_size(presFile));
  std::printf("matches %d\n", matches);
  for (size_t i = 0; i < read.size(); ++i)
    std::printf("run %zu read %.2f scan_sort %.2f one_thread %.2f\n", i + 1, read[i], scanSort[i], oneThread[i]);
  std::printf("read_ms %.2f\nscan_sort_ms %.2f\nscan_to_read %.3f\n", Median(read), Median(scanSort),
              Median(scanToRead));
  std::printf("one_thread_ms %.2f\nscan_to_one_thread %.3f\n", Median(oneThread), Median(scanToOneThread));
  std::printf("in_process_sort_ms %.2f\nexternal_sort_ms %.2f\n", Median(inSort), Median(extSort));
  std::printf("maxrss_kib %ld\n", usage.ru_maxrss);
  return 0;
}

}  // namespace
}  // namespace vrd

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: log_scan_sort_bench DATA-FOLDER [RUNS]\n");
    return 2;
  }
  return vrd::Run(argv[1], argc > 2 ? std::atoi(argv[2]) : 5);
}
