// The audit journal's writer: the JSON text of a line (escaping table), the line's fields and
// its chain, a last line cut short, the lock, the system log, the switch that turns the journal
// off, and a failed append that leaves the journal as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "common/audit_journal.h"
#include "common/json_text.h"
#include "common/line_hash.h"
#include "common/lock_places.h"
#include "common/parameters.h"
#include "host/scripted_host.h"
#include "tests/support/test_support.h"

namespace vrd {
namespace {

// SetUp creates the folder of this path, and the FileFault entries below pick the file by its last
// part.
constexpr const char* kJournal = "C:\\VRD\\DAT\\AUDIT.LOG";

// Strings with an embedded NUL need their length given, or they would end at it. DEL is escaped
// like the codes below 32, and a glyph goes through its code point: 0x81 is U+00FC, written as C3
// BC.
TEST(JsonText, EscapesEveryControlByteAndGivesGlyphsAsUtf8) {
  const struct {
    std::string cp437, json;
  } cases[] = {
      {"ASPIRIN 5", "ASPIRIN 5"},
      {"A\"B\\C", "A\\\"B\\\\C"},
      {std::string("\x1b[2J", 4), "\\u001b[2J"},
      {std::string("\0\x07\x7f", 3), "\\u0000\\u0007\\u007f"},
      {"\n\t\r", "\\n\\t\\r"},
      {"\x81\xdb\xe1", "\xc3\xbc\xe2\x96\x88\xc3\x9f"},  // u-umlaut, full block, sharp s
      {"\x9b", "\xc2\xa2"},                              // 155 is the cent sign, never a C1 CSI
  };
  for (const auto& c : cases) EXPECT_EQ(JsonEscapedCp437(c.cp437), c.json) << c.json;
}

TEST(JsonText, SystemTextStaysValidUtf8WithItsControlsEscaped) {
  const struct {
    std::string utf8, json;
  } cases[] = {
      {"anna", "anna"},
      {"J\xc3\xb6rg", "J\xc3\xb6rg"},
      {"\xc2\x9b" "31m", "\\u009b31m"},  // a C1 control
      {"bad\xff\xc3", "bad\\u00ff\\u00c3"},
      {"\xe2\x82", "\\u00e2\\u0082"},  // a sequence cut short
  };
  for (const auto& c : cases) EXPECT_EQ(JsonEscapedUtf8(c.utf8), c.json) << c.json;
}

TEST(JsonText, NumbersReadBackAsTheSameValues) {
  JsonObject o;
  // A single gets just the digits that read back as the same float, so 214748.3647f gives
  // 214748.36. JSON has no number for NaN, so it becomes a quoted word.
  o.Number("n", -12).Single("cost", 0.1f).Single("big", 214748.3647f).Single("odd", std::nanf("")).Boolean("b", true);
  o.DataText("name", "ASPIRIN   ").Numbers("list", {1, 2});
  EXPECT_EQ(o.Json(), "{\"n\":-12,\"cost\":0.1,\"big\":214748.36,\"odd\":\"nan\",\"b\":true,\"name\":\"ASPIRIN\",\"list\":[1,2]}");
}

class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::InstallParameters(host_, testing::TestParameters());
    std::filesystem::create_directories(host_.driveC() + "/VRD/DAT");
  }

  // The escape byte ending the name puts a control character through the escaping on each line
  // appended here.
  Status Append(const std::string& kind, std::string* hash = nullptr) {
    AuditEvent e{kind, {}};
    e.fields.Number("drug", 29).DataText("name", "ASPIRIN\x1b");
    return AppendToJournal(host_, kJournal, "STOCKER", e, TryJournalLock, hash);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    const std::string text = host_.ReadFile(kJournal);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    // Text after the last newline counts as a line, so "a\nb" and "a\nb\n" both give two.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }

  ScriptedHost host_;
};

TEST_F(JournalTest, EachLineHoldsWhoWhereWhenAndTheHashOfTheLineBefore) {
  std::string first, second;
  ASSERT_TRUE(Append("stock.save", &first).ok());
  // The offset is in minutes: -330 is five and a half hours behind, shown as -05:30.
  host_.SetClock(23, 5, 9, -330);
  ASSERT_TRUE(Append("rx.view", &second).ok());
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "{\"time\":\"2026-12-22T10:15:00+01:00\",\"user\":\"anna\",\"tty\":\"/dev/pts/3\",\"host\":\"pharmacy1\","
            "\"program\":\"STOCKER\",\"pid\":4242,\"kind\":\"stock.save\",\"drug\":29,\"name\":\"ASPIRIN\\u001b\","
            "\"prev\":\"" + kNoLineBefore + "\"}");
  EXPECT_EQ(first, LineHash(lines[0]));
  EXPECT_NE(lines[1].find("\"time\":\"2026-12-22T23:05:09-05:30\""), std::string::npos);
  // The closing brace in the searched text also shows that prev is the last field, and the hash
  // covers the line without its newline.
  EXPECT_NE(lines[1].find("\"prev\":\"" + LineHash(lines[0]) + "\"}"), std::string::npos);
  EXPECT_EQ(second, LineHash(lines[1]));
  // The checks above compare LineHash with itself and would pass with another hash function; this
  // constant pins the function.
  EXPECT_EQ(LineHash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(JournalTest, ALastLineCutShortStaysALineOfItsOwnAndIsChainedTo) {
  // With no newline at the end of the file, the writer has to end the broken line first, or the
  // new one would run on from it.
  host_.WriteFile(kJournal, "{\"time\":\"2026-12");
  ASSERT_TRUE(Append("stock.save").ok());
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"time\":\"2026-12");
  EXPECT_NE(lines[1].find("\"prev\":\"" + LineHash(lines[0]) + "\"}"), std::string::npos);
}

TEST_F(JournalTest, ALongLastLineIsFoundAcrossThePiecesReadBack) {
  const std::string longLine(10000, 'x');
  host_.WriteFile(kJournal, "first\n" + longLine + "\n");
  ASSERT_TRUE(Append("stock.save").ok());
  EXPECT_NE(Lines()[2].find(LineHash(longLine)), std::string::npos);
}

TEST_F(JournalTest, AFailedAppendLeavesTheJournalAsItWas) {
  ASSERT_TRUE(Append("stock.save").ok());
  const std::string before = host_.ReadFile(kJournal);
  // The line already there gives the read something to fail on. A failed sync comes after the line
  // was written, so unchanged text means it was taken out again. The Append after the loop shows
  // that no fault outlives its turn.
  for (FileOp op : {FileOp::kWrite, FileOp::kSync, FileOp::kOpen, FileOp::kRead}) {
    host_.AddFault(FileFault{op, "AUDIT.LOG", 0, 1, Status::Code::kNoSpace});
    EXPECT_EQ(Append("stock.save").code(), Status::Code::kNoSpace) << int(op);
    EXPECT_EQ(host_.ReadFile(kJournal), before) << int(op);
  }
  EXPECT_TRUE(Append("stock.save").ok());
}

TEST_F(JournalTest, ALockHeldElsewhereIsNotWrittenPast) {
  // Starting from an empty file, any text found after the refusal would be the writer's.
  host_.WriteFile(kJournal, "");
  ASSERT_TRUE(host_.HoldLockElsewhere(kJournal, LockKind::kExclusive, kJournalAppendByte, 1).ok());
  EXPECT_EQ(Append("stock.save").code(), Status::Code::kLocked);
  EXPECT_EQ(host_.ReadFile(kJournal), "");
  host_.ReleaseLocksElsewhere();
  EXPECT_TRUE(Append("stock.save").ok());
}

TEST_F(JournalTest, AFileSystemWithoutLocksIsWrittenAllTheSame) {
  // Having no locks at all (kNoLocks) lets the append through, unlike kLocked in the test above,
  // which stops it.
  host_.AddFault(FileFault{FileOp::kLock, "AUDIT.LOG", 0, -1, Status::Code::kNoLocks});
  EXPECT_TRUE(Append("stock.save").ok());
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(JournalTest, TheSystemLogGetsEachLineWhenAskedFor) {
  ASSERT_TRUE(Append("stock.save").ok());
  EXPECT_TRUE(host_.systemLog().empty());
  // The variable is set between two appends on one host, so the system log holds just the second
  // line, with the same text as in the journal.
  host_.SetEnvironment("VRD_AUDIT_SYSLOG", "1");
  ASSERT_TRUE(Append("rx.view").ok());
  ASSERT_EQ(host_.systemLog().size(), 1u);
  EXPECT_EQ(host_.systemLog()[0], Lines()[1]);
}

TEST_F(JournalTest, OffWritesNothingAndIsSaidOnceAtTheStart) {
  host_.SetEnvironment("VRD_AUDIT", "OFF");
  Program p(host_, "STOCKER");
  ASSERT_TRUE(LoadParameters(p, false).ok());
  // The starting "x" shows that Journal empties the hash when it writes nothing, yet still reports
  // success.
  std::string hash = "x";
  EXPECT_TRUE(Journal(p, AuditEvent{"stock.save", {}}, &hash).ok());
  EXPECT_EQ(hash, "");
  EXPECT_FALSE(host_.FileExists(kJournal));
  // Two keys are queued: the first call takes one for its message, and the second call takes none.
  host_.Type("  ");
  TellIfJournalOff(p, 22);
  EXPECT_EQ(host_.keysLeft(), 1u);
  TellIfJournalOff(p, 22);
  EXPECT_EQ(host_.keysLeft(), 1u);
}

TEST_F(JournalTest, AJournalCreatedTakesTheSuiteFileMode) {
  // The mask is process-wide, so it is put back before the ASSERT, which could leave the test
  // early. Mask 002 leaves the group's write bit alone; a mask of 022 would clear it and 0664
  // could not be seen.
  const mode_t mask = umask(002);  // a pharmacy's group of users
  const Status s = Append("stock.save");
  umask(mask);
  ASSERT_TRUE(s.ok());
  struct stat st {};
  ASSERT_EQ(stat(host_.HostPath(kJournal).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0664u);
}

}  // namespace
}  // namespace vrd
