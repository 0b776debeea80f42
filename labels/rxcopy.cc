#include "labels/rxcopy.h"

#include "common/start_up.h"

namespace vrd {

Outcome RunRxCopy(Host& host) {
  Program p(host);
  if (auto end = StartProgram(p, " REPRINT RX LABEL ", 31, false)) return *end;
  std::unique_ptr<RecordFile> rxIndex;
  Status opened = OpenRecordFile(host.files(), p.catalogue.PathOf("RXINDEX.DAT"), OpenMode::kReadWrite, 4, &rxIndex);
  if (auto end = CheckRxIndexFile(p, rxIndex.get(), opened)) return *end;
  // The R/X prompt comes here; until then the program goes back to the menu.
  return ReturnToLauncher(p);
}

}  // namespace vrd
