#include "host/dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <vector>

namespace vrd {

DriveMap DriveMap::FromEnvironment() {
  DriveMap map;
  for (int i = 0; i < 26; ++i) {
    const std::string name = std::string("VRD_DRIVE_") + char('A' + i);
    if (const char* v = std::getenv(name.c_str())) map.folders[i] = v;
  }
  return map;
}

namespace {

std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of dir whose name equals name without regard to case; name itself if none does.
std::string MatchEntry(const std::string& dir, const std::string& name) {
  // The exact spelling wins, so entries differing only in case stay distinct; otherwise the first
  // match in directory order is taken.
  if (access((dir + "/" + name).c_str(), F_OK) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return name;
  std::string found = name;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// The path with each control byte shown as ^ and its letter (^@ for NUL), for a message.
std::string PrintableDosPath(const std::string& dosPath) {
  std::string shown;
  for (char c : dosPath) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsForbiddenPathByte(byte)) {
      shown += '^';
      shown += byte == 0x7f ? '?' : char(byte + 0x40);
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

Status ResolveDosPath(const DriveMap& drives, const std::string& dosPath, std::string* hostPath) {
  // A control byte (a NUL above all, which ends a host path early) never reaches a file name.
  for (char c : dosPath) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsForbiddenPathByte(byte)) {
      *hostPath = "";
      return Status::BadPath("the path " + PrintableDosPath(dosPath) + " holds character " + std::to_string(byte) +
                             ", which no path may hold");
    }
  }
  std::string rest = dosPath;
  std::string base = drives.currentDirectory.empty() ? "." : drives.currentDirectory;
  std::string shownBase = base;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    const int drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    const std::string var = std::string("VRD_DRIVE_") + char('A' + drive);
    rest = rest.substr(2);
    if (drives.folders[drive].empty()) {
      std::string tried = "$" + var;
      for (const auto& p : SplitComponents(rest)) tried += "/" + p;
      *hostPath = tried;
      return Status::BadPath("drive " + std::string(1, char('A' + drive)) + ": of " + dosPath + " has no folder (" +
                             var + " is not set); tried " + tried);
    }
    base = drives.folders[drive];
    shownBase = base;
  }
  std::string path = base;
  int depth = 0;
  std::vector<std::string> kept;
  for (const auto& part : SplitComponents(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (--depth < 0) {
        std::string tried = shownBase;
        for (const auto& p : SplitComponents(rest)) tried += "/" + p;
        *hostPath = tried;
        return Status::BadPath(dosPath + " leaves its drive folder; tried " + tried);
      }
      kept.pop_back();
      continue;
    }
    ++depth;
    kept.push_back(part);
  }
  // Where the path is there as written, so is each folder on the way, and every name matches
  // as it stands: one look instead of one for each name.
  std::string exact = path;
  for (const auto& part : kept) exact += "/" + part;
  if (access(exact.c_str(), F_OK) == 0) {
    *hostPath = exact;
    return Status::Ok();
  }
  for (const auto& part : kept) path += "/" + MatchEntry(path, part);
  *hostPath = path;
  return Status::Ok();
}

}  // namespace vrd
