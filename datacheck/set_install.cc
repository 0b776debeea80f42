#include "datacheck/set_install.h"

#include <strings.h>

#include <cstdlib>

#include "common/data_set_claim.h"
#include "datacheck/data_repair.h"

namespace vrd::check {

namespace {

constexpr size_t kCopyPiece = 1 << 20;

std::string In(const std::string& folder, const std::string& name) { return folder + "/" + name; }

// Writes the whole of the file at path into out.
FileFiller CopyOf(HostPaths& paths, const std::string& path) {
  return [&paths, path](File& out) {
    std::unique_ptr<File> in;
    Status s = paths.Open(path, OpenMode::kReadOnly, &in);
    std::string piece(kCopyPiece, '\0');
    for (uint64_t at = 0; s.ok();) {
      size_t got = 0;
      s = in->ReadAt(at, piece.data(), piece.size(), &got);
      if (!s.ok() || got == 0) break;
      s = out.WriteAt(at, piece.data(), got);
      at += got;
    }
    return s;
  };
}

// The entry of folder named name without regard to case; empty when there is none.
std::string EntryOf(const std::vector<std::string>& entries, const std::string& name) {
  for (const std::string& e : entries)
    if (strcasecmp(e.c_str(), name.c_str()) == 0) return e;
  return "";
}

bool SameFolder(const std::string& a, const std::string& b) {
  char* ra = realpath(a.c_str(), nullptr);
  char* rb = realpath(b.c_str(), nullptr);
  const bool same = ra && rb && std::string(ra) == rb;
  std::free(ra);
  std::free(rb);
  return same;
}

// The old set copied whole into a new folder beside the data folder, every file and the folder
// itself on disk before anything of the set is replaced. A second install within the same
// second keeps its old set under the name with "-2" (and so on) after it.
Status KeepOldSet(HostPaths& paths, const std::string& folder, const std::vector<std::string>& names,
                  const std::string& keepBase, std::string* keep) {
  Status s;
  for (int n = 1;; ++n) {
    *keep = n == 1 ? keepBase : keepBase + "-" + std::to_string(n);
    PathKind kind = PathKind::kNone;
    s = paths.KindOf(*keep, &kind);
    if (!s.ok() || kind == PathKind::kNone) break;
    if (n == 99) return Status::Refused(*keep + " and the names before it exist already: the old set is not put over them");
  }
  if (s.ok()) s = paths.MakeFolder(*keep);
  if (s.ok()) s = paths.SyncFolder(FolderOf(*keep));
  for (const std::string& name : names) {
    if (!s.ok()) break;
    s = paths.ReplaceWhole(In(*keep, name), CopyOf(paths, In(folder, name)));
  }
  return s.WithContext("the old set could not be kept");
}

}  // namespace

std::string KeptSetFolder(const std::string& folder, const std::string& stamp) {
  std::string base = folder;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + ".old-" + stamp;
}

Status InstallDataSet(HostPaths& paths, DataSet& set, const std::string& from, const std::string& stamp,
                      InstallResult* result) {
  const std::string& folder = set.folder();
  if (SameFolder(from, folder)) return Status::Refused(from + " is the data folder itself: nothing to install");
  std::vector<std::string> fromEntries, setEntries;
  Status s = paths.ListFolder(from, &fromEntries);
  if (s.ok()) s = paths.ListFolder(folder, &setEntries);
  if (!s.ok()) return s;

  // A replacement left unfinished is finished before the set is looked at: it is the set in use.
  s = FinishPendingReplacement(paths, folder);
  if (!s.ok()) return s;

  std::vector<std::string> oldNames, lockPaths;
  std::vector<NewSetFile> newFiles;
  for (const std::string& name : SetFileNames()) {
    const std::string source = EntryOf(fromEntries, name);
    const std::string old = EntryOf(setEntries, name);
    if (!old.empty()) {
      oldNames.push_back(old);
      lockPaths.push_back(set.PathOf(name));
    }
    if (source.empty()) {
      if (!old.empty())
        return Status::Refused(from + " holds no " + name + ", which the data folder has: a set is put in place " +
                               "whole or not at all");
      continue;
    }
    PathKind kind = PathKind::kNone;
    s = paths.KindOf(In(from, source), &kind);
    if (s.ok() && kind != PathKind::kFile) s = Status::Refused(In(from, source) + " is not a file");
    if (!s.ok()) return s;
    newFiles.push_back({old.empty() ? name : old, CopyOf(paths, In(from, source))});
    result->installed.push_back(old.empty() ? name : old);
  }
  if (newFiles.empty()) return Status::Refused(from + " holds none of the data files of the suite");

  // Every file of the set in use taken for replacing: refused while any program has one open,
  // and none starts until the new set is in place.
  std::vector<std::unique_ptr<File>> held;
  s = TakeDataSetForReplacing(set.files(), lockPaths, &held);
  if (s.code() == Status::Code::kLocked)
    return Status::Locked(s.message() + ": leave the suite at every terminal first; nothing was changed");
  if (!s.ok() && s.code() != Status::Code::kNoLocks) return s;

  std::string keep;
  s = KeepOldSet(paths, folder, oldNames, KeptSetFolder(folder, stamp), &keep);
  if (!s.ok()) return s;
  result->keptIn = keep;
  return ReplaceDataSet(paths, folder, newFiles, &held, &result->state);
}

}  // namespace vrd::check
