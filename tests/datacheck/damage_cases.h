// Damaged data sets, one for each kind of damage the checker knows: the sample set with a
// targeted change of bytes at a field, and the findings it must give (file, record, kind).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/datacheck/check_fixture.h"

namespace vrd::testing {

// What --repair does about the damage.
enum class Mend {
  kRebuilt,     // rebuilt from the records: a check of the copy is clean
  kListed,      // nothing to rebuild it from: the copy keeps it and the check of the copy lists it
  kNotCopied,   // SETTINGS.DAT, which the copy of the data files does not hold
  kOwnTest,     // what the copy holds is checked by a test of its own
  kLeftBehind,  // a leftover of a replacement in the data folder, which the copy does not take
};

struct DamageCase {
  const char* name;
  // Damages the files and gives the findings expected.
  std::function<std::vector<Where>(DataFiles& files)> damage;
  Mend mend;
};

std::vector<DamageCase> DamageCases();
// The case's name as a test name.
std::string CaseName(const DamageCase& c);

// The sample files with a SETTINGS.DAT of a new file's values.
DataFiles WithSettings(DataFiles files);

}  // namespace vrd::testing
