/*
 * Turns each leftover of an interrupted replacement into a finding, naming its file in the report
 * as unread beforehand.
 */
#include "datacheck/leftovers_check.h"

#include "common/replacement_leftovers.h"

namespace vrd::check {

void CheckLeftovers(DataSet& set, Report& report) {
  for (const ReplacementLeftover& l : FindReplacementLeftovers(set.files(), set.PathOf(""), set.settingsPath())) {
    report.AddUnreadFile(l.name);
    report.Add({l.name, 0, "", l.kind, l.what, l.effect});
  }
}

}  // namespace vrd::check
