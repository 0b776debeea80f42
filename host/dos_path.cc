/*
 * Turns a DOS path into a host path in two steps: "." and ".." are settled on the text alone, then
 * each name left is matched against the real folder entries. A DriveMap supplies the starting
 * folder, by drive letter or as the current directory. Nothing is created, and a name that does
 * not exist still resolves.
 */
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

}  // namespace

Status ResolveDosPath(const DriveMap& drives, const std::string& dosPath, std::string* hostPath) {
  std::string rest = dosPath;
  std::string base = drives.currentDirectory.empty() ? "." : drives.currentDirectory;
  std::string shownBase = base;
  // A slash after the colon makes no difference: C:RX.DAT and C:\RX.DAT both start at the drive's
  // folder.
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
      // Tested before pop_back, which needs a name to remove. For A\..\..\B depth goes 1, 0, -1,
      // and the path fails.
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
  // Each name is looked up in the folder matched so far; once one is missing, those below it keep
  // their given spelling.
  for (const auto& part : kept) path += "/" + MatchEntry(path, part);
  *hostPath = path;
  return Status::Ok();
}

}  // namespace vrd
