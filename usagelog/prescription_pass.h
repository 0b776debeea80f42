// The pass over PRESFILE.DAT: records `first` to `last` in pieces of kPieceRecords counted from
// `first`, each read and searched (SearchPiece) and then handed to take in record order. A
// take that returns false ends the pass: no later piece is taken. The pieces, and so what take
// is given and in which order, are the same whatever the number of threads.
#pragma once

#include <cstdint>
#include <functional>

#include "host/files.h"
#include "host/threads.h"
#include "usagelog/log_match_rule.h"
#include "usagelog/prescription_piece.h"

namespace vrd {

using PieceTaker = std::function<bool(const Piece&)>;

// The reference: each piece read, searched and taken in turn on this thread.
void PassOnOneThread(File& presFile, const MatchRule& rule, int64_t first, int64_t last, const PieceTaker& take);

// `threads` threads in all, this one among them (helpers started through the host): pieces are
// read and searched on any of them and taken on this one, in order.
void PassOnThreads(Threads& host, int threads, File& presFile, const MatchRule& rule, int64_t first, int64_t last,
                   const PieceTaker& take);

// The threads a pass over `records` records takes where `processors` are allowed: never more
// than the processors, and one where more would not pay (a small file, too few processors).
int ThreadsForPass(int processors, int64_t records);

}  // namespace vrd
