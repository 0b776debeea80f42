// The host's own paths: the POSIX calls and what their failures say, and ReplaceWhole, which
// leaves the old file or the new one whole whichever of its steps fails (the fault shim over
// the real paths, each step failed in turn).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "host/fault_shim.h"
#include "host/host_paths.h"
#include "host/scripted_host.h"

namespace vrd {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names(HostPaths& paths, const std::string& folder) {
  std::vector<std::string> names;
  EXPECT_TRUE(paths.ListFolder(folder, &names).ok());
  std::sort(names.begin(), names.end());
  return names;
}

// The machine beside the paths: the POSIX clock and terminal check, and the scripted forms the
// scripted host gives (its clock its own, waits that take no time, no terminal unless named).
TEST(HostPathsTest, ClockWaitAndTerminal) {
  PosixHostPaths real;
  EXPECT_FALSE(real.IsTerminal(-1));
  const int64_t before = real.SteadyMilliseconds();
  real.Sleep(20);
  EXPECT_GE(real.SteadyMilliseconds() - before, 20);
  EXPECT_GE(real.Now().date.year, 2024);

  ScriptedHost host;
  host.SetToday({2027, 1, 3});
  host.SetClock(1, 2, 3, -300);
  const LocalTime now = host.paths().Now();
  EXPECT_EQ(now.date.year, 2027);
  EXPECT_EQ(now.date.day, 3);
  EXPECT_EQ(now.second, 3);
  EXPECT_EQ(now.utcOffsetMinutes, -300);
  ScriptedHostPaths scripted(real);
  EXPECT_FALSE(scripted.IsTerminal(2));
  scripted.SetTerminal(2);
  EXPECT_TRUE(scripted.IsTerminal(2));
  scripted.Sleep(1500);
  scripted.Sleep(500);
  EXPECT_EQ(scripted.sleeps(), 2);
  EXPECT_EQ(scripted.SteadyMilliseconds(), 2000);
}

TEST(HostPathsTest, CallsAndWhatTheirFailuresSay) {
  ScriptedHost host;  // a temporary folder
  PosixHostPaths paths;
  const std::string root = host.root();
  PathKind kind = PathKind::kOther;
  ASSERT_TRUE(paths.KindOf(root + "/none", &kind).ok());
  EXPECT_EQ(kind, PathKind::kNone);
  ASSERT_TRUE(paths.KindOf(root + "/none/deeper", &kind).ok());
  EXPECT_EQ(kind, PathKind::kNone);

  ASSERT_TRUE(paths.MakeFolders(root + "/a/b/c").ok());
  ASSERT_TRUE(paths.KindOf(root + "/a/b/c", &kind).ok());
  EXPECT_EQ(kind, PathKind::kFolder);
  EXPECT_TRUE(paths.MakeFolders(root + "/a/b").ok()) << "folders already there";
  ASSERT_TRUE(paths.MakeFolder(root + "/set").ok());
  EXPECT_TRUE(paths.MakeFolder(root + "/set").ok()) << "a folder already there";
  EXPECT_EQ(paths.MakeFolder(root + "/no/parent").code(), Status::Code::kNotFound);
  ASSERT_TRUE(paths.KindOf(root + "/set", &kind).ok());
  EXPECT_EQ(kind, PathKind::kFolder);
  EXPECT_TRUE(paths.SyncFolder(root + "/set").ok());
  EXPECT_EQ(paths.SyncFolder(root + "/none").code(), Status::Code::kNotFound);

  ASSERT_TRUE(paths.ReplaceWhole(root + "/set/A.DAT", "first").ok());
  ASSERT_TRUE(paths.KindOf(root + "/set/A.DAT", &kind).ok());
  EXPECT_EQ(kind, PathKind::kFile);
  const Status onFile = paths.MakeFolder(root + "/set/A.DAT");
  EXPECT_FALSE(onFile.ok());
  EXPECT_NE(onFile.message().find("something else has that name"), std::string::npos) << onFile.message();
  std::unique_ptr<File> file;
  EXPECT_FALSE(paths.Open(root + "/set", OpenMode::kReadOnly, &file).ok()) << "a folder is no file";
  EXPECT_EQ(paths.Open(root + "/set/B.DAT", OpenMode::kReadOnly, &file).code(), Status::Code::kNotFound);

  ASSERT_TRUE(paths.Rename(root + "/set/A.DAT", root + "/set/B.DAT").ok());
  EXPECT_EQ(Names(paths, root + "/set"), std::vector<std::string>{"B.DAT"});
  const Status gone = paths.Rename(root + "/set/A.DAT", root + "/set/C.DAT");
  EXPECT_EQ(gone.code(), Status::Code::kNotFound);
  EXPECT_NE(gone.message().find(root + "/set/A.DAT"), std::string::npos) << gone.message();
  EXPECT_TRUE(paths.Remove(root + "/set/B.DAT").ok());
  EXPECT_EQ(paths.Remove(root + "/set/B.DAT").code(), Status::Code::kNotFound);
  std::vector<std::string> names;
  EXPECT_EQ(paths.ListFolder(root + "/none", &names).code(), Status::Code::kNotFound);
  EXPECT_EQ(FolderOf("/srv/vrd/DAT/DRUGS.DAT"), "/srv/vrd/DAT");
  EXPECT_EQ(FolderOf("/DRUGS.DAT"), "/");
  EXPECT_EQ(FolderOf("DRUGS.DAT"), ".");
  EXPECT_EQ(NameOf("/srv/vrd/DAT/DRUGS.DAT"), "DRUGS.DAT");
}

// The shim fails each call of the host paths by name, with the status asked for, and changes
// nothing on disk when it does; a call on another name goes through.
TEST(HostPathsTest, TheFaultShimFailsEachCallByName) {
  const struct {
    FileOp op;
    std::function<Status(HostPaths&, const std::string&)> call;
  } cases[] = {
      {FileOp::kOpen, [](HostPaths& p, const std::string& f) {
         std::unique_ptr<File> file;
         return p.Open(f + "/X.DAT", OpenMode::kReadWrite, &file);
       }},
      {FileOp::kKindOf, [](HostPaths& p, const std::string& f) {
         PathKind kind;
         return p.KindOf(f + "/X.DAT", &kind);
       }},
      {FileOp::kMakeFolder, [](HostPaths& p, const std::string& f) { return p.MakeFolder(f + "/X.DAT"); }},
      {FileOp::kListFolder, [](HostPaths& p, const std::string& f) {
         std::vector<std::string> names;
         return p.ListFolder(f + "/X.DAT", &names);
       }},
      {FileOp::kRename, [](HostPaths& p, const std::string& f) { return p.Rename(f + "/A", f + "/X.DAT"); }},
      {FileOp::kDelete, [](HostPaths& p, const std::string& f) { return p.Remove(f + "/X.DAT"); }},
      {FileOp::kSyncFolder, [](HostPaths& p, const std::string& f) { return p.SyncFolder(f + "/X.DAT"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.op));
    ScriptedHost host;
    const std::string folder = host.root() + "/set";
    fs::create_directories(folder + "/X.DAT");
    std::ofstream(folder + "/A") << "a";
    host.AddFault({c.op, "x.dat", 0, 1, Status::Code::kNotPermitted});
    const Status failed = c.call(host.paths(), folder);
    EXPECT_EQ(failed.code(), Status::Code::kNotPermitted) << failed.message();
    EXPECT_EQ(host.faultsHit(), 1);
    EXPECT_TRUE(fs::is_directory(folder + "/X.DAT"));
    EXPECT_TRUE(fs::exists(folder + "/A"));
    EXPECT_TRUE(host.paths().SyncFolder(folder).ok()) << "another name goes through";
  }
}

// What an earlier run left at the temporary name goes first; a link there is removed, never
// written through (the data folder is shared by a group: a link planted there must not let a
// replacement write a file elsewhere).
TEST(HostPathsTest, ReplaceWholeNeverWritesThroughALinkLeftAtItsTemporaryName) {
  ScriptedHost host;
  const std::string path = host.root() + "/SETTINGS.DAT", elsewhere = host.root() + "/elsewhere";
  std::ofstream(elsewhere) << "not the suite's";
  fs::create_symlink(elsewhere, path + ".part");
  ASSERT_TRUE(host.paths().ReplaceWhole(path, "new").ok());
  EXPECT_EQ(Read(path), "new");
  EXPECT_EQ(Read(elsewhere), "not the suite's");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".part")));

  std::ofstream(path + ".part") << "a leftover";
  ASSERT_TRUE(host.paths().ReplaceWhole(path, "newer").ok());
  EXPECT_EQ(Read(path), "newer");
}

// Each step of ReplaceWhole failed in turn: the file at the path is the old one, whole, and no
// temporary file is left; with no step failing, it is the new one.
TEST(HostPathsTest, ReplaceWholeLeavesTheOldFileOrTheNewOne) {
  const FileOp steps[] = {FileOp::kOpen, FileOp::kWrite, FileOp::kSync, FileOp::kRename, FileOp::kSyncFolder};
  for (const FileOp op : steps) {
    for (int skip = 0; skip < 3; ++skip) {
      SCOPED_TRACE("step " + std::to_string(int(op)) + " after " + std::to_string(skip));
      ScriptedHost host;
      const std::string path = host.root() + "/SETTINGS.DAT";
      std::ofstream(path, std::ios::binary) << "the old record";
      host.AddFault({op, "SETTINGS.DAT", skip, 1, Status::Code::kIoError});
      const Status s = host.paths().ReplaceWhole(path, [](File& f) {
        Status w = f.WriteAt(0, "the new ", 8);
        return w.ok() ? f.Append("record", 6) : w;
      });
      const bool failed = host.faultsHit() > 0;
      EXPECT_EQ(s.ok(), !failed) << s.message();
      if (op == FileOp::kSyncFolder && failed) {
        // Renamed, but its folder not put on disk: said as a failure, the new file in place.
        EXPECT_EQ(Read(path), "the new record");
      } else {
        EXPECT_EQ(Read(path), failed ? "the old record" : "the new record");
      }
      EXPECT_FALSE(fs::exists(path + ".part"));
    }
  }
}

}  // namespace
}  // namespace vrd
