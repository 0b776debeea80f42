// DOS paths on the host: drive C: is the folder named by VRD_DRIVE_C, and so on for A to Z; a
// path without a drive is relative to the current directory. Names match without regard to
// case, as on DOS; a name that does not exist yet keeps the spelling it was given.
#pragma once

#include <array>
#include <string>

#include "host/status.h"

namespace vrd {

struct DriveMap {
  std::array<std::string, 26> folders;  // empty = drive not set
  std::string currentDirectory = ".";

  // VRD_DRIVE_A..VRD_DRIVE_Z from the environment, and the process's current directory.
  static DriveMap FromEnvironment();
};

// A byte no path may hold: a control byte (0 to 31, or 127). A NUL above all would end a host
// path early, and the system would open another file than the one named.
inline bool IsForbiddenPathByte(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// Resolves dosPath. Fails with kBadPath for a drive with no folder, or a path whose ".."
// components would leave its drive folder (or the current directory); the message gives the
// DOS path and the host path tried.
Status ResolveDosPath(const DriveMap& drives, const std::string& dosPath, std::string* hostPath);

}  // namespace vrd
