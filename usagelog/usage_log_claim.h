// One usage log at a time per data folder. Two runs would share DRUSELOG.WRK (and, from one
// start folder, PRESCIDX.UNS and PRESCIDX.SRT) and print each other's lines, so the run that
// scans holds the usage-log byte of DRUSELOG.WRK exclusively until its log is printed and its
// work files are gone. No lock file: the lock goes with the run, however it ends.
#pragma once

#include <memory>

#include "common/program.h"
#include "host/files.h"

namespace vrd {

// Takes the claim before the scan touches any work file. True: the log may be made (*held
// keeps the claim; on a file system without locks the user is told once and it goes on). False:
// another run is making its log; rows 21 to 23 have said so and that nothing was printed, and
// no work file was touched.
bool ClaimUsageLog(Program& p, std::unique_ptr<File>* held);

}  // namespace vrd
