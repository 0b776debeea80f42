// Loading the parameters at start-up, and the paths built from them.
#pragma once

#include <functional>
#include <string>

#include "common/lock_wait.h"
#include "common/program.h"
#include "common/screen_places.h"
#include "host/files.h"

namespace vrd {

inline constexpr const char* kParameterFileName = "SETTINGS.DAT";

// The trimmed data directory followed directly by name (the directory carries its own "\").
std::string DataPath(const ParameterRecord& parameters, const std::string& name);
// The trimmed program directory followed directly by name.
std::string ProgramPath(const ParameterRecord& parameters, const std::string& name);

// The first byte of a directory field that no path may hold (IsForbiddenPathByte),
// or std::string::npos. Such a byte in a damaged SETTINGS.DAT would make a file name the
// system cuts short or reads otherwise (a NUL ends it), so a path outside the data folder.
size_t FirstForbiddenPathByte(const std::string& directory);
// Ok when both directory fields may be made into paths; otherwise kBadPath naming the field,
// the byte and its place ("the data directory in SETTINGS.DAT holds character 0 at position 6,
// which no path may hold").
Status CheckDirectoryFields(const ParameterRecord& parameters);

// DISPLOG's other work files in the data folder: its matches as the scan writes them, and
// sorted.
inline constexpr const char* kUnsortedFileName = "PRESCIDX.UNS";
inline constexpr const char* kSortedFileName = "PRESCIDX.SRT";

// Entries 1 to 10 in the suite's order; with the work file, DRUSELOG.WRK as entry 11.
DataFileCatalogue BuildCatalogue(const ParameterRecord& parameters, bool withWorkFile);

// ActiveColors from the eight colour fields, unchanged.
ActiveColors ColorsOf(const ParameterRecord& parameters);

// DISPLOG, RXCOPY and STOCKER: reads record 1 of SETTINGS.DAT from the current directory, sets
// the colours and builds the catalogue. SETTINGS.DAT is only read, never created. An absent,
// unreadable or short file fails (the message says which); the caller reports it and ends.
Status LoadParameters(Program& program, bool withWorkFile);

// SETTINGS.DAT's record 1 is read under a shared lock and written under an exclusive one, so
// that no program reads a record half saved and two saves leave one whole record. A lock held
// at another terminal is waited for a moment with a word on row kSettingsLockRow; then kLocked.
// The one read of record 1 every program and vrd-check make: under the shared lock, the wait
// for a save told as the caller tells it (kSettingsBeingSaved its words); without locks (or
// when the lock fails otherwise) the record is read as it is. *locking, when given, is how the
// lock was taken (kNoLocks: the folder keeps none).
inline constexpr const char* kSettingsBeingSaved = "SETTINGS.DAT is being saved at another terminal - waiting";
Status ReadParameterRecord(RecordFile& file, LockWaitTold& wait, Bytes* record, Status* locking = nullptr);
// ReadParameterRecord with the wait on row kSettingsLockRow of the program's screen.
Status ReadParameterRecord(Program& program, RecordFile& file, Bytes* record, Status* locking = nullptr);
// Writes and flushes record 1 under the lock; onFailure, when given, runs still under the lock
// when the write or the flush fails (to give the file back its old bytes). A file replaced or
// removed since it was opened is not written at all: kReplaced.
Status WriteParameterRecord(Program& program, RecordFile& file, const Bytes& record,
                            const std::function<void()>& onFailure = nullptr);

}  // namespace vrd
