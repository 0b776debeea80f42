// The record locks of the host's files: open-file-description locks that keep two open files
// apart even in one process, give way when their holder closes or dies, never pass to a
// program started by exec, and say plainly when a file system keeps none.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "host/scripted_host.h"

namespace vrd {
namespace {

constexpr const char* kFile = "C:\\DATA.DAT";

std::unique_ptr<File> OpenRw(ScriptedHost& host) {
  std::unique_ptr<File> f;
  EXPECT_TRUE(host.files().Open(kFile, OpenMode::kReadWrite, &f).ok());
  return f;
}

TEST(RecordLocksTest, TwoOpenFilesKeepEachOtherOutByKindAndRange) {
  const struct {
    LockKind first;
    uint64_t firstOffset, firstLength;
    LockKind second;
    uint64_t secondOffset, secondLength;
    Status::Code expected;
  } cases[] = {
      {LockKind::kShared, 0, 82, LockKind::kShared, 0, 82, Status::Code::kOk},
      {LockKind::kShared, 0, 82, LockKind::kExclusive, 0, 82, Status::Code::kLocked},
      {LockKind::kExclusive, 0, 82, LockKind::kShared, 81, 1, Status::Code::kLocked},
      {LockKind::kExclusive, 0, 82, LockKind::kExclusive, 82, 82, Status::Code::kOk},
      // Far past the end of the file: the lock area of the suite.
      {LockKind::kExclusive, 0x7FFFF000, 1, LockKind::kExclusive, 0x7FFFF000, 1, Status::Code::kLocked},
      {LockKind::kExclusive, 0x7FFFF000, 1, LockKind::kShared, 0x7FFFF001, 1, Status::Code::kOk},
  };
  for (const auto& c : cases) {
    ScriptedHost host;
    host.WriteFile(kFile, std::string(164, 'x'));
    auto a = OpenRw(host);
    auto b = OpenRw(host);
    ASSERT_TRUE(a->Lock(c.first, c.firstOffset, c.firstLength).ok());
    EXPECT_EQ(b->Lock(c.second, c.secondOffset, c.secondLength).code(), c.expected)
        << int(c.first) << "@" << c.firstOffset << " then " << int(c.second) << "@" << c.secondOffset;
  }
}

TEST(RecordLocksTest, ALockGoesWhenItIsGivenUpOrItsFileIsClosed) {
  ScriptedHost host;
  host.WriteFile(kFile, "abc");
  auto a = OpenRw(host);
  auto b = OpenRw(host);
  ASSERT_TRUE(a->Lock(LockKind::kExclusive, 0, 3).ok());
  // A refused try leaves the holder's lock as it was, and the refused file holds nothing.
  ASSERT_EQ(b->Lock(LockKind::kExclusive, 0, 3).code(), Status::Code::kLocked);
  EXPECT_NE(b->Lock(LockKind::kExclusive, 0, 3).message().find("locked by another"), std::string::npos);
  ASSERT_TRUE(a->Lock(LockKind::kUnlocked, 0, 3).ok());
  ASSERT_TRUE(b->Lock(LockKind::kExclusive, 0, 3).ok());
  b.reset();
  EXPECT_TRUE(a->Lock(LockKind::kExclusive, 0, 3).ok());
  // Another terminal's lock, as the scripted host plays it, is a real one.
  a.reset();
  ASSERT_TRUE(host.HoldLockElsewhere(kFile, LockKind::kShared, 0, 1).ok());
  auto c = OpenRw(host);
  EXPECT_EQ(c->Lock(LockKind::kExclusive, 0, 1).code(), Status::Code::kLocked);
  host.ReleaseLocksElsewhere();
  EXPECT_TRUE(c->Lock(LockKind::kExclusive, 0, 1).ok());
}

TEST(RecordLocksTest, AnExclusiveLockOnAFileOnlyReadIsNotPermitted) {
  ScriptedHost host;
  host.WriteFile(kFile, "abc");
  std::unique_ptr<File> f;
  ASSERT_TRUE(host.files().Open(kFile, OpenMode::kReadOnly, &f).ok());
  EXPECT_TRUE(f->Lock(LockKind::kShared, 0, 3).ok());
  EXPECT_EQ(f->Lock(LockKind::kExclusive, 0, 3).code(), Status::Code::kNotPermitted);
}

TEST(RecordLocksTest, AFileSystemWithoutLocksSaysSo) {
  ScriptedHost host;
  host.WriteFile(kFile, "abc");
  host.AddFault({FileOp::kLock, "DATA", 0, -1, Status::Code::kNoLocks});
  auto f = OpenRw(host);
  const Status s = f->Lock(LockKind::kShared, 0, 3);
  EXPECT_EQ(s.code(), Status::Code::kNoLocks);
  EXPECT_NE(s.message().find("no record locks"), std::string::npos);
}

// The holder killed outright (no handler runs, nothing is closed by the program): the lock
// is gone the moment the process is.
TEST(RecordLocksTest, AKilledHolderLeavesNothingLocked) {
  ScriptedHost host;
  host.WriteFile(kFile, "abc");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto f = OpenRw(host);
    const char ok = f->Lock(LockKind::kExclusive, 0, 3).ok() ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  char got = 0;
  ASSERT_EQ(read(ready[0], &got, 1), 1);
  ASSERT_EQ(got, 'y');
  auto mine = OpenRw(host);
  EXPECT_EQ(mine->Lock(LockKind::kExclusive, 0, 3).code(), Status::Code::kLocked);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(mine->Lock(LockKind::kExclusive, 0, 3).ok());
  close(ready[0]);
  close(ready[1]);
}

// Every descriptor of the suite's files is close-on-exec, so a hand-over carries no lock (nor
// any open file) into the next program.
TEST(RecordLocksTest, FilesAreOpenedCloseOnExec) {
  ScriptedHost host;
  host.WriteFile(kFile, "abc");
  auto f = OpenRw(host);
  const std::string target = std::filesystem::canonical(host.HostPath(kFile)).string();
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(entry.path(), ec).string() != target) continue;
    const int fd = std::stoi(entry.path().filename().string());
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    ++found;
  }
  EXPECT_EQ(found, 1);
}

// Users of one group share the data folder: what the suite creates the group may write, the
// world never, whatever the umask leaves.
TEST(RecordLocksTest, CreatedFilesGetTheGroupsWriteBitAndNeverTheWorlds) {
  ScriptedHost host;
  const mode_t old = umask(0);
  auto f = OpenRw(host);
  umask(old);
  EXPECT_EQ(std::filesystem::status(host.HostPath(kFile)).permissions(), std::filesystem::perms(0664));
}

TEST(RecordLocksTest, AFileKnowsWhenItsPathNamesAnotherFile) {
  ScriptedHost host;
  host.WriteFile(kFile, "old");
  auto f = OpenRw(host);
  EXPECT_FALSE(f->Replaced());
  const std::string path = host.HostPath(kFile);
  { std::ofstream(path + ".new") << "new"; }
  std::filesystem::rename(path + ".new", path);
  EXPECT_TRUE(f->Replaced());
  auto g = OpenRw(host);
  std::filesystem::remove(path);
  EXPECT_TRUE(g->Replaced());
}

// The scripted host's plays of another hand on the files: each leaves the program's open file
// no longer the one at its path, and a copy keeps the bytes.
TEST(RecordLocksTest, TheScriptedHostPlaysAFileReplacedRemovedOrItsFolderRemoved) {
  for (void (ScriptedHost::*act)(const std::string&) :
       {&ScriptedHost::ReplaceFileElsewhere, &ScriptedHost::RemoveFileElsewhere,
        &ScriptedHost::RemoveFolderElsewhere}) {
    ScriptedHost host;
    host.WriteFile(kFile, "bytes");
    auto f = OpenRw(host);
    (host.*act)(kFile);
    EXPECT_TRUE(f->Replaced());
    if (act == &ScriptedHost::ReplaceFileElsewhere) {
      EXPECT_EQ(host.ReadFile(kFile), "bytes");
    } else {
      EXPECT_FALSE(host.FileExists(kFile));
    }
    if (act == &ScriptedHost::RemoveFolderElsewhere) {
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(host.HostPath(kFile)).parent_path()));
    }
  }
}

}  // namespace
}  // namespace vrd
