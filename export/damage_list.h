// What vrd-export met in the data that the programs would not read as a sound record: each is
// said on standard error with its file and record as it is met, and kept for the export's own
// "damage" table.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace vrd::exporting {

struct Damage {
  std::string file;
  int64_t record = 0;  // 0: the file as a whole
  std::string field;   // empty: the record as a whole
  std::string what;
};

class DamageList final {
 public:
  explicit DamageList(std::ostream& err) : err_(err) {}
  void Add(std::string file, int64_t record, std::string field, std::string what);
  const std::vector<Damage>& kept() const { return kept_; }
  int64_t count() const { return count_; }

  // So many are kept for the table; beyond them they are only said (a set of a million broken
  // records must not fill the memory).
  static constexpr size_t kMostKept = 100000;

 private:
  std::ostream& err_;
  std::vector<Damage> kept_;
  int64_t count_ = 0;
};

}  // namespace vrd::exporting
