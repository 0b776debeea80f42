// The scripted host's fault shim: every operation can be made to fail by name, after some calls,
// once or from then on, and a call it lets through reaches the real file; a host built on the
// forwarding base hands on what it does not change, the calls with a default too.
#include <gtest/gtest.h>

#include <string>

#include "host/forwarding_host.h"
#include "host/scripted_host.h"

namespace vrd {
namespace {

constexpr const char* kFile = "C:\\DATA.DAT";

// One call of the operation on kFile (a read through a pass over the file when throughPass);
// Ok when it went through.
Status Call(ScriptedHost& host, FileOp op, bool throughPass) {
  FileSystem& fs = host.files();
  std::unique_ptr<File> file;
  if (op == FileOp::kOpen) return fs.Open(kFile, OpenMode::kReadWrite, &file);
  if (op == FileOp::kDelete) return fs.Delete(kFile);
  if (op == FileOp::kExists) return fs.Exists(kFile) ? Status::Ok() : Status::NotFound("absent");
  if (op == FileOp::kResolve) {
    std::string path;
    return fs.Resolve(kFile, &path);
  }
  if (!fs.Open(kFile, OpenMode::kReadWrite, &file).ok()) return Status::IoError("the open failed");
  uint8_t byte = 0;
  size_t got = 0;
  uint64_t size = 0;
  const uint8_t* piece = nullptr;
  switch (op) {
    case FileOp::kRead: return throughPass ? file->ReadFrom(0)->Next(1, &piece, &got) : file->ReadAt(0, &byte, 1, &got);
    case FileOp::kWrite: return file->WriteAt(0, "x", 1);
    case FileOp::kSync: return file->Sync();
    case FileOp::kLock: return file->Lock(LockKind::kShared, 0, 1);
    case FileOp::kSize: return file->Size(&size);
    default: return Status::IoError("not a call of an open file");
  }
}

TEST(FaultShimTest, EachOperationFailsAtItsCallsAndPassesOtherwise) {
  const struct {
    FileOp op;
    bool throughPass;
  } calls[] = {{FileOp::kOpen, false},   {FileOp::kRead, false},   {FileOp::kRead, true},  {FileOp::kWrite, false},
               {FileOp::kSync, false},   {FileOp::kDelete, false}, {FileOp::kLock, false}, {FileOp::kSize, false},
               {FileOp::kExists, false}, {FileOp::kResolve, false}};
  for (const auto& c : calls) {
    const FileOp op = c.op;
    const bool throughPass = c.throughPass;
    for (int times : {1, -1}) {
      SCOPED_TRACE("op " + std::to_string(int(op)) + (throughPass ? " through a pass" : "") + " times " +
                   std::to_string(times));
      ScriptedHost host;
      host.AddFault(FileFault{op, "data.dat", 1, times, Status::Code::kIoError});
      auto call = [&] {
        if (!host.FileExists(kFile)) host.WriteFile(kFile, "abc");  // a Delete let through took it
        return Call(host, op, throughPass);
      };
      EXPECT_TRUE(call().ok()) << "the first call is let through";
      const Status failed = call();
      EXPECT_FALSE(failed.ok());
      if (op != FileOp::kExists) {
        EXPECT_NE(failed.message().find("injected fault on C:\\DATA.DAT"), std::string::npos) << failed.message();
      }
      EXPECT_EQ(call().ok(), times == 1) << "once, or from then on";
      EXPECT_EQ(host.faultsHit(), times == 1 ? 1 : 2);
      if (op == FileOp::kDelete) {
        EXPECT_EQ(host.FileExists(kFile), times == -1) << "the test's own view is past the faults";
      } else {
        EXPECT_EQ(host.ReadFile(kFile), op == FileOp::kWrite ? "xbc" : "abc");
      }
    }
  }
}

TEST(FaultShimTest, AFaultReachesOnlyTheFilesItNamesAndGivesItsCode) {
  ScriptedHost host;
  host.WriteFile("C:\\OTHER.DAT", "abc");
  host.WriteFile(kFile, "abc");
  host.AddFault(FileFault{FileOp::kSize, "DATA", 0, -1, Status::Code::kNoSpace});
  std::unique_ptr<File> other, data;
  ASSERT_TRUE(host.files().Open("C:\\OTHER.DAT", OpenMode::kReadOnly, &other).ok());
  ASSERT_TRUE(host.files().Open(kFile, OpenMode::kReadOnly, &data).ok());
  uint64_t size = 0;
  EXPECT_TRUE(other->Size(&size).ok());
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(data->Size(&size).code(), Status::Code::kNoSpace);
}

// A host that changes nothing: whatever reaches the scripted host came through the base.
class PlainWrapper final : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
};

TEST(FaultShimTest, AForwardingHostHandsOnEveryCall) {
  ScriptedHost host;
  host.Type("a");
  PlainWrapper wrapper(host);
  wrapper.Pause(1000);  // counted by the scripted host, never waited out
  wrapper.PresentSoon();
  EXPECT_EQ(host.pauses(), 1);
  EXPECT_EQ(host.presents(), 1);
  EXPECT_EQ(wrapper.ReadKey(), keys::Char('a'));
  EXPECT_EQ(&wrapper.screen(), &host.screen());
  EXPECT_EQ(&wrapper.files(), &host.files());
  EXPECT_TRUE(wrapper.Exec("C:\\VRD\\PROG").ok());
  EXPECT_EQ(host.handOvers(), std::vector<std::string>{"C:\\VRD\\PROG"});
  EXPECT_EQ(wrapper.Today().year, host.Today().year);
  ASSERT_TRUE(wrapper.OpenPrinter()->Send("x", 1).ok());
  EXPECT_EQ(host.printed(), "x");
}

}  // namespace
}  // namespace vrd
