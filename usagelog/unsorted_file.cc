/*
 * Hands back the unsorted work file only once its size reads as zero; one holding data is closed,
 * deleted and opened afresh, for a limited number of tries. A failed open returns at once, while a
 * failed size query or delete is tried again.
 */
#include "usagelog/unsorted_file.h"

#include "usagelog/log_sort.h"

namespace vrd {

namespace {

// Tries at emptying a PRESCIDX.UNS left by an earlier run before giving up.
constexpr int kEmptyingAttempts = 3;

}  // namespace

Status OpenEmptyUnsorted(FileSystem& fs, std::unique_ptr<File>* out, std::string* what) {
  Status last;
  for (int attempt = 0; attempt < kEmptyingAttempts; ++attempt) {
    Status s = fs.Open(kUnsortedFileName, OpenMode::kReadWrite, out);
    if (!s.ok()) {
      *what = "The log's work file PRESCIDX.UNS cannot be made.";
      return s;
    }
    uint64_t size = 0;
    s = (*out)->Size(&size);
    if (s.ok() && size == 0) return s;
    out->reset();
    last = s.ok() ? fs.Delete(kUnsortedFileName) : s;
    // Replaces the successful delete's status, so running out of tries cannot return success.
    if (last.ok()) last = Status::IoError("PRESCIDX.UNS was deleted but came back with data");
  }
  *what = "The work file PRESCIDX.UNS of an earlier run cannot be emptied.";
  return last;
}

}  // namespace vrd
