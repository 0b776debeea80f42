/*
 * Reads one piece of the prescription file in a single call and collects its matches in record
 * order, then in drug list order within a record. Each call resets the results first, so one Piece
 * can be reused for the whole pass.
 */
#include "usagelog/prescription_piece.h"

#include "common/prescription_records.h"

namespace vrd {

namespace rx = prescription_field;

void SearchPiece(File& presFile, const MatchRule& rule, Piece* piece) {
  piece->found.clear();
  piece->whole = 0;
  piece->read = Status::Ok();
  if (piece->records == 0) return;
  piece->bytes.resize(piece->records * kPrescriptionRecordLength);
  size_t got = 0;
  // Records count from 1, so record 1 lies at byte 0.
  piece->read = presFile.ReadAt(uint64_t(piece->first - 1) * kPrescriptionRecordLength, piece->bytes.data(),
                                piece->bytes.size(), &got);
  if (!piece->read.ok()) return;
  // The division drops a partial last record: 1,000 bytes of 256-byte records give 3.
  piece->whole = got / kPrescriptionRecordLength;
  for (size_t i = 0; i < piece->whole; ++i) {
    const uint8_t* record = piece->bytes.data() + i * kPrescriptionRecordLength;
    if (!rule.Listed(record)) continue;
    // No break after a match: one prescription yields a result for each entry it matches.
    for (size_t j = 0; j < rule.entries(); ++j) {
      if (!rule.Matches(record, j)) continue;
      FoundRecord& f = piece->found.emplace_back();
      f.entry = j;
      f.patientNumber = GetField(record, rx::PatientNumber);
      PutSortLineKey(f.line.data(), GetField(record, rx::RxNumber), GetField(record, rx::AuthorizedRefills),
                     GetField(record, rx::CurrentRefill));
      PutLogWorkRecordPrescriptionColumns(record, f.work.data());
    }
  }
}

}  // namespace vrd
