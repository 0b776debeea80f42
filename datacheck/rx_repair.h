// RXINDEX.DAT and PRESFILE.DAT of a repaired copy: every prescription in the chain of the bucket
// its R/X number gives. What a bucket's chain held of its own prescriptions stays in the order
// it had (so the first valid fill of a number is still the one found), and every prescription no
// chain of its own bucket reached follows, in record order. NextFreeRecord follows the file's
// length. Every other byte of every record is kept.
#pragma once

#include <string>
#include <vector>

#include "host/files.h"

namespace vrd::check {

// rxIndex may be null (the copy's RXINDEX.DAT is then made from nothing). presFile holds at
// least its header.
Status RepairPrescriptionChains(RecordFile* rxIndex, RecordFile& presFile, File& outIndex, File& outPres,
                                std::vector<std::string>* done);

}  // namespace vrd::check
