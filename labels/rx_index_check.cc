/*
 * Sorts the opened file into three cases, in this order: data lets the program go on, a fault
 * other than a missing or empty file ends it with that reason, and the rest get the DATAINIT
 * advice.
 */
#include "labels/rx_index_check.h"

#include "common/screen_kit.h"
#include "common/start_up.h"
#include "labels/screen_places.h"

namespace vrd {

using namespace rxcopy;

std::optional<Outcome> CheckRxIndexFile(Program& p, RecordFile* rxIndex, const Status& openStatus) {
  if (HasData(rxIndex)) return std::nullopt;
  const Status why = WhyNotMissing(rxIndex, openStatus);
  if (!why.ok()) return EndForUnusableDataFile(p, "RXINDEX.DAT", why);
  ShowNoValidFile(p, "RXINDEX.DAT", openStatus);
  WriteAt(p, kRunDataInitAt, "Please run the DATAINIT program! - Press any Key");
  MoveTo(p, kRunDataInitCursorAt);
  UseInputColors(p);
  WaitForKey(p);
  return EndToSystem(p, 1);
}

}  // namespace vrd
