// Every program over the pharmacy's files with one file damaged: cut short, shorter than its
// header, empty, links beyond the end or below the first record, chains that come back on
// themselves, lengths and places no layout should hold. Each case ends or waits for a key in
// bounded time (the watchdog), leaves every file it does not own byte for byte as it was, and
// the screen says what happened: the program's own message for the damage, or, where the
// damage lies off the program's road, the same end as on sound files.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "common/bytes.h"
#include "tests/reliability/guarded_run.h"
#include "tests/reliability/pharmacy_files.h"

namespace vrd {
namespace {

using testing::FileSet;
using testing::ProgramToRun;

// Stores the low byte first, in two's complement: -7 becomes F9 FF. The at() calls throw when the
// place lies past the end, so a wrong offset stops the test instead of damaging nothing.
void Put16(std::string& f, size_t at, int16_t v) {
  f.at(at) = char(uint16_t(v) & 0xff);
  f.at(at + 1) = char(uint16_t(v) >> 8);
}
// The same low-byte-first order over four bytes; -3 becomes FD FF FF FF. The value is made
// unsigned before the shift so that the sign bit moves like any other bit.
void Put32(std::string& f, size_t at, int32_t v) {
  for (size_t i = 0; i < 4; ++i) f.at(at + i) = char((uint32_t(v) >> (8 * i)) & 0xff);
}
// Records count from 1 and fields from 0: At(256, 3, 12) is 256 * 2 + 12 = 524.
size_t At(size_t recordLength, int record, size_t field) { return recordLength * size_t(record - 1) + field; }

// Record lengths in bytes, used both to find a field and to cut a file in mid-record. The slots of
// the name index are two bytes wide, so slot 13 of record 2 lies at 82 + 24 = 106.
constexpr size_t kDrug = 82, kRx = 256, kExt = 32;
// AMOXICILLIN is drug record 28, AMPICILLIN 29; the "AM" chain starts at slot 13 of index record 2.
constexpr size_t kAmSlot = kDrug * 1 + 2 * 12;
// R/X 12345: bucket 46; the voided fill is PRESFILE.DAT record 2, the valid one record 3.
constexpr size_t kBucket46 = 4 * 45;

// One way to spoil the files, with the text each program must then show. The four texts stand in
// the order settings, stocker, rxcopy, displog, and a row that leaves them out expects all four
// programs to end as they do on sound files.
struct Damage {
  const char* what;
  std::function<void(FileSet&)> apply;
  // What each program shows: a piece of its screen, or "" for "as on sound files".
  const char* settings = "";
  const char* stocker = "";
  const char* rxcopy = "";
  const char* displog = "";
};

const Damage kDamages[] = {
    {"DRUGS.DAT empty", [](FileSet& f) { f["DRUGS.DAT"].clear(); }, "", "I can't find a valid DRUGS.DAT file",
     "Drug record 28 not found in DRUGS.DAT", "I can't find a valid DRUGS.DAT file"},
    {"DRUGS.DAT shorter than its header", [](FileSet& f) { f["DRUGS.DAT"].resize(41); }, "",
     "Drug file damaged: index record 2 cannot be read", "Drug record 28 not found in DRUGS.DAT",
     "Drug file damaged: index record 2 cannot be read"},
    {"DRUGS.DAT last record cut short", [](FileSet& f) { f["DRUGS.DAT"].resize(f["DRUGS.DAT"].size() - 41); }},
    {"DRUGS.DAT index link beyond the end", [](FileSet& f) { Put16(f["DRUGS.DAT"], kAmSlot, 30000); }, "",
     "link to record 30000 is out of range", "", "link to record 30000 is out of range"},
    {"DRUGS.DAT index link negative", [](FileSet& f) { Put16(f["DRUGS.DAT"], kAmSlot, -7); }, "",
     "link to record -7 is out of range", "", "link to record -7 is out of range"},
    {"DRUGS.DAT index link to the header", [](FileSet& f) { Put16(f["DRUGS.DAT"], kAmSlot, 1); }, "",
     "link to record 1 is out of range", "", "link to record 1 is out of range"},
    {"DRUGS.DAT name chain loops", [](FileSet& f) { Put16(f["DRUGS.DAT"], At(kDrug, 29, 0), 28); }, "",
     "name chain comes back to record 28", "", "name chain comes back to record 28"},
    {"DRUGS.DAT drug link beyond the end", [](FileSet& f) { Put16(f["DRUGS.DAT"], At(kDrug, 28, 0), 9999); }, "",
     "link to record 9999 is out of range", "", "link to record 9999 is out of range"},
    {"RXINDEX.DAT empty", [](FileSet& f) { f["RXINDEX.DAT"].clear(); }, "", "", "I can't find a valid RXINDEX.DAT file",
     ""},
    {"RXINDEX.DAT cut inside bucket 46", [](FileSet& f) { f["RXINDEX.DAT"].resize(kBucket46 + 2); }, "", "",
     "RXINDEX.DAT has no bucket 46", ""},
    {"RXINDEX.DAT link beyond the end", [](FileSet& f) { Put32(f["RXINDEX.DAT"], kBucket46, 99999); }, "", "",
     "PRESFILE.DAT link to record 99999 lies outside the file", ""},
    {"RXINDEX.DAT link negative", [](FileSet& f) { Put32(f["RXINDEX.DAT"], kBucket46, -3); }, "", "",
     "PRESFILE.DAT link to record -3 lies outside the file", ""},
    {"RXINDEX.DAT link to the header", [](FileSet& f) { Put32(f["RXINDEX.DAT"], kBucket46, 1); }, "", "",
     "PRESFILE.DAT link to record 1 lies outside the file", ""},
    {"PRESFILE.DAT empty", [](FileSet& f) { f["PRESFILE.DAT"].clear(); }, "", "",
     "link to record 2 lies outside the file (0 records)", "PRESFILE.DAT holds no header record"},
    {"PRESFILE.DAT shorter than its header", [](FileSet& f) { f["PRESFILE.DAT"].resize(100); }, "", "",
     "link to record 2 lies outside the file (0 records)", "PRESFILE.DAT holds no header record"},
    {"PRESFILE.DAT last record cut short", [](FileSet& f) { f["PRESFILE.DAT"].resize(2 * kRx + 128); }, "", "",
     "link to record 3 lies outside the file (2 records)", "No RX using the Selected Drug(s) was found"},
    {"PRESFILE.DAT header counts past the end", [](FileSet& f) { Put32(f["PRESFILE.DAT"], 248, 1000000); }, "", "", "",
     ""},
    {"PRESFILE.DAT header count negative", [](FileSet& f) { Put32(f["PRESFILE.DAT"], 248, -5); }, "", "", "",
     "No RX using the Selected Drug(s) was found"},
    {"PRESFILE.DAT chain loops", [](FileSet& f) { Put32(f["PRESFILE.DAT"], At(kRx, 2, 8), 2); }, "", "",
     "PRESFILE.DAT chain comes back to record 2", ""},
    {"PRESFILE.DAT chain link beyond the end", [](FileSet& f) { Put32(f["PRESFILE.DAT"], At(kRx, 2, 8), 77777); }, "",
     "", "PRESFILE.DAT link to record 77777 lies outside", ""},
    {"PRESFILE.DAT chain link negative", [](FileSet& f) { Put32(f["PRESFILE.DAT"], At(kRx, 2, 8), -2); }, "", "",
     "PRESFILE.DAT link to record -2 lies outside", ""},
    {"PRESFILE.DAT patient number negative", [](FileSet& f) { Put16(f["PRESFILE.DAT"], At(kRx, 3, 12), -4); }, "", "",
     "patient number -4 lies outside PATINDEX.DAT", "1 prescription(s) left out"},
    {"PRESFILE.DAT drug number beyond DRUGS.DAT", [](FileSet& f) { Put16(f["PRESFILE.DAT"], At(kRx, 3, 51), 32000); },
     "", "", "Drug record 32000 not found in DRUGS.DAT", "No RX using the Selected Drug(s) was found"},
    {"PRESFILE.DAT doctor number negative", [](FileSet& f) { Put16(f["PRESFILE.DAT"], At(kRx, 3, 114), -1); }, "", "",
     "Doctor record -1 not found in DOCTORS.DAT", ""},
    {"SIGEXT.DAT missing, directions continue", [](FileSet& f) { Put32(f["PRESFILE.DAT"], At(kRx, 3, 224), 1); }, "",
     "", "SIGEXT.DAT link to record 1 lies outside the file", ""},
    {"SIGEXT.DAT chain loops",
     [](FileSet& f) {
       // The file is built here from blanks, two records long, and then linked 1 to 2 and 2 to 1.
       // A reader that follows links without remembering where it has been would go round for
       // ever.
       f["SIGEXT.DAT"] = std::string(2 * kExt, ' ');
       Put32(f["SIGEXT.DAT"], At(kExt, 1, 0), 2);
       Put32(f["SIGEXT.DAT"], At(kExt, 2, 0), 1);
       // Points the directions of the valid fill, PRESFILE.DAT record 3, at the first extension
       // record, so that RXCOPY walks into the loop.
       Put32(f["PRESFILE.DAT"], At(kRx, 3, 224), 1);
     },
     "", "", "SIGEXT.DAT chain comes back to record 1", ""},
    {"SIGEXT.DAT link negative",
     [](FileSet& f) {
       // A single record is enough here, since its link at offset 0 is already the bad one.
       f["SIGEXT.DAT"] = std::string(kExt, ' ');
       Put32(f["SIGEXT.DAT"], 0, -9);
       Put32(f["PRESFILE.DAT"], At(kRx, 3, 224), 1);
     },
     "", "", "SIGEXT.DAT link to record -9 lies outside", ""},
    {"PATINDEX.DAT empty", [](FileSet& f) { f["PATINDEX.DAT"].clear(); }, "", "",
     "patient number 1 lies outside PATINDEX.DAT", "1 prescription(s) left out"},
    {"PATINDEX.DAT link beyond the end", [](FileSet& f) { Put16(f["PATINDEX.DAT"], 2, 30000); }, "", "",
     "patient record 30000 lies outside PATIENTS.DAT", "1 prescription(s) left out"},
    {"PATINDEX.DAT link negative", [](FileSet& f) { Put16(f["PATINDEX.DAT"], 2, -1); }, "", "",
     "patient record -1 lies outside PATIENTS.DAT", "1 prescription(s) left out"},
    {"PATIENTS.DAT cut short", [](FileSet& f) { f["PATIENTS.DAT"].resize(100); }, "", "",
     "patient record 1 lies outside PATIENTS.DAT", "1 prescription(s) left out"},
    {"DOCTORS.DAT empty", [](FileSet& f) { f["DOCTORS.DAT"].clear(); }, "", "",
     "Doctor record 1 not found in DOCTORS.DAT", ""},
    {"SIGDESC.DAT lengths out of their fields",
     [](FileSet& f) {
       // One length is below zero and the other far too large. No message is expected: RXCOPY must
       // cope with both and end as usual.
       Put16(f["SIGDESC.DAT"], 4, -5);
       Put16(f["SIGDESC.DAT"], 26, 30000);
     },
     "", "", "", ""},
    {"SIGDESC.DAT cut short", [](FileSet& f) { f["SIGDESC.DAT"].resize(30); }, "", "", "", ""},
    {"LABEL.DAT empty", [](FileSet& f) { f["LABEL.DAT"].clear(); }, "", "",
     "The label layout (LABEL.DAT) cannot be read", ""},
    {"LABEL.DAT shorter than its record", [](FileSet& f) { f["LABEL.DAT"].resize(100); }, "", "",
     "The label layout (LABEL.DAT) cannot be read", ""},
    {"LABEL.DAT negative lines and width",
     [](FileSet& f) {
       // A count and a width below zero must not upset the label run, which is expected to end as
       // on sound files.
       Put16(f["LABEL.DAT"], 0, -1);
       Put16(f["LABEL.DAT"], 2, -5);
     },
     "", "", "", ""},
    {"LABEL.DAT places outside the label",
     [](FileSet& f) {
       // Nine groups of six bytes, at offsets 4, 10 and so on to 52. The second number of a group
       // alternates: -30000 at 4, 16, 28, 40 and 52, and 30000 at the four between. The third is
       // 30000 throughout, and the first two bytes of each group stay as they were.
       for (size_t at = 4; at + 6 <= 58; at += 6) {
         Put16(f["LABEL.DAT"], at + 2, int16_t(at % 12 == 4 ? -30000 : 30000));
         Put16(f["LABEL.DAT"], at + 4, 30000);
       }
       Put16(f["LABEL.DAT"], 60, -40);    // SigColumn
       Put16(f["LABEL.DAT"], 62, 32767);  // SigWidth
       Put16(f["LABEL.DAT"], 64, 32767);  // SigLineCount
     },
     "", "", "", ""},
    {"SETTINGS.DAT data directory leaves its drive",
     [](FileSet& f) { f["SETTINGS.DAT"].replace(0, 20, "C:\\..\\..\\..\\ETC\\    "); }, "", "leaves its drive folder",
     "leaves its drive folder", "leaves its drive folder"},
    {"SETTINGS.DAT colours out of range",
     [](FileSet& f) {
       // Eight two-byte numbers, from offset 40 to 54. Those at multiples of 4 become 30000 and
       // the others -300, so both ends of the range are overstepped.
       for (size_t at = 40; at < 56; at += 2) Put16(f["SETTINGS.DAT"], at, int16_t(at % 4 ? -300 : 30000));
     },
     "TITLE FOREGROUND COLOR MUST BE A NUMBER BETWEEN 1 AND 15", "", "", ""},
};

// A file the program may write: SETTINGS' parameters, STOCKER's drugs.
bool Owns(ProgramToRun program, const std::string& file) {
  // These pairs are left out of the byte-for-byte comparison, because the keys of the main road
  // end in a save of that very file.
  return (program == ProgramToRun::kSettings && file == "SETTINGS.DAT") || (program == ProgramToRun::kStocker && file == "DRUGS.DAT");
}

// The empty text means the usual end, so a program without a column in the table would be held to
// its run on sound files.
const char* Expected(const Damage& d, ProgramToRun program) {
  switch (program) {
    case ProgramToRun::kSettings: return d.settings;
    case ProgramToRun::kStocker: return d.stocker;
    case ProgramToRun::kRxCopy: return d.rxcopy;
    case ProgramToRun::kDispLog: return d.displog;
    default: break;
  }
  return "";
}

struct Ran {
  testing::GuardedRun run;
  std::string printed;
};

// Each run starts on a new host, so nothing a program wrote reaches the next run. The files are
// read back only when the caller passes a place for them; a null pointer skips that.
Ran RunOver(ProgramToRun program, const FileSet& files, FileSet* after = nullptr) {
  ScriptedHost host;
  testing::Install(host, files);
  host.Type(testing::MainRoadKeys(program));
  // The braces matter: a braced list is evaluated from left to right, so the printer's bytes are
  // fetched after the program has run. As arguments of an ordinary call they might be fetched
  // before it.
  Ran r{testing::RunGuarded(program, host), host.printed()};
  if (after) *after = testing::Snapshot(host, files);
  return r;
}

// Bytes a printer may be sent besides text: line ends, form feeds, the condensed-print codes.
bool PrintableOutput(const std::string& printed) {
  for (size_t i = 0; i < printed.size(); ++i) {
    const uint8_t c = uint8_t(printed[i]);
    // A zero byte passes only as the very first byte of the stream; further on it counts as stray
    // data.
    if (c >= 32 || (c == 0 && i == 0) || c == '\r' || c == '\n' || c == '\f' || c == 15 || c == 18) continue;
    // ESC passes only with byte 15 right behind it, and that byte then passes by itself on the
    // next round. An ESC at the very end, or before any other byte, fails.
    if (c == 27 && i + 1 < printed.size() && printed[i + 1] == 15) continue;
    return false;
  }
  return true;
}

// The rows of the screens of a run that a run over sound files never showed, for looking at.
std::string NewRows(const std::string& seen, const std::string& usual) {
  // Rows are looked up as pieces of the whole text, so a row that is part of a longer known one is
  // left out too. Blank rows never appear, since an empty string is found in any text, and a
  // repeated new row is listed once.
  std::string out;
  std::istringstream in(seen);
  for (std::string row; std::getline(in, row);)
    if (usual.find(row) == std::string::npos && out.find(row) == std::string::npos) out += row + "\n";
  return out;
}

// Each program first runs over the sound files to give the yardstick for the rows without a
// message, then once over each damage with the same keys.
TEST(DamagedFiles, EveryProgramMeetsEveryDamageWithAMessageOrItsUsualEnd) {
  const FileSet sound = testing::PharmacyFiles();
  int cases = 0;
  for (ProgramToRun program : {ProgramToRun::kSettings, ProgramToRun::kStocker, ProgramToRun::kRxCopy, ProgramToRun::kDispLog}) {
    const Ran usual = RunOver(program, sound);
    for (const Damage& d : kDamages) {
      SCOPED_TRACE(std::string(testing::NameOf(program)) + " over " + d.what);
      // A new copy for each case keeps one damage from adding to the last.
      FileSet damaged = sound;
      d.apply(damaged);
      FileSet after;
      const Ran r = RunOver(program, damaged, &after);
      ++cases;
      // The comparison is with the damaged bytes, not the sound ones, so a program that mends a
      // file it does not own fails as well. A file that the damage itself added, such as
      // SIGEXT.DAT, is covered too.
      for (const auto& [name, bytes] : damaged)
        if (!Owns(program, name)) {
          EXPECT_EQ(after[name], bytes) << name << " was changed";
        }
      EXPECT_TRUE(PrintableOutput(r.printed)) << "printer bytes: " << r.printed.size();
      const std::string expected = Expected(d, program);
      // Setting this variable prints the rows that the damage brought up, which helps when
      // choosing the text for a new row of the table. It has no effect on the checks.
      if (std::getenv("VRD_SHOW_SCREENS"))
        std::printf("==== %s / %s\n%s\n", testing::NameOf(program), d.what,
                    NewRows(r.run.seen, usual.run.seen).c_str());
      if (expected.empty()) {
        // The same end means that both runs finished or both wait for a key, and, if they
        // finished, that both hand over to the same program.
        EXPECT_EQ(r.run.outcome.has_value(), usual.run.outcome.has_value()) << r.run.screen;
        // An outcome is empty while a program waits for a key, so both must be set before either
        // is read.
        if (r.run.outcome && usual.run.outcome) {
          EXPECT_EQ(r.run.outcome->programPath, usual.run.outcome->programPath);
        }
      } else {
        // All the screens of the run are searched, not just the last, because later keys of the
        // script may have cleared the message.
        EXPECT_NE(r.run.seen.find(expected), std::string::npos) << "expected '" << expected << "' on\n" << r.run.seen;
      }
    }
  }
  std::printf("damaged-file cases run: %d\n", cases);
}

}  // namespace
}  // namespace vrd
