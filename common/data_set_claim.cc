#include "common/data_set_claim.h"

#include "common/lock_places.h"
#include "common/lock_wait.h"
#include "common/no_locks_notice.h"
#include "common/screen_kit.h"
#include "common/screen_places.h"
#include "common/set_replacement.h"
#include "common/wrapped_text.h"

namespace vrd {

namespace {

// The host folder of the set, where a replacement's list lies; empty when the path cannot be
// resolved (the main data file check reports that in the suite's words).
std::string SetFolder(Program& p, const std::string& mainPath) {
  std::string hostPath;
  if (!p.host.files().Resolve(mainPath, &hostPath).ok()) return "";
  return FolderOf(hostPath);
}

// One try at the set: a replacement that was made but not wholly put in place is finished
// first, then the main file is held in use. kLocked: a replacement is under way. *unfinished:
// the set is left half replaced and cannot be finished here; nothing is held.
Status ClaimOnce(Program& p, const std::string& mainPath, const std::string& folder, bool* unfinished) {
  *unfinished = false;
  if (!folder.empty()) {
    Status s = FinishPendingReplacement(p.host.paths(), folder);
    if (s.code() == Status::Code::kLocked) return s;
    if (!s.ok()) {
      *unfinished = true;
      return s;
    }
  }
  Status s = HoldDataSetInUse(p.host.files(), mainPath, &p.dataSetClaim);
  // A replacement that stopped between its list and its last rename lets its locks go with its
  // end: a file held now may be of the new set beside old ones, until the list is finished.
  if ((s.ok() || s.code() == Status::Code::kNoLocks) && !folder.empty() &&
      ReplacementUnfinished(p.host.paths(), folder)) {
    p.dataSetClaim.reset();
    return Status::Locked("the data files are being replaced at another terminal (" + mainPath + ")");
  }
  return s;
}

Outcome RefuseHalfReplaced(Program& p, const Status& why) {
  UseErrorColors(p);
  WriteAt(p, kClaimNoticeRow, 1, "The data files were left half replaced, and they cannot be finished here:");
  WriteWrapped(p, RowsFromTo(kHalfReplacedReasonFirstRow, kHalfReplacedReasonLastRow), CapitalizedFirst(why.message()));
  WriteAt(p, kHalfReplacedAdviceRow, 1, "Nothing was opened. Show this to whoever looks after the data folder.");
  ShowMessageAndWait(p, kHalfReplacedPromptRow, "Press any Key", kClaimPromptCursorColumn);
  return ReturnToLauncher(p);
}

}  // namespace

Status HoldDataSetInUse(FileSystem& fs, const std::string& dosPath, std::unique_ptr<File>* held) {
  // A rename over the file between the open and the lock would leave the lock on a file no one
  // will read again; such a file is let go and the one the path names now is taken.
  for (int attempt = 0; attempt < 3; ++attempt) {
    held->reset();
    Status s = fs.Open(dosPath, OpenMode::kReadOnly, held);
    if (!s.ok()) return s;
    s = (*held)->Lock(LockKind::kShared, kDataSetInUseByte, 1);
    if (s.code() == Status::Code::kLocked) {
      held->reset();
      return Status::Locked("the data files are being replaced at another terminal (" + dosPath + ")");
    }
    if (!s.ok() && s.code() != Status::Code::kNoLocks) {
      held->reset();
      return s;
    }
    if (!(*held)->Replaced()) return s;
  }
  held->reset();
  return Status::Locked("the data files are being replaced at another terminal (" + dosPath + ")");
}

Status TakeDataSetForReplacing(FileSystem& fs, const std::vector<std::string>& dosPaths,
                               std::vector<std::unique_ptr<File>>* held) {
  held->clear();
  Status unguarded;
  for (const std::string& path : dosPaths) {
    if (!fs.Exists(path)) continue;
    std::unique_ptr<File> file;
    Status s = fs.Open(path, OpenMode::kReadWriteExisting, &file);
    if (s.ok()) s = file->Lock(LockKind::kExclusive, kDataSetInUseByte, 1);
    if (s.code() == Status::Code::kNoLocks) {
      unguarded = s;
      s = Status::Ok();
    }
    if (!s.ok()) {
      held->clear();
      if (s.code() == Status::Code::kLocked) return Status::Locked(path + " is open in a program at another terminal");
      return s;
    }
    held->push_back(std::move(file));
  }
  return unguarded;
}

std::optional<Outcome> ClaimDataSet(Program& p, const std::string& mainFileName) {
  const std::string path = p.catalogue.PathOf(mainFileName);
  const std::string folder = SetFolder(p, path);
  bool unfinished = false;
  Status s = ClaimOnce(p, path, folder, &unfinished);
  if (unfinished) return RefuseHalfReplaced(p, s);
  if (s.code() == Status::Code::kLocked) {
    // Replacing takes a moment when it is under way; a DATAINIT still asking its question holds
    // the files as long as it asks.
    UseErrorColors(p);
    WriteAt(p, kClaimNoticeRow, 1, "The data files are being replaced at another terminal - waiting");
    for (int tries = 1; tries < kLockTries && s.code() == Status::Code::kLocked; ++tries) {
      p.host.Pause(kLockPauseMilliseconds);
      s = ClaimOnce(p, path, folder, &unfinished);
      if (unfinished) return RefuseHalfReplaced(p, s);
    }
    UseNormalColors(p);
    ClearLine(p, kClaimNoticeRow);
  }
  if (s.code() == Status::Code::kLocked) {
    UseErrorColors(p);
    WriteAt(p, kClaimNoticeRow, 1, "The data files are being replaced at another terminal (DATAINIT is running).");
    WriteAt(p, kClaimSecondRow, 1, "Nothing was changed here. Start this program again when it has finished.");
    ShowMessageAndWait(p, kClaimRefusedPromptRow, "Press any Key", kClaimPromptCursorColumn);
    return ReturnToLauncher(p);
  }
  // Any other failure (no such file, one that cannot be read) is the main data file check's to
  // report, in the suite's words.
  TellIfNoLocks(p, s, kNoLocksNoticeRow);
  return std::nullopt;
}

}  // namespace vrd
