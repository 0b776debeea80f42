// The prescription side, the patient index, the direction files, the label layout and
// SETTINGS.DAT damaged one way at a time by a change of bytes: each kind of damage is reported
// at its file and record with its kind, with exactly the consequences it has, and nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "common/parameter_record.h"
#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "tests/datacheck/check_fixture.h"
#include "tools/standins/empty_data_set.h"

namespace vrd::testing {
namespace {

namespace rx = prescription_field;
constexpr size_t kRx = kPrescriptionRecordLength;

// Record numbers count from 1, so record n starts at (n - 1) * kRx and record 2 lies one record
// length in. A blank status byte marks a valid prescription. The index is not bounds-checked: n
// must be a record the file holds.
bool IsValidRx(const DataFiles& f, int64_t n) { return f.at("PRESFILE.DAT")[size_t(n - 1) * kRx + rx::Status.at] == ' '; }

// The valid records of a bucket's chain: what a cut-off bucket makes unreachable.
std::vector<Where> UnreachableOfBucket(const DataFiles& f, int bucket) {
  std::vector<Where> out;
  // RxChain follows the links as they stand in f, so a case has to take this list before it
  // damages the bucket. The order is that of the chain, and the test compares in order.
  for (int64_t n : RxChain(f, bucket))
    if (IsValidRx(f, n)) out.emplace_back("PRESFILE.DAT", n, "unreachable");
  return out;
}

// A bucket whose chain ends in a valid prescription.
int BucketEndingValid(const DataFiles& f) {
  // The callers hand the result straight to RxChain, so they rely on the sample set having such a
  // bucket; 0 is no bucket number.
  for (int b = 1; b <= 100; ++b)
    if (IsValidRx(f, RxChain(f, b).back())) return b;
  return 0;
}

// The first prescription with continuations, and its chain's two records.
int64_t FirstWithContinuation(const DataFiles& f) {
  const std::string& pres = f.at("PRESFILE.DAT");
  // Starts at 2 because record 1 is the file's header. The result goes unchecked into GetField32,
  // so the sample set must hold such a prescription; 0 would name no record.
  for (int64_t n = 2; n <= int64_t(pres.size() / kRx); ++n)
    if (GetField32(pres, kRx, n, rx::SigExtension.at) != 0 && IsValidRx(f, n)) return n;
  return 0;
}

// Takes the set by value and returns the changed copy, so a caller has to assign or pass on the
// result. The fixed date gives the same record on each run.
DataFiles WithSettings(DataFiles f) {
  const Bytes b = EncodeParameterRecord(NewParameterRecord({2026, 12, 24}));
  f["SETTINGS.DAT"] = std::string(b.begin(), b.end());
  return f;
}

// One row of the table. The function both changes the set and works out what the check must say,
// since the records concerned are looked up in the sample set rather than written down here.
struct SetDamage {
  const char* name;
  // Damages the set and gives the findings expected.
  std::function<std::vector<Where>(DataFiles& f)> damage;
};

// The Put and Get helpers take the file's bytes, its record length, the record number from 1, the
// offset in the record and, for Put, the value. Each row damages its own fresh sample set, so rows
// do not affect one another.
const SetDamage kSetDamage[] = {
    {"bucket head out of the file",
     [](DataFiles& f) {
       // Taken while the head still leads into the chain; after the next line the bucket's records
       // can no longer be listed.
       auto want = UnreachableOfBucket(f, 7);
       PutField32(f["RXINDEX.DAT"], 4, 7, 0, 999999);
       // Put in front because the lists are compared in order: the broken head comes first, then
       // the prescriptions it cuts off.
       want.insert(want.begin(), Where{"RXINDEX.DAT", 7, "link-out-of-range"});
       return want;
     }},
    {"chain link out of the file",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 12).back();
       // The last record is chosen so that nothing behind it is lost and the link is the only
       // finding. -3 tries the low side of the range, where the bucket head above tries the high
       // one.
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::NextInChain.at, -3);
       return std::vector<Where>{{"PRESFILE.DAT", last, "link-out-of-range"}};
     }},
    {"chain link to the header",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 12).back();
       // Record 1 exists, but it is the header, so being inside the file is not enough for a link:
       // the lowest good target is 2.
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::NextInChain.at, 1);
       return std::vector<Where>{{"PRESFILE.DAT", last, "link-out-of-range"}};
     }},
    {"chain that comes back to its first prescription",
     [](DataFiles& f) {
       const auto chain = RxChain(f, 30);
       // Every record of the chain is reached before the link turns back, so no prescription
       // becomes unreachable; the finding lies at the record whose link closes the loop.
       PutField32(f["PRESFILE.DAT"], kRx, chain.back(), rx::NextInChain.at, int32_t(chain.front()));
       return std::vector<Where>{{"PRESFILE.DAT", chain.back(), "chain-loop"}};
     }},
    {"chain that links to itself",
     [](DataFiles& f) {
       const auto chain = RxChain(f, 31);
       PutField32(f["PRESFILE.DAT"], kRx, chain[1], rx::NextInChain.at, int32_t(chain[1]));
       std::vector<Where> want{{"PRESFILE.DAT", chain[1], "chain-loop"}};
       // Everything from the third record on is cut off. In a chain a, b, c, d the loop is
       // reported at b, then c and d as unreachable, each only if its status is valid.
       for (size_t i = 2; i < chain.size(); ++i)
         if (IsValidRx(f, chain[i])) want.emplace_back("PRESFILE.DAT", chain[i], "unreachable");
       return want;
     }},
    {"chain that runs into another bucket's chain",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 40).back();
       // Bucket 41 still reaches all its own records, so the one finding is at the record that
       // links across, not at those it runs into. Needs at least three records in bucket 41's
       // chain.
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::NextInChain.at, int32_t(RxChain(f, 41)[2]));
       return std::vector<Where>{{"PRESFILE.DAT", last, "chain-join"}};
     }},
    {"prescription in the wrong bucket",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 50).back();
       // Only the number changes. The record stays linked at the end of bucket 50's chain, so the
       // check reaches it and finds it out of place.
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::RxNumber.at, 777701);
       return std::vector<Where>{{"PRESFILE.DAT", last, "wrong-bucket"}};
     }},
    {"valid prescription cut out of its chain",
     [](DataFiles& f) {
       const auto chain = RxChain(f, BucketEndingValid(f));
       // The last but one record now ends the chain with 0, which is a sound link, so the fault
       // shows only at the record left out. That one must be valid: an invalid record cut off is
       // not reported.
       PutField32(f["PRESFILE.DAT"], kRx, chain[chain.size() - 2], rx::NextInChain.at, 0);
       return std::vector<Where>{{"PRESFILE.DAT", chain.back(), "unreachable"}};
     }},
    {"header counting records the file lacks",
     [](DataFiles& f) {
       PutField32(f["PRESFILE.DAT"], kRx, 1, prescription_header_field::NextFreeRecord.at, int32_t(f["PRESFILE.DAT"].size() / kRx) + 10);
       return std::vector<Where>{{"PRESFILE.DAT", 1, "next-free-record"}};
     }},
    {"header leaving records out",
     [](DataFiles& f) {
       // The records left out are still in the file and in their chains, so the header alone is
       // reported and none of them as unreachable.
       PutField32(f["PRESFILE.DAT"], kRx, 1, prescription_header_field::NextFreeRecord.at, int32_t(f["PRESFILE.DAT"].size() / kRx) - 5);
       return std::vector<Where>{{"PRESFILE.DAT", 1, "next-free-record"}};
     }},
    {"patient number outside the patient index",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       PutField16(f["PRESFILE.DAT"], kRx, n, rx::PatientNumber.at, 9999);
       return std::vector<Where>{{"PRESFILE.DAT", n, "patient-out-of-range"}};
     }},
    {"doctor number 0",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       PutField16(f["PRESFILE.DAT"], kRx, n, rx::DoctorNumber.at, 0);
       return std::vector<Where>{{"PRESFILE.DAT", n, "doctor-out-of-range"}};
     }},
    {"drug number of an index record",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       // Record 5 is inside DRUGS.DAT but is no drug: record 1 is the header and the 26 index
       // records take 2 to 27.
       PutField16(f["PRESFILE.DAT"], kRx, n, rx::DrugNumber.at, 5);
       return std::vector<Where>{{"PRESFILE.DAT", n, "drug-out-of-range"}};
     }},
    {"continuation link out of SIGEXT.DAT",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       PutField32(f["PRESFILE.DAT"], kRx, n, rx::SigExtension.at, 99999);
       return std::vector<Where>{{"PRESFILE.DAT", n, "link-out-of-range"}};
     }},
    {"continuation chain that comes back",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       const int32_t second = GetField32(f["SIGEXT.DAT"], kSigExtRecordLength, first, sig_ext_field::NextExtension.at);
       // The second record's link ended the chain; sent back to the first it closes a loop of two,
       // reported at the second.
       PutField32(f["SIGEXT.DAT"], kSigExtRecordLength, second, sig_ext_field::NextExtension.at, first);
       return std::vector<Where>{{"SIGEXT.DAT", second, "chain-loop"}};
     }},
    {"continuation that links to itself",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       // The second continuation is now cut off, yet only the loop is expected: unlike a valid
       // prescription, a continuation that nothing leads to is no finding.
       PutField32(f["SIGEXT.DAT"], kSigExtRecordLength, first, sig_ext_field::NextExtension.at, first);
       return std::vector<Where>{{"SIGEXT.DAT", first, "chain-loop"}};
     }},
    {"continuation link out of the file",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       const int32_t second = GetField32(f["SIGEXT.DAT"], kSigExtRecordLength, first, sig_ext_field::NextExtension.at);
       PutField32(f["SIGEXT.DAT"], kSigExtRecordLength, second, sig_ext_field::NextExtension.at, 123456);
       return std::vector<Where>{{"SIGEXT.DAT", second, "link-out-of-range"}};
     }},
    {"R/X index short of its 100 buckets",
     [](DataFiles& f) {
       // Listed before the cut, since bucket 100's head goes with it. 99 * 4 = 396 bytes keep
       // buckets 1 to 99, and the finding names the first bucket missing.
       auto want = UnreachableOfBucket(f, 100);
       f["RXINDEX.DAT"].resize(99 * 4);
       want.insert(want.begin(), Where{"RXINDEX.DAT", 100, "buckets-missing"});
       return want;
     }},
    {"bytes after the last whole prescription",
     [](DataFiles& f) {
       // Counted before the bytes are added. The leftover makes no whole record, so it is reported
       // under the number the next record would have had.
       const int64_t records = int64_t(f["PRESFILE.DAT"].size() / kRx);
       f["PRESFILE.DAT"] += std::string(100, '\0');
       return std::vector<Where>{{"PRESFILE.DAT", records + 1, "partial-record"}};
     }},
    {"patient index entry out of PATIENTS.DAT",
     [](DataFiles& f) {
       PutField16(f["PATINDEX.DAT"], 4, 5, 2, 9999);
       return std::vector<Where>{{"PATINDEX.DAT", 5, "link-out-of-range"}};
     }},
    {"patient record carrying another number",
     [](DataFiles& f) {
       // The index entry's second 16-bit field gives the patient's record in PATIENTS.DAT. That
       // record is made to say 10, but the finding lies at entry 9, which led to it.
       const int16_t record = GetField16(f["PATINDEX.DAT"], 4, 9, 2);
       PutField16(f["PATIENTS.DAT"], kPatientRecordLength, record, 2, 10);
       return std::vector<Where>{{"PATINDEX.DAT", 9, "patient-number-mismatch"}};
     }},
    {"abbreviation table short",
     [](DataFiles& f) {
       f["SIGDESC.DAT"].resize(69 * kSigDescRecordLength);
       return std::vector<Where>{{"SIGDESC.DAT", 70, "table-short"}};
     }},
    {"abbreviation length beyond its field",
     [](DataFiles& f) {
       PutField16(f["SIGDESC.DAT"], kSigDescRecordLength, 3, 26, 50);
       return std::vector<Where>{{"SIGDESC.DAT", 3, "length-out-of-range"}};
     }},
    {"label place beyond the label's width",
     [](DataFiles& f) {
       // A place's Column lies 2 bytes into it and its Length 4 bytes: this place starts at 4, so
       // its Column is at 6, and the patient name's, starting at 22, has its Length at 26.
       PutField16(f["LABEL.DAT"], kLabelLayoutRecordLength, 1, 4 + 2, 99);  // R/X number, copy 1: Column
       return std::vector<Where>{{"LABEL.DAT", 1, "place-outside-label"}};
     }},
    {"label place running past the edge",
     [](DataFiles& f) {
       // The place still starts on the label; it is the start and the length together that pass
       // the edge, hence a kind of its own.
       PutField16(f["LABEL.DAT"], kLabelLayoutRecordLength, 1, 22 + 4, 60);  // patient name, copy 1: Length
       return std::vector<Where>{{"LABEL.DAT", 1, "place-past-edge"}};
     }},
    {"direction lines below the label",
     [](DataFiles& f) {
       PutField16(f["LABEL.DAT"], kLabelLayoutRecordLength, 1, 58, 7);  // SigFirstLine
       return std::vector<Where>{{"LABEL.DAT", 1, "place-outside-label"}};
     }},
    {"empty label layout file",
     [](DataFiles& f) {
       // With no record left to point at, the finding carries record 0.
       f["LABEL.DAT"].clear();
       return std::vector<Where>{{"LABEL.DAT", 0, "file-empty"}};
     }},
    {"foreground colour SETTINGS refuses",
     [](DataFiles& f) {
       // Has to come before the damage: WithSettings writes the whole record anew and would wipe
       // out a change made earlier.
       f = WithSettings(f);
       PutField16(f["SETTINGS.DAT"], kParameterRecordLength, 1, 44, 16);  // NormalForeground
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     }},
    {"background of its foreground's colour",
     [](DataFiles& f) {
       f = WithSettings(f);
       // Colour 8 is black, 0, with the bright bit added, so on a black background it counts as
       // the same colour. The fault lies in the pair of fields, not in one value.
       PutField16(f["SETTINGS.DAT"], kParameterRecordLength, 1, 40, 8);  // TitleForeground grey on black
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     }},
    {"data directory without its closing backslash",
     [](DataFiles& f) {
       f = WithSettings(f);
       PutFieldText(f["SETTINGS.DAT"], kParameterRecordLength, 1, 0, "C:\\VRD\\DAT          ");
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     }},
    {"label count SETTINGS cannot key",
     [](DataFiles& f) {
       f = WithSettings(f);
       PutField16(f["SETTINGS.DAT"], kParameterRecordLength, 1, 109, 12);
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     }},
    {"service date that is no date",
     [](DataFiles& f) {
       f = WithSettings(f);
       // The text keeps the ten-character form of a date, so it is month 13 and day 45 that must
       // be refused.
       PutFieldText(f["SETTINGS.DAT"], kParameterRecordLength, 1, 60, "13-45-2026");
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     }},
};

class SetDamageTest : public ::testing::TestWithParam<SetDamage> {};

TEST_P(SetDamageTest, IsReportedAtItsRecordWithItsConsequencesOnly) {
  DataFiles files = SampleFiles();
  const std::vector<Where> want = GetParam().damage(files);
  // Compares the whole lists in order, so a missing finding, an extra one or one out of place
  // fails the case.
  EXPECT_EQ(Places(CheckFiles(files)), want);
}

INSTANTIATE_TEST_SUITE_P(Table, SetDamageTest, ::testing::ValuesIn(kSetDamage), [](const auto& info) {
  std::string n = info.param.name;
  // The test framework takes only letters, digits and underscores in a case's name: "R/X index"
  // becomes "R_X_index". Two rows must not come out alike. The cast is there because isalnum is
  // undefined for a negative char.
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST(CleanSetTest, TheSampleSetWithItsSettingsIsClean) {
  const check::Report report = CheckFiles(WithSettings(SampleFiles()));
  EXPECT_EQ(Places(report), std::vector<Where>{});
  // An empty list would also come from a check that read nothing, so the count shows that the
  // records were gone through.
  EXPECT_GT(report.recordsRead(), 1000);
}

TEST(CleanSetTest, TheNewEmptySetOfDatainitIsClean) {
  DataFiles files;
  for (const auto& image : EmptyDataSet()) files[image.name] = image.bytes;
  EXPECT_EQ(Places(CheckFiles(files)), std::vector<Where>{});
}

}  // namespace
}  // namespace vrd::testing
