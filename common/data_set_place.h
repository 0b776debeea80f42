// Where the suite's tools find a data set: SETTINGS.DAT in the current directory and the data
// directory it names, reached through the drive folders as the programs reach it, or a host
// folder given on the command line. Every tool finds a set the same way, so that a check and
// an export of "the data" are of the same files.
#pragma once

#include <memory>
#include <string>

#include "common/bytes.h"
#include "host/files.h"
#include "host/host_paths.h"

namespace vrd {

struct DataSetPlace {
  std::unique_ptr<FileSystem> files;  // the set's files are reached through this
  std::string dataPrefix;             // a data file's DOS path is dataPrefix + its name
  std::string settingsPath;           // SETTINGS.DAT's DOS path; empty when the set has none
  std::string folder;                 // the host folder of the data files, for messages
};

// The data files of a host folder; its SETTINGS.DAT belongs to the set when the folder holds
// one. Fails when the folder does not exist or cannot be read.
Status FindDataSetInFolder(HostPaths& paths, const std::string& hostFolder, DataSetPlace* out);

// As the programs find them: SETTINGS.DAT in the current directory, the data directory it
// names reached through the drive folders (VRD_DRIVE_A to VRD_DRIVE_Z). Fails when
// SETTINGS.DAT holds no parameter record, its data directory holds a byte no path may hold
// (kRefused, naming the field; toolName says who does not use it), or the data folder cannot be
// reached (the message names the field that led there).
Status FindDataSetFromSettings(HostPaths& paths, const std::string& toolName, DataSetPlace* out);

// Why a directory field of SETTINGS.DAT cannot be made into a path ("" when it can): the field's
// text shown safely, the control byte and its place.
std::string DirectoryFieldFault(const std::string& value);

// Record 1 of SETTINGS.DAT, read under a shared lock as the programs read it, so that a record
// being saved at another terminal is never read half written: a save is waited for about two
// seconds (told on the progress line), then the read fails with kLocked.
Status ReadSharedParameterRecord(FileSystem& fs, const std::string& path, Bytes* record);

}  // namespace vrd
