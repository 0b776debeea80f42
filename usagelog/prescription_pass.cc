#include "usagelog/prescription_pass.h"

#include <algorithm>
#include <vector>

#include "common/prescription_records.h"
#include "usagelog/work_crew.h"

namespace vrd {

namespace {

// The pass is over before helpers would have started for a file of this many pieces or fewer.
constexpr int64_t kMostPiecesOnOneThread = 4;
// Beyond this many threads the reads go no faster (the memory sets the pace), and each adds
// two pieces' buffers.
constexpr int kMostThreads = 8;

size_t PiecesOf(int64_t first, int64_t last) {
  return last < first ? 0 : size_t((last - first) / int64_t(kPieceRecords) + 1);
}

void Place(int64_t first, int64_t last, size_t number, Piece* piece) {
  piece->first = first + int64_t(number * kPieceRecords);
  piece->records = size_t(std::min<int64_t>(last - piece->first + 1, int64_t(kPieceRecords)));
}

}  // namespace

void PassOnOneThread(File& presFile, const MatchRule& rule, int64_t first, int64_t last, const PieceTaker& take) {
  Piece piece;
  const size_t pieces = PiecesOf(first, last);
  for (size_t n = 0; n < pieces; ++n) {
    Place(first, last, n, &piece);
    SearchPiece(presFile, rule, &piece);
    if (!take(piece)) return;
  }
}

void PassOnThreads(Threads& host, int threads, File& presFile, const MatchRule& rule, int64_t first, int64_t last,
                   const PieceTaker& take) {
  WorkCrew crew(host, threads);
  // The buffers are made here, on this thread, once for the pass: allocations on the helpers
  // would each take memory of their own (an allocator's arena a thread).
  std::vector<Piece> places(crew.places());
  for (Piece& piece : places) piece.bytes.reserve(kPieceRecords * kPrescriptionRecordLength);
  crew.Run(
      PiecesOf(first, last),
      [&](size_t n, size_t place) {
        Piece& piece = places[place];
        Place(first, last, n, &piece);
        SearchPiece(presFile, rule, &piece);
      },
      [&](size_t, size_t place) { return take(places[place]); });
}

int ThreadsForPass(int processors, int64_t records) {
  const int64_t pieces = int64_t(PiecesOf(1, records));
  if (pieces <= kMostPiecesOnOneThread) return 1;
  return int(std::clamp<int64_t>(std::min<int64_t>(processors, pieces), 1, kMostThreads));
}

}  // namespace vrd
