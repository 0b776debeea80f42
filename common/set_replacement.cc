#include "common/set_replacement.h"

#include "common/lock_places.h"

namespace vrd {

namespace {

constexpr const char* kListEnd = "END";
constexpr uint64_t kLongestList = 64 * 1024;  // ten names and more; anything longer is no list of ours

std::string In(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool PlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c == '/' || c < 0x20 || c == 0x7F) return false;
  return true;
}

// Ok with *there false only when nothing is at path.
Status Present(HostPaths& paths, const std::string& path, bool* there) {
  PathKind kind = PathKind::kNone;
  Status s = paths.KindOf(path, &kind);
  *there = !s.ok() || kind != PathKind::kNone;
  return s;
}

// The exclusive in-use lock on the file at path, kept in *held. A file system without locks
// lets the work go on unguarded, as everywhere in the suite.
Status LockForReplacing(HostPaths& paths, const std::string& path, std::vector<std::unique_ptr<File>>* held) {
  std::unique_ptr<File> file;
  Status s = paths.Open(path, OpenMode::kReadWriteExisting, &file);
  if (s.ok()) s = file->Lock(LockKind::kExclusive, kDataSetInUseByte, 1);
  if (s.code() == Status::Code::kNoLocks) s = Status::Ok();
  if (s.code() == Status::Code::kLocked)
    return Status::Locked("the data files are being replaced at another terminal (" + path + ")");
  if (s.ok()) held->push_back(std::move(file));
  return s;
}

// Status NotFound when the folder holds no list.
Status ReadList(HostPaths& paths, const std::string& folder, std::vector<std::string>* names) {
  std::unique_ptr<File> file;
  const std::string path = In(folder, kReplaceListName);
  Status s = paths.Open(path, OpenMode::kReadOnly, &file);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = file->Size(&size);
  if (!s.ok()) return s;
  if (size > kLongestList) return Status::IoError(path + " is damaged: it is " + std::to_string(size) + " bytes long");
  std::string text(size_t(size), '\0');
  size_t got = 0;
  s = file->ReadAt(0, text.data(), text.size(), &got);
  if (!s.ok()) return s;
  text.resize(got);
  s = ParseReplaceList(text, names);
  return s.WithContext(path);
}

// Renames each listed NAME.new still there over NAME, the folder put on disk after each, then
// removes the list. Stops at the first failure: the list stays, and what it names is finished
// by the next try.
Status PutListedInPlace(HostPaths& paths, const std::string& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    Status s = paths.Rename(In(folder, name + kNewFileSuffix), In(folder, name));
    if (s.code() == Status::Code::kNotFound) continue;  // renamed in already
    if (s.ok()) s = paths.SyncFolder(folder);
    if (!s.ok()) return s;
  }
  Status s = paths.Remove(In(folder, kReplaceListName));
  if (s.code() == Status::Code::kNotFound) s = Status::Ok();  // another finisher was quicker
  if (s.ok()) s = paths.SyncFolder(folder);
  return s;
}

// The listed NAME.new files that are still to be renamed in; fails where that cannot be told.
Status StillNew(HostPaths& paths, const std::string& folder, const std::vector<std::string>& names,
                std::vector<std::string>* left) {
  left->clear();
  for (const std::string& name : names) {
    PathKind kind = PathKind::kNone;
    Status s = paths.KindOf(In(folder, name + kNewFileSuffix), &kind);
    if (!s.ok()) return s;
    if (kind != PathKind::kNone) left->push_back(name);
  }
  return Status::Ok();
}

// Removes the new files of a replacement that never got its list: the old set stays as it was.
void RemoveNewFiles(HostPaths& paths, const std::string& folder, const std::vector<std::string>& made) {
  for (const std::string& name : made) paths.Remove(In(folder, name + kNewFileSuffix)).Ignore();
  paths.Remove(In(folder, std::string(kReplaceListName) + kPassingSuffix)).Ignore();
  paths.SyncFolder(folder).Ignore();
}

// *made gets the name once its new file exists, so that only what this run made is removed.
Status WriteNewFile(HostPaths& paths, const std::string& folder, const NewSetFile& f,
                    std::vector<std::unique_ptr<File>>* held, std::vector<std::string>* made) {
  const std::string path = In(folder, f.name + kNewFileSuffix);
  std::unique_ptr<File> file;
  // A leftover of a replacement that never got its list goes first.
  Status s = paths.CreateFresh(path, &file);
  if (!s.ok()) return s;
  made->push_back(f.name);
  // Locked before it can be renamed in, and until the end: a program starting meanwhile finds
  // the new file as busy as the old one.
  s = file->Lock(LockKind::kExclusive, kDataSetInUseByte, 1);
  if (s.code() == Status::Code::kNoLocks) s = Status::Ok();
  if (s.ok()) s = f.fill(*file);
  if (s.ok()) s = file->Sync();
  if (s.ok()) held->push_back(std::move(file));
  return s;
}

}  // namespace

std::string ReplaceListText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text + kListEnd + "\n";
}

Status ParseReplaceList(const std::string& text, std::vector<std::string>* names) {
  names->clear();
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line == kListEnd) {
      if (at == text.size()) return Status::Ok();
      break;
    }
    if (!PlainFileName(line)) return Status::IoError("the list is damaged: it names no plain file of the folder");
    names->push_back(line);
  }
  names->clear();
  return Status::IoError("the list is damaged: it is cut short");
}

bool ReplacementUnfinished(HostPaths& paths, const std::string& folder) {
  std::vector<std::string> names;
  Status s = ReadList(paths, folder, &names);
  if (s.code() == Status::Code::kNotFound) return false;
  std::vector<std::string> left;
  if (s.ok()) s = StillNew(paths, folder, names, &left);
  return !s.ok() || !left.empty();
}

Status FinishPendingReplacement(HostPaths& paths, const std::string& folder) {
  std::vector<std::string> names;
  Status s = ReadList(paths, folder, &names);
  if (s.code() == Status::Code::kNotFound) return Status::Ok();
  std::vector<std::string> left;
  if (s.ok()) s = StillNew(paths, folder, names, &left);
  if (!s.ok()) return s;
  std::vector<std::unique_ptr<File>> held;
  for (const std::string& name : names) {
    for (const std::string& path : {In(folder, name), In(folder, name + kNewFileSuffix)}) {
      bool there = false;
      s = Present(paths, path, &there);
      if (s.ok() && !there) continue;
      if (s.ok()) s = LockForReplacing(paths, path, &held);
      // Every new file is in place already: the set is whole, only the list is still to go.
      // Where another terminal has the files, or this user may not write them, it is left to
      // the next one who may.
      if (left.empty() && !s.ok()) return Status::Ok();
      if (!s.ok()) return s;
    }
  }
  // Another terminal may have finished it between the reading and the locks.
  s = ReadList(paths, folder, &names);
  if (s.code() == Status::Code::kNotFound) return Status::Ok();
  if (s.ok()) s = PutListedInPlace(paths, folder, names);
  return s;
}

Status ReplaceDataSet(HostPaths& paths, const std::string& folder, const std::vector<NewSetFile>& files,
                      std::vector<std::unique_ptr<File>>* held, SetState* state) {
  *state = SetState::kOldSetWhole;
  // A replacement left unfinished is put in place first: its NAME.new files are about to be
  // written again, and the list must never name a file of another set.
  std::vector<std::string> pending;
  Status s = ReadList(paths, folder, &pending);
  std::vector<std::string> left;
  if (s.ok()) s = StillNew(paths, folder, pending, &left);
  if (s.ok()) {
    for (const std::string& name : left) {
      s = LockForReplacing(paths, In(folder, name + kNewFileSuffix), held);
      if (!s.ok()) break;
    }
    if (s.ok()) s = PutListedInPlace(paths, folder, pending);
  }
  if (s.code() != Status::Code::kNotFound && !s.ok())
    return s.WithContext("a replacement left unfinished before could not be finished");

  std::vector<std::string> made;
  for (const NewSetFile& f : files) {
    s = WriteNewFile(paths, folder, f, held, &made);
    if (!s.ok()) break;
  }
  if (s.ok()) s = paths.SyncFolder(folder);
  if (!s.ok()) {
    RemoveNewFiles(paths, folder, made);
    return s;
  }
  // The moment the new set counts as made: its list, whole and on disk.
  s = paths.ReplaceWhole(In(folder, kReplaceListName), ReplaceListText(made));
  if (!s.ok()) {
    // A list in place with its folder not yet on disk still counts: the next start finishes
    // it, it is never taken back, since a program may already have seen it. Where even that
    // cannot be told, nothing more is touched.
    bool listThere = true;
    const Status looked = Present(paths, In(folder, kReplaceListName), &listThere);
    if (looked.ok() && !listThere) {
      RemoveNewFiles(paths, folder, made);
      return s;
    }
    *state = looked.ok() ? SetState::kNewSetCommitted : SetState::kNotKnown;
    return s;
  }
  *state = SetState::kNewSetCommitted;
  s = PutListedInPlace(paths, folder, made);
  if (!s.ok()) {
    std::vector<std::string> notYet;
    if (StillNew(paths, folder, made, &notYet).ok() && notYet.empty()) *state = SetState::kNewSetInPlace;
    return s;
  }
  *state = SetState::kNewSetInPlace;
  return Status::Ok();
}

}  // namespace vrd
