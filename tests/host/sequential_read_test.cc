// The pass DISPLOG makes over PRESFILE.DAT: pieces of the file in order, mapped from the page
// cache and let go as it goes, through the scripted host that can make any piece fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/files.h"
#include "host/scripted_host.h"

namespace vrd {
namespace {

constexpr size_t kPiece = 2 * 1024 * 1024;

// Bytes that differ from page to page and within a page, so that a piece from the wrong place
// shows.
std::string Pattern(size_t n) {
  std::string s(n, ' ');
  for (size_t i = 0; i < n; ++i) s[i] = char((i * 7 + i / 4096) % 251);
  return s;
}

std::unique_ptr<File> OpenForReading(ScriptedHost& host, const std::string& name) {
  std::unique_ptr<File> file;
  EXPECT_TRUE(host.files().Open(name, OpenMode::kReadOnly, &file).ok());
  return file;
}

// From an offset inside a page, across several pieces, to a last short one and then nothing.
TEST(SequentialRead, GivesTheFileInOrderToItsEnd) {
  ScriptedHost host;
  const std::string bytes = Pattern(2 * kPiece + 5000);
  host.WriteFile("BIG.DAT", bytes);
  std::unique_ptr<File> file = OpenForReading(host, "BIG.DAT");
  std::unique_ptr<SequentialReader> reader = file->ReadFrom(256);

  std::string seen;
  size_t got = kPiece;
  int pieces = 0;
  while (got == kPiece) {
    const uint8_t* data = nullptr;
    ASSERT_TRUE(reader->Next(kPiece, &data, &got).ok());
    seen.append(reinterpret_cast<const char*>(data), got);
    ++pieces;
  }
  EXPECT_EQ(pieces, 3);
  EXPECT_EQ(got, 5000u - 256u);
  EXPECT_TRUE(seen == bytes.substr(256)) << "the pieces differ from the file";
  const uint8_t* data = nullptr;
  ASSERT_TRUE(reader->Next(kPiece, &data, &got).ok());
  EXPECT_EQ(got, 0u);
}

// A file that shrinks between two pieces gives what it still holds, never a page beyond it.
TEST(SequentialRead, StopsWhereAShrunkFileNowEnds) {
  ScriptedHost host;
  const std::string bytes = Pattern(3 * kPiece);
  host.WriteFile("BIG.DAT", bytes);
  std::unique_ptr<File> file = OpenForReading(host, "BIG.DAT");
  std::unique_ptr<SequentialReader> reader = file->ReadFrom(0);
  const uint8_t* data = nullptr;
  size_t got = 0;
  ASSERT_TRUE(reader->Next(kPiece, &data, &got).ok());
  ASSERT_EQ(got, kPiece);

  std::unique_ptr<File> writer;
  ASSERT_TRUE(host.files().Open("BIG.DAT", OpenMode::kReadWrite, &writer).ok());
  ASSERT_TRUE(writer->Truncate(kPiece + 100).ok());
  ASSERT_TRUE(reader->Next(kPiece, &data, &got).ok());
  ASSERT_EQ(got, 100u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), got), bytes.substr(kPiece, 100));
}

// Each piece is one read: a fault on the second fails that piece with the host's status.
TEST(SequentialRead, AFailingReadFailsItsPiece) {
  ScriptedHost host;
  host.WriteFile("BIG.DAT", Pattern(kPiece + 10));
  host.AddFault(FileFault{FileOp::kRead, "BIG.DAT", 1, 1, Status::Code::kIoError});
  std::unique_ptr<File> file = OpenForReading(host, "BIG.DAT");
  std::unique_ptr<SequentialReader> reader = file->ReadFrom(0);
  const uint8_t* data = nullptr;
  size_t got = 0;
  ASSERT_TRUE(reader->Next(kPiece, &data, &got).ok());
  const Status s = reader->Next(kPiece, &data, &got);
  EXPECT_EQ(s.code(), Status::Code::kIoError);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(host.faultsHit(), 1);
}

}  // namespace
}  // namespace vrd
