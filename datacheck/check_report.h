// What a check of a data set found: one finding per problem, each naming the file, the record,
// the field, what is wrong and what the suite's programs do about it; and the records read in
// each file. Written as text for a person or as one JSON object a line for scripts.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace vrd::check {

struct Finding {
  std::string file;    // "DRUGS.DAT"
  int64_t record = 0;  // 0 = the file as a whole
  std::string field;   // "NextDrug", "slot 2 (AB)", "length"
  std::string kind;    // a short stable name: "link-out-of-range", "chain-loop", ...
  std::string what;    // what is wrong, with the values found
  std::string effect;  // what the programs do about it
};

class Report final {
 public:
  // Findings kept for the listing, per file; any beyond are counted in the summary only, so that
  // a file of garbage cannot fill the memory.
  static constexpr size_t kListedPerFile = 1000;

  // The files in the order they are listed; a file is also added when it is first named.
  void AddFile(const std::string& file);
  void CountRecords(const std::string& file, int64_t records);
  // For a file of no records of the suite's (TRANFILE.DAT): the bytes read, listed as such.
  void CountBytes(const std::string& file, int64_t bytes);
  // A file that is named for what it is and not read (a leftover of a replacement).
  void AddUnreadFile(const std::string& file);
  void Add(Finding finding);

  int64_t problems() const { return problems_; }
  int64_t recordsRead() const;
  const std::map<std::string, int64_t>& kinds() const { return kinds_; }
  // Every finding kept, file by file in listing order, each file's by record.
  std::vector<Finding> Findings() const;

  void WriteText(std::ostream& out, const std::string& folder) const;
  void WriteJson(std::ostream& out, const std::string& folder) const;

 private:
  struct FileEntry {
    std::string name;
    int64_t records = 0;
    int64_t bytes = -1;  // -1: a file of records
    bool read = true;
    int64_t problems = 0;
    std::vector<Finding> listed;
  };
  FileEntry& Entry(const std::string& file);

  std::vector<FileEntry> files_;
  std::map<std::string, int64_t> kinds_;
  int64_t problems_ = 0;
};


// A JSON string of the text (any byte outside printable ASCII escaped), and a finding as one
// JSON object.
std::string JsonText(std::string_view text);
std::string FindingJson(const Finding& finding);

}  // namespace vrd::check
