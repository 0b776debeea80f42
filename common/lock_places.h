// Where the suite's record locks lie. Locks are advisory and change no byte of any file: they
// keep the suite's own programs from one another when several terminals share one data folder.
//
// A record is locked on its own bytes. What stands for a whole data set or a job (the data set
// is in use, a usage log is being made) is locked in a lock area past any byte the files it is
// taken on can hold (DRUGS.DAT, RXINDEX.DAT and DRUSELOG.WRK stay far below 2 GB), so it never
// meets a record lock; the area lies below 2^31, so lock managers of 32-bit offsets keep it too.
#pragma once

#include <cstdint>

namespace vrd {

inline constexpr uint64_t kLockArea = 0x7FFFF000;
// Held shared by every running program of the suite on its main data file (DRUGS.DAT, or
// RXINDEX.DAT for RXCOPY) and by reading tools; exclusively by whatever replaces data files.
inline constexpr uint64_t kDataSetInUseByte = kLockArea + 0;
// Held exclusively on DRUSELOG.WRK by the DISPLOG run that scans, sorts and prints.
inline constexpr uint64_t kUsageLogByte = kLockArea + 1;
// Held exclusively on AUDIT.LOG by the program adding a line, from the read of the last line
// (whose hash the new one carries) until the new line is on disk.
inline constexpr uint64_t kJournalAppendByte = kLockArea + 2;

// The bytes of record n (from 1) of a file of records of this length.
inline constexpr uint64_t RecordLockOffset(int64_t n, uint64_t recordLength) { return uint64_t(n - 1) * recordLength; }

}  // namespace vrd
