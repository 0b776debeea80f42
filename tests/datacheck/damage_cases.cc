/*
 * Builds the table of deliberately damaged data sets that drives both the check test and the
 * repair test. An entry pairs a lambda, which edits an in-memory copy of the sample files by
 * reference and returns the findings that edit must cause, with what a repair is expected to do
 * about it. The helpers at the top walk the sample's chains to pick records whose damage has known
 * consequences, so they have to run while the chains are still sound. Expected findings are
 * compared in order and in full, so an edit with a side effect must list that too.
 */
#include "tests/datacheck/damage_cases.h"

#include "common/drug_record.h"
#include "common/parameter_record.h"
#include "common/prescription_lookup.h"
#include "common/prescription_records.h"

namespace vrd::testing {
namespace {

constexpr size_t kLen = kDrugRecordLength;
constexpr const char* kDrugs = "DRUGS.DAT";
namespace rx = prescription_field;
constexpr size_t kRx = kPrescriptionRecordLength;

// Record numbers count from 1, so record n starts at byte (n - 1) * kRx: record 2, the first after
// the header, starts at kRx. The index is not range-checked, so n has to be a record the file
// holds.
bool IsValidRx(const DataFiles& f, int64_t n) {
  return f.at("PRESFILE.DAT")[size_t(n - 1) * kRx + rx::Status.at] == ' ';
}

// The valid records of a bucket's chain: what a cut-off bucket makes unreachable.
std::vector<Where> UnreachableOfBucket(const DataFiles& f, int bucket) {
  // Call this before the bucket is damaged, because it follows the very links the damage breaks.
  // Voided records are left out since the checker does not report them as unreachable, and the
  // result keeps chain order.
  std::vector<Where> out;
  for (int64_t n : RxChain(f, bucket))
    if (IsValidRx(f, n)) out.emplace_back("PRESFILE.DAT", n, "unreachable");
  return out;
}

// A bucket whose chain ends in a valid prescription.
int BucketEndingValid(const DataFiles& f) {
  // Back() needs every chain tried here to hold at least one record. The result matters to cases
  // that cut off or alter the last record, since damage to a voided one would give different
  // findings.
  for (int b = 1; b <= 100; ++b)
    if (IsValidRx(f, RxChain(f, b).back())) return b;
  // 0 is no bucket number, and the callers pass the result straight to RxChain, so the sample set
  // has to contain such a bucket.
  return 0;
}

// The first prescription with continuations, and its chain's two records.
int64_t FirstWithContinuation(const DataFiles& f) {
  const std::string& pres = f.at("PRESFILE.DAT");
  // Starts at 2 because record 1 is the header. A SigExtension of 0 means no continuation, and
  // voided prescriptions are skipped because their continuations are not checked as text in use.
  for (int64_t n = 2; n <= int64_t(pres.size() / kRx); ++n)
    if (GetField32(pres, kRx, n, rx::SigExtension.at) != 0 && IsValidRx(f, n)) return n;
  return 0;
}

// A valid prescription the bucket chains reach, at the end of its chain (so that nothing is
// cut off behind it).
int64_t ValidAtChainEnd(const DataFiles& f) { return RxChain(f, BucketEndingValid(f)).back(); }

// Bytes from..from+count of a file set to one value.
void Fill(std::string& file, size_t from, size_t count, char value) { file.replace(from, count, count, value); }

}  // namespace

DataFiles WithSettings(DataFiles f) {
  // The date is fixed, not today's, so the record holds the same bytes on every run.
  const Bytes b = EncodeParameterRecord(NewParameterRecord({2026, 12, 24}));
  // Replaces a whole SETTINGS.DAT, so a case must call this before it changes a field; called
  // afterwards it would wipe the damage out.
  f["SETTINGS.DAT"] = std::string(b.begin(), b.end());
  return f;
}

namespace {

// In the sample, slot 3 of letter A ("AC") holds a chain of several drugs, slot 15 of "Z" ("ZO")
// holds ZOLPIDEM, and slot 1 of "Z" ("ZA") is empty.
const DamageCase kDrugCases[] = {
    {"link out of the file at a chain's end",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'A', 3);
       // The last link is the one changed because no drug hangs behind it. The same value in an
       // earlier link would also make the rest of the chain unreachable and add findings.
       PutField16(d, kLen, chain.back(), drug_field::NextDrug.at, 9000);
       return std::vector<Where>{{kDrugs, chain.back(), "link-out-of-range"}};
     },
     Mend::kRebuilt},
    {"link into the header and index records",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'A', 3);
       // Record 5 does exist, but records 2 to 27 are the index records of the 26 letters, so a
       // link there is as wrong as one past the end.
       PutField16(d, kLen, chain.back(), drug_field::NextDrug.at, 5);
       return std::vector<Where>{{kDrugs, chain.back(), "link-out-of-range"}};
     },
     Mend::kRebuilt},
    {"slot out of the file",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       // The index record of a letter is its character code less 63: 'A' is 65 - 63 = 2 and 'Z' is
       // 90 - 63 = 27. Offset 0 is slot 1, which is empty in the sample, so no drug loses its
       // chain.
       PutField16(d, kLen, 'Z' - 63, 0, -4);
       return std::vector<Where>{{kDrugs, 'Z' - 63, "link-out-of-range"}};
     },
     Mend::kRebuilt},
    {"chain that comes back to its first drug",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'A', 3);
       // All drugs of the chain are still reached before the walk returns to the first, so the
       // closing link is the sole finding.
       PutField16(d, kLen, chain.back(), drug_field::NextDrug.at, int16_t(chain.front()));
       return std::vector<Where>{{kDrugs, chain.back(), "chain-loop"}};
     },
     Mend::kRebuilt},
    {"name below the one before it",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'A', 3);
       // The new name keeps the prefix AC, so the slot stays right and just the order breaks: a
       // bare "AC" sorts below the longer name in front of it. The blanks pad it to the full 25
       // bytes of the field.
       PutFieldText(d, kLen, chain[1], drug_field::DrugName.at, "AC                       ");
       return std::vector<Where>{{kDrugs, chain[1], "name-order"}};
     },
     Mend::kRebuilt},
    {"drug renamed out of its slot",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'A', 3);
       // AD belongs to slot 4, not slot 3. Being last, the drug still sorts after the AC names
       // before it, so no name-order finding joins this one.
       PutFieldText(d, kLen, chain.back(), drug_field::DrugName.at, "ADZ                      ");
       return std::vector<Where>{{kDrugs, chain.back(), "wrong-slot"}};
     },
     Mend::kRebuilt},
    {"drug cut out of its chain",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'A', 3);
       // Needs a chain of at least two drugs, as size() - 2 would wrap round for one. The link
       // before the last becomes 0, the end of a chain, while the last drug stays in the file with
       // nothing pointing at it.
       PutField16(d, kLen, chain[chain.size() - 2], drug_field::NextDrug.at, 0);
       return std::vector<Where>{{kDrugs, chain.back(), "unreachable"}};
     },
     Mend::kRebuilt},
    {"name with no slot",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       const auto chain = DrugChain(d, 'Z', 15);
       // The second character decides the slot and '~' has none, so a rebuilt index would have no
       // place for this drug. That is why the case is listed and not rebuilt.
       PutFieldText(d, kLen, chain.back(), drug_field::DrugName.at, "Z~                       ");
       return std::vector<Where>{{kDrugs, chain.back(), "name-without-slot"}};
     },
     Mend::kListed},
    {"empty slot pointing at a drug of another prefix",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       // The AC chain itself is untouched and still starts from its own slot, so the finding falls
       // on the index record of Z and not on the drug.
       PutField16(d, kLen, 'Z' - 63, 0, int16_t(DrugChain(d, 'A', 3).front()));
       return std::vector<Where>{{kDrugs, 'Z' - 63, "slot-head"}};
     },
     Mend::kRebuilt},
    {"file of the header alone",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       // Record 2 is the first index record missing. The repaired copy gets empty index records,
       // after which the drug numbers in the prescriptions point at nothing, so its findings
       // differ from these and need a separate test.
       d.resize(kLen);
       return std::vector<Where>{{kDrugs, 2, "index-missing"}};
     },
     Mend::kOwnTest},
    {"bytes after the last whole record",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       // Counted before the bytes are added. The tail is reported under the number it would have
       // as a record, one past the last whole one.
       const int64_t records = int64_t(d.size() / kLen);
       d += std::string(10, 'x');
       return std::vector<Where>{{kDrugs, records + 1, "partial-record"}};
     },
     Mend::kRebuilt},
    {"empty file",
     [](DataFiles& f) {
       std::string& d = f.at(kDrugs);
       d.clear();
       // Record 0 stands for the file as a whole, since there is no record to name.
       return std::vector<Where>{{kDrugs, 0, "file-empty"}};
     },
     Mend::kListed},
};

const DamageCase kSetCases[] = {
    {"bucket head out of the file",
     [](DataFiles& f) {
       // Taken before the head is overwritten, as afterwards the chain could no longer be followed
       // from the index.
       auto want = UnreachableOfBucket(f, 7);
       PutField32(f["RXINDEX.DAT"], 4, 7, 0, 999999);
       // The index finding goes in front of the unreachable prescriptions because the test
       // compares the lists in order.
       want.insert(want.begin(), Where{"RXINDEX.DAT", 7, "link-out-of-range"});
       return want;
     },
     Mend::kRebuilt},
    {"chain link out of the file",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 12).back();
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::NextInChain.at, -3);
       return std::vector<Where>{{"PRESFILE.DAT", last, "link-out-of-range"}};
     },
     Mend::kRebuilt},
    {"chain link to the header",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 12).back();
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::NextInChain.at, 1);
       return std::vector<Where>{{"PRESFILE.DAT", last, "link-out-of-range"}};
     },
     Mend::kRebuilt},
    {"chain that comes back to its first prescription",
     [](DataFiles& f) {
       const auto chain = RxChain(f, 30);
       PutField32(f["PRESFILE.DAT"], kRx, chain.back(), rx::NextInChain.at, int32_t(chain.front()));
       return std::vector<Where>{{"PRESFILE.DAT", chain.back(), "chain-loop"}};
     },
     Mend::kRebuilt},
    {"chain that links to itself",
     [](DataFiles& f) {
       const auto chain = RxChain(f, 31);
       // The record still hangs on its predecessor, but the walk never gets past it. The records
       // from position 2 on are cut off, and the valid ones among them are expected as
       // unreachable, found through the chain read before the change.
       PutField32(f["PRESFILE.DAT"], kRx, chain[1], rx::NextInChain.at, int32_t(chain[1]));
       std::vector<Where> want{{"PRESFILE.DAT", chain[1], "chain-loop"}};
       for (size_t i = 2; i < chain.size(); ++i)
         if (IsValidRx(f, chain[i])) want.emplace_back("PRESFILE.DAT", chain[i], "unreachable");
       return want;
     },
     Mend::kRebuilt},
    {"chain that runs into another bucket's chain",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 40).back();
       // Bucket 41 keeps its own chain whole, so the one thing wrong is the link by which bucket
       // 40 enters it at its third record.
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::NextInChain.at, int32_t(RxChain(f, 41)[2]));
       return std::vector<Where>{{"PRESFILE.DAT", last, "chain-join"}};
     },
     Mend::kRebuilt},
    {"prescription in the wrong bucket",
     [](DataFiles& f) {
       const int64_t last = RxChain(f, 50).back();
       // Only the number changes and the links stay as they were, so the prescription is still
       // reached, but from a bucket its new number does not belong to.
       PutField32(f["PRESFILE.DAT"], kRx, last, rx::RxNumber.at, 777701);
       return std::vector<Where>{{"PRESFILE.DAT", last, "wrong-bucket"}};
     },
     Mend::kRebuilt},
    {"valid prescription cut out of its chain",
     [](DataFiles& f) {
       const auto chain = RxChain(f, BucketEndingValid(f));
       // The bucket was chosen for a valid last record because a voided one would be cut off
       // without a finding. As with the drugs, the chain needs two records or more.
       PutField32(f["PRESFILE.DAT"], kRx, chain[chain.size() - 2], rx::NextInChain.at, 0);
       return std::vector<Where>{{"PRESFILE.DAT", chain.back(), "unreachable"}};
     },
     Mend::kRebuilt},
    {"header counting records the file lacks",
     [](DataFiles& f) {
       // The count is divided out before 10 is added: a file of 1,000 records gets a header that
       // says 1,010.
       PutField32(f["PRESFILE.DAT"], kRx, 1, prescription_header_field::NextFreeRecord.at,
                  int32_t(f["PRESFILE.DAT"].size() / kRx) + 10);
       return std::vector<Where>{{"PRESFILE.DAT", 1, "next-free-record"}};
     },
     Mend::kRebuilt},
    {"header leaving records out",
     [](DataFiles& f) {
       // The opposite error to the case above: with 1,000 records the header says 995, so records
       // that exist lie at or past the place it calls free.
       PutField32(f["PRESFILE.DAT"], kRx, 1, prescription_header_field::NextFreeRecord.at,
                  int32_t(f["PRESFILE.DAT"].size() / kRx) - 5);
       return std::vector<Where>{{"PRESFILE.DAT", 1, "next-free-record"}};
     },
     Mend::kRebuilt},
    {"patient number outside the patient index",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       // A valid prescription is needed for the number to matter. The number is the sole record of
       // whose prescription it is, so the repair keeps it and lists it.
       PutField16(f["PRESFILE.DAT"], kRx, n, rx::PatientNumber.at, 9999);
       return std::vector<Where>{{"PRESFILE.DAT", n, "patient-out-of-range"}};
     },
     Mend::kListed},
    {"doctor number 0",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       PutField16(f["PRESFILE.DAT"], kRx, n, rx::DoctorNumber.at, 0);
       return std::vector<Where>{{"PRESFILE.DAT", n, "doctor-out-of-range"}};
     },
     Mend::kListed},
    {"drug number of an index record",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       // Within the file, but record 5 is an index record and no drug, so a plain comparison with
       // the record count would miss it.
       PutField16(f["PRESFILE.DAT"], kRx, n, rx::DrugNumber.at, 5);
       return std::vector<Where>{{"PRESFILE.DAT", n, "drug-out-of-range"}};
     },
     Mend::kListed},
    {"continuation link out of SIGEXT.DAT",
     [](DataFiles& f) {
       const int64_t n = RxChain(f, BucketEndingValid(f)).back();
       PutField32(f["PRESFILE.DAT"], kRx, n, rx::SigExtension.at, 99999);
       return std::vector<Where>{{"PRESFILE.DAT", n, "link-out-of-range"}};
     },
     Mend::kListed},
    {"continuation chain that comes back",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       // Read before the link is changed. The chain has to hold a second record here, since a 0
       // would send the next write to a record that does not exist.
       const int32_t second = GetField32(f["SIGEXT.DAT"], kSigExtRecordLength, first, sig_ext_field::NextExtension.at);
       PutField32(f["SIGEXT.DAT"], kSigExtRecordLength, second, sig_ext_field::NextExtension.at, first);
       return std::vector<Where>{{"SIGEXT.DAT", second, "chain-loop"}};
     },
     Mend::kRebuilt},
    {"continuation that links to itself",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       // The second continuation is no longer used by any chain, which is not a finding, so the
       // self-link stands alone.
       PutField32(f["SIGEXT.DAT"], kSigExtRecordLength, first, sig_ext_field::NextExtension.at, first);
       return std::vector<Where>{{"SIGEXT.DAT", first, "chain-loop"}};
     },
     Mend::kRebuilt},
    {"continuation link out of the file",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       const int32_t second = GetField32(f["SIGEXT.DAT"], kSigExtRecordLength, first, sig_ext_field::NextExtension.at);
       PutField32(f["SIGEXT.DAT"], kSigExtRecordLength, second, sig_ext_field::NextExtension.at, 123456);
       return std::vector<Where>{{"SIGEXT.DAT", second, "link-out-of-range"}};
     },
     Mend::kRebuilt},
    {"R/X index short of its 100 buckets",
     [](DataFiles& f) {
       auto want = UnreachableOfBucket(f, 100);
       // A bucket takes 4 bytes, so 396 bytes hold buckets 1 to 99 and number 100 is the first one
       // missing. Its chain was read beforehand for the unreachable prescriptions.
       f["RXINDEX.DAT"].resize(99 * 4);
       want.insert(want.begin(), Where{"RXINDEX.DAT", 100, "buckets-missing"});
       return want;
     },
     Mend::kRebuilt},
    {"bytes after the last whole prescription",
     [](DataFiles& f) {
       const int64_t records = int64_t(f["PRESFILE.DAT"].size() / kRx);
       f["PRESFILE.DAT"] += std::string(100, '\0');
       return std::vector<Where>{{"PRESFILE.DAT", records + 1, "partial-record"}};
     },
     Mend::kRebuilt},
    {"patient index entry out of PATIENTS.DAT",
     [](DataFiles& f) {
       PutField16(f["PATINDEX.DAT"], 4, 5, 2, 9999);
       return std::vector<Where>{{"PATINDEX.DAT", 5, "link-out-of-range"}};
     },
     Mend::kListed},
    {"patient record carrying another number",
     [](DataFiles& f) {
       const int16_t record = GetField16(f["PATINDEX.DAT"], 4, 9, 2);
       // The index entry of patient 9 still leads to a record in the file, but that record now
       // says 10. The finding is placed at the index entry, so it carries 9 and not the record
       // number.
       PutField16(f["PATIENTS.DAT"], kPatientRecordLength, record, 2, 10);
       return std::vector<Where>{{"PATINDEX.DAT", 9, "patient-number-mismatch"}};
     },
     Mend::kListed},
    {"abbreviation table short",
     [](DataFiles& f) {
       // Whole records are dropped, so there is no partial record to report, and 70 is the first
       // number missing.
       f["SIGDESC.DAT"].resize(69 * kSigDescRecordLength);
       return std::vector<Where>{{"SIGDESC.DAT", 70, "table-short"}};
     },
     Mend::kListed},
    {"abbreviation length beyond its field",
     [](DataFiles& f) {
       PutField16(f["SIGDESC.DAT"], kSigDescRecordLength, 3, 26, 50);
       return std::vector<Where>{{"SIGDESC.DAT", 3, "length-out-of-range"}};
     },
     Mend::kListed},
    {"label place beyond the label's width",
     [](DataFiles& f) {
       // A label place takes six bytes, with its column at +2 and its length at +4. The first
       // starts at offset 4 and the patient name's at 4 + 3 * 6 = 22.
       PutField16(f["LABEL.DAT"], kLabelLayoutRecordLength, 1, 4 + 2, 99);  // R/X number, copy 1: Column
       return std::vector<Where>{{"LABEL.DAT", 1, "place-outside-label"}};
     },
     Mend::kListed},
    {"label place running past the edge",
     [](DataFiles& f) {
       PutField16(f["LABEL.DAT"], kLabelLayoutRecordLength, 1, 22 + 4, 60);  // patient name, copy 1: Length
       return std::vector<Where>{{"LABEL.DAT", 1, "place-past-edge"}};
     },
     Mend::kListed},
    {"direction lines below the label",
     [](DataFiles& f) {
       PutField16(f["LABEL.DAT"], kLabelLayoutRecordLength, 1, 58, 7);  // SigFirstLine
       return std::vector<Where>{{"LABEL.DAT", 1, "place-outside-label"}};
     },
     Mend::kListed},
    {"empty label layout file",
     [](DataFiles& f) {
       // Emptied and not erased: a file that is absent is reported as file-missing instead.
       f["LABEL.DAT"].clear();
       return std::vector<Where>{{"LABEL.DAT", 0, "file-empty"}};
     },
     Mend::kListed},
    {"foreground colour SETTINGS refuses",
     [](DataFiles& f) {
       // The sample set has no SETTINGS.DAT, so one is added first. Assigning through the
       // reference puts it in the caller's set, which is what gets checked.
       f = WithSettings(f);
       PutField16(f["SETTINGS.DAT"], kParameterRecordLength, 1, 44, 16);  // NormalForeground
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     },
     Mend::kNotCopied},
    {"background of its foreground's colour",
     [](DataFiles& f) {
       f = WithSettings(f);
       PutField16(f["SETTINGS.DAT"], kParameterRecordLength, 1, 40, 8);  // TitleForeground grey on black
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     },
     Mend::kNotCopied},
    {"data directory without its closing backslash",
     [](DataFiles& f) {
       f = WithSettings(f);
       // Ten characters and ten blanks fill the 20 bytes of the field, so nothing of the old
       // directory remains behind the new one.
       PutFieldText(f["SETTINGS.DAT"], kParameterRecordLength, 1, 0, "C:\\VRD\\DAT          ");
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     },
     Mend::kNotCopied},
    {"label count SETTINGS cannot key",
     [](DataFiles& f) {
       f = WithSettings(f);
       PutField16(f["SETTINGS.DAT"], kParameterRecordLength, 1, 109, 12);
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     },
     Mend::kNotCopied},
    {"service date that is no date",
     [](DataFiles& f) {
       f = WithSettings(f);
       PutFieldText(f["SETTINGS.DAT"], kParameterRecordLength, 1, 60, "13-45-2026");
       return std::vector<Where>{{"SETTINGS.DAT", 1, "setting-out-of-range"}};
     },
     Mend::kNotCopied},
};

// Damage inside records whose structure stays sound: runs of zero bytes or bytes 255 and
// control bytes where the suite writes text, and the leftovers of an interrupted replacement.
const DamageCase kContentCases[] = {
    {"seven and a half doctor records zeroed",
     [](DataFiles& f) {
       // Starts at record 3, as two records are skipped, and runs seven and a half records: 3 to 9
       // whole and the first half of 10. The multiplication comes before the division so that the
       // half is not lost.
       Fill(f.at("DOCTORS.DAT"), 2 * kDoctorRecordLength, 15 * kDoctorRecordLength / 2, '\0');
       std::vector<Where> want;
       for (int64_t n = 3; n <= 10; ++n) want.emplace_back("DOCTORS.DAT", n, "text-zeroed");
       return want;
     },
     Mend::kListed},
    {"doctor address run of bytes 255",
     [](DataFiles& f) {
       // Offset 37 is where the address begins: 2, plus 20 bytes of LastName, plus 15 of
       // FirstName.
       Fill(f.at("DOCTORS.DAT"), 4 * kDoctorRecordLength + 37, 60, '\xff');  // record 5, both address lines
       return std::vector<Where>{{"DOCTORS.DAT", 5, "text-erased"}};
     },
     Mend::kListed},
    {"escape in a patient name",
     [](DataFiles& f) {
       f.at("PATIENTS.DAT")[6 * kPatientRecordLength + 4 + 2] = '\x1b';  // record 7, LastName
       return std::vector<Where>{{"PATIENTS.DAT", 7, "text-control"}};
     },
     Mend::kListed},
    {"patient index entries zeroed",
     [](DataFiles& f) {
       // The patient is taken from a valid prescription so that the zeroed entry is one that
       // something refers to.
       const int16_t patient = GetField16(f.at("PRESFILE.DAT"), kRx, ValidAtChainEnd(f), rx::PatientNumber.at);
       PutField16(f.at("PATINDEX.DAT"), kPatientIndexRecordLength, patient, 2, 0);
       return std::vector<Where>{{"PATINDEX.DAT", patient, "patient-not-indexed"}};
     },
     Mend::kListed},
    {"directions of a valid prescription zeroed",
     [](DataFiles& f) {
       const int64_t n = ValidAtChainEnd(f);
       Fill(f.at("PRESFILE.DAT"), size_t(n - 1) * kRx + rx::Sig.at + 40, 65, '\0');
       return std::vector<Where>{{"PRESFILE.DAT", n, "text-zeroed"}};
     },
     Mend::kListed},
    {"prescription hidden by a zeroed status",
     [](DataFiles& f) {
       // Looked up before the status is zeroed, since the helper tests that status and would
       // otherwise settle on another record.
       const int64_t n = ValidAtChainEnd(f);
       // A zero status is not the blank that marks a valid prescription, so the programs would
       // pass over it. Being last in its chain, it hides no other record.
       Fill(f.at("PRESFILE.DAT"), size_t(n - 1) * kRx + rx::Status.at, 4, '\0');  // Status and Mfg
       return std::vector<Where>{{"PRESFILE.DAT", n, "text-zeroed"}};
     },
     Mend::kListed},
    {"doctor name of a prescription run of bytes 255",
     [](DataFiles& f) {
       const int64_t n = ValidAtChainEnd(f);
       Fill(f.at("PRESFILE.DAT"), size_t(n - 1) * kRx + rx::DoctorName.at, rx::DoctorName.width, '\xff');
       return std::vector<Where>{{"PRESFILE.DAT", n, "text-erased"}};
     },
     Mend::kListed},
    {"drug strength and manufacturer zeroed",
     [](DataFiles& f) {
       const int64_t n = DrugChain(f.at(kDrugs), 'A', 3).front();
       // Two separate fields are zeroed, yet one finding is expected: findings of this kind are
       // gathered per record. The name is left alone so that the drug keeps its slot and order.
       Fill(f.at(kDrugs), size_t(n - 1) * kLen + drug_field::Strength.at, 8, '\0');
       Fill(f.at(kDrugs), size_t(n - 1) * kLen + drug_field::Mfg.at, 3, '\0');
       return std::vector<Where>{{kDrugs, n, "text-zeroed"}};
     },
     Mend::kListed},
    {"abbreviation expansion run of bytes 255",
     [](DataFiles& f) {
       Fill(f.at("SIGDESC.DAT"), 2 * kSigDescRecordLength + 6, 20, '\xff');
       return std::vector<Where>{{"SIGDESC.DAT", 3, "text-erased"}};
     },
     Mend::kListed},
    {"continuation text zeroed",
     [](DataFiles& f) {
       const int32_t first = GetField32(f["PRESFILE.DAT"], kRx, FirstWithContinuation(f), rx::SigExtension.at);
       Fill(f.at("SIGEXT.DAT"), size_t(first - 1) * kSigExtRecordLength + 4, 28, '\0');
       return std::vector<Where>{{"SIGEXT.DAT", first, "text-zeroed"}};
     },
     Mend::kListed},
    {"label layout run of zero bytes",
     [](DataFiles& f) {
       // Nine places of six bytes, offsets 4 to 57, stopping just short of SigFirstLine at 58.
       // Three items lose their printing, so the same finding is expected three times.
       Fill(f.at("LABEL.DAT"), 4, 54, '\0');  // R/X number copy 1 to quantity copy 1
       return std::vector<Where>{{"LABEL.DAT", 1, "item-not-printed"},
                                 {"LABEL.DAT", 1, "item-not-printed"},
                                 {"LABEL.DAT", 1, "item-not-printed"}};
     },
     Mend::kListed},
    {"label place run of bytes 255",
     [](DataFiles& f) {
       // Six bytes of 255 read as -1 in each of the place's three 16-bit numbers. The checker
       // tells this from an ordinary bad position and reports place-erased, not
       // place-outside-label.
       Fill(f.at("LABEL.DAT"), 228, 6, '\xff');  // label codes
       return std::vector<Where>{{"LABEL.DAT", 1, "place-erased"}};
     },
     Mend::kListed},
    {"label without directions",
     [](DataFiles& f) {
       PutField16(f.at("LABEL.DAT"), kLabelLayoutRecordLength, 1, 64, 0);  // SigLineCount
       return std::vector<Where>{{"LABEL.DAT", 1, "item-not-printed"}};
     },
     Mend::kListed},
    {"TRANFILE.DAT missing",
     [](DataFiles& f) {
       f.erase("TRANFILE.DAT");
       return std::vector<Where>{{"TRANFILE.DAT", 0, "file-missing"}};
     },
     Mend::kListed},
    {"NUL in the data directory",
     [](DataFiles& f) {
       f = WithSettings(f);
       // The length is given because a string built from the bare literal would stop at the NUL.
       // It must match the literal: 11 characters and 9 blanks make 20.
       PutFieldText(f["SETTINGS.DAT"], kParameterRecordLength, 1, 0, std::string("C:\\VR\0\\DAT\\         ", 20));
       return std::vector<Where>{{"SETTINGS.DAT", 1, "directory-control-byte"}};
     },
     Mend::kNotCopied},
    {"escape in the program directory",
     [](DataFiles& f) {
       f = WithSettings(f);
       PutFieldText(f["SETTINGS.DAT"], kParameterRecordLength, 1, 20, "C:\\VRD\x1b\\           ");
       return std::vector<Where>{{"SETTINGS.DAT", 1, "directory-control-byte"}};
     },
     Mend::kNotCopied},
    {"new file of a replacement that never committed",
     [](DataFiles& f) {
       // Without a REPLACE.LST the new file counts as a leftover, while the next case expects the
       // same file to be pending. DRUGS.DAT itself is unchanged, so nothing else is found.
       f["DRUGS.DAT.new"] = f.at(kDrugs);
       return std::vector<Where>{{"DRUGS.DAT.new", 0, "replacement-leftover"}};
     },
     Mend::kLeftBehind},
    // A list cut short cannot be finished: the check reports it, and vrd-check from the command
    // line refuses to read the set at all (the repair test expects that).
    {"replacement committed and not finished",
     [](DataFiles& f) {
       // RepairTest looks for this file and returns early, expecting exit code 2 and no copy, so
       // the Mend value below is not consulted for this case.
       f["REPLACE.LST"] = "DRUGS.DAT\n";
       f["DRUGS.DAT.new"] = f.at(kDrugs);
       return std::vector<Where>{{"REPLACE.LST", 0, "replacement-unfinished"},
                                 {"DRUGS.DAT.new", 0, "replacement-pending"}};
     },
     Mend::kLeftBehind},
    {"temporary files of replacements never finished",
     [](DataFiles& f) {
       f = WithSettings(f);
       f["REPLACE.LST.part"] = "";
       f["PRESFILE.DAT.part"] = "";
       f["SETTINGS.DAT.part"] = "";
       // The findings are expected in order of file name, not in the order the files were added
       // above.
       return std::vector<Where>{{"PRESFILE.DAT.part", 0, "replacement-leftover"},
                                 {"REPLACE.LST.part", 0, "replacement-leftover"},
                                 {"SETTINGS.DAT.part", 0, "replacement-leftover"}};
     },
     Mend::kLeftBehind},
};

}  // namespace

// The check test and the repair test are both instantiated from this one list, so a case added to
// one of the arrays is run by both and has to satisfy both its findings and its Mend.
std::vector<DamageCase> DamageCases() {
  std::vector<DamageCase> all(std::begin(kDrugCases), std::end(kDrugCases));
  all.insert(all.end(), std::begin(kSetCases), std::end(kSetCases));
  all.insert(all.end(), std::begin(kContentCases), std::end(kContentCases));
  return all;
}

// GoogleTest accepts letters, digits and underscores in these names and wants them unique within a
// suite, so two case names must not differ in punctuation alone. "link out of the file at a
// chain's end" becomes "link_out_of_the_file_at_a_chain_s_end".
std::string CaseName(const DamageCase& c) {
  std::string n = c.name;
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

}  // namespace vrd::testing
