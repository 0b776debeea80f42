#include "tools/dataset/sample_data_set.h"

#include <cstdio>
#include <set>

#include "common/text.h"
#include "tools/dataset/drug_file_builder.h"

namespace vrd::dataset {

namespace {

// A small generator of its own, so that the data do not depend on the library's
// distributions.
class Dice final {
 public:
  // Seed 0 gives state 1; a state of 0 would stay 0 for ever in Next.
  explicit Dice(unsigned seed) : state_(seed * 2654435761u + 1) {}
  unsigned Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Gives 0 to n - 1; n must be at least 1, as a remainder by 0 is undefined.
  int Below(int n) { return int(Next() % unsigned(n)); }

 private:
  unsigned state_;
};

// Each stem becomes four drugs of different strengths, so these 81 stems give 324 names.
const char* const kDrugStems[] = {
    "ACETAMINOPHEN",  "ACYCLOVIR",      "ALBUTEROL",        "ALLOPURINOL",   "AMITRIPTYLINE",  "AMLODIPINE",
    "AMOXICILLIN",    "ATENOLOL",       "AZITHROMYCIN",     "BACLOFEN",      "BENAZEPRIL",     "BUSPIRONE",
    "CAPTOPRIL",      "CARBAMAZEPINE",  "CEFACLOR",         "CEPHALEXIN",    "CIMETIDINE",     "CIPROFLOXACIN",
    "CLONIDINE",      "DIAZEPAM",       "DICLOFENAC",       "DIGOXIN",       "DILTIAZEM",      "DOXYCYCLINE",
    "ENALAPRIL",      "ERYTHROMYCIN",   "ESTRADIOL",        "FAMOTIDINE",    "FLUOXETINE",     "FUROSEMIDE",
    "GABAPENTIN",     "GLIPIZIDE",      "GLYBURIDE",        "HALOPERIDOL",   "HYDRALAZINE",    "HYDROXYZINE",
    "IBUPROFEN",      "IMIPRAMINE",     "INDOMETHACIN",     "ISOSORBIDE",    "KETOCONAZOLE",   "KETOROLAC",
    "LABETALOL",      "LISINOPRIL",     "LITHIUM",          "LORAZEPAM",     "MECLIZINE",      "METFORMIN",
    "METHOCARBAMOL",  "METOPROLOL",     "NAPROXEN",         "NIFEDIPINE",    "NITROFURANTOIN", "NORTRIPTYLINE",
    "OMEPRAZOLE",     "OXYBUTYNIN",     "PAROXETINE",       "PENICILLIN VK", "PHENYTOIN",      "PREDNISONE",
    "PROPRANOLOL",    "QUINAPRIL",      "QUININE",          "RANITIDINE",    "RISPERIDONE",    "SERTRALINE",
    "SIMVASTATIN",    "SPIRONOLACTONE", "SULFAMETHOXAZOLE", "TAMOXIFEN",     "TEMAZEPAM",      "TETRACYCLINE",
    "THEOPHYLLINE",   "TRAZODONE",      "URSODIOL",         "VALPROIC ACID", "VERAPAMIL",      "WARFARIN",
    "XYLOMETAZOLINE", "YOHIMBINE",      "ZOLPIDEM",
};
// Names whose second character is an apostrophe, a blank or a hyphen: found through slots 27 to 29.
const char* const kSpecialNames[] = {"O'NEILS LINIMENT",
                                     "O'BRIEN COUGH SYRUP",
                                     "D ALPHA TOCOPHEROL",
                                     "E Z GAS DROPS",
                                     "A-HYDROCORT",
                                     "E-MYCIN",
                                     "K-DUR",
                                     "T-STAT"};
// Names beginning CE: with the CE drugs among the stems above, more than 30 names match "CE",
// so the pick list shows a second page.
const char* const kPickListStems[] = {"CEFADROXIL", "CEFAZOLIN",   "CEFDINIR",  "CEFIXIME",
                                      "CEFOTAXIME", "CEFPODOXIME", "CEFPROZIL", "CEFTRIAXONE",
                                      "CEFUROXIME", "CELECOXIB",   "CETIRIZINE"};
const char* const kStrengths[] = {"5MG", "10MG", "25MG", "50MG", "100MG", "250MG", "500MG"};
const char* const kUnits[] = {"TAB", "CAP", "ML ", "TAB", "CAP"};
const char* const kMakers[] = {"TEV", "MYL", "SAN", "PFZ", "GSK", "ABB", "MRK", "LIL"};

// The drugs, in record order. The pick-list drugs come last and are not prescribed
// (*prescribed counts the others), so that the prescriptions, and the figures measured on
// them, are the same as before those drugs were added.
std::vector<DrugSpec> SampleDrugs(size_t* prescribed = nullptr) {
  std::vector<DrugSpec> drugs;
  Dice dice(7);
  std::set<std::string> names;
  auto add = [&](const std::string& name, const char* strength) {
    if (name.size() > 25 || !names.insert(name).second) return;
    DrugSpec d;
    d.name = name;
    // Two draws, in statements of their own (the order of a sum's operands is the compiler's).
    const double low = double(100000000 + dice.Below(899999999));
    d.ndc = low + (dice.Below(2) ? 0 : 1000000000.0);
    d.strength = strength;
    d.unit = kUnits[dice.Below(5)];
    d.cost = float(1 + dice.Below(4000)) / 1000.0f;
    d.drugClass = "LOC"[dice.Below(3)];
    d.refills = int16_t(dice.Below(12));
    d.quantity = dice.Below(5000);
    d.mfg = kMakers[dice.Below(8)];
    d.markUpType = "PFA"[dice.Below(3)];
    d.markUp = d.markUpType == 'P' ? float(20 + dice.Below(40)) : float(dice.Below(500)) / 100.0f;
    for (int i = 0; i < dice.Below(4); ++i) d.labelCodes[size_t(i)] = uint8_t(1 + dice.Below(20));
    drugs.push_back(d);
  };
  for (const char* stem : kDrugStems)
    for (int s = 0; s < 4; ++s) {
      const char* strength = kStrengths[(s * 2 + std::string(stem).size()) % 7];
      add(std::string(stem) + " " + strength, strength);
    }
  for (const char* name : kSpecialNames) add(name, "");
  if (prescribed) *prescribed = drugs.size();
  for (const char* stem : kPickListStems)
    for (int s = 0; s < 4; ++s) {
      const char* strength = kStrengths[(s * 2 + std::string(stem).size()) % 7];
      add(std::string(stem) + " " + strength, strength);
    }
  return drugs;
}

struct Abbreviation {
  const char* abbreviation;
  const char* expansion;
};
const Abbreviation kAbbreviations[] = {
    {"TAB", "TAKE ONE TABLET"},
    {"2TAB", "TAKE TWO TABLETS"},
    {"CAP", "TAKE ONE CAPSULE"},
    {"2CAP", "TAKE TWO CAPSULES"},
    {"TSP", "TAKE ONE TEASPOONFUL"},
    {"TBSP", "TAKE 1 TABLESPOONFUL"},
    {"PO", "BY MOUTH"},
    {"SL", "UNDER THE TONGUE"},
    {"QD", "ONCE DAILY"},
    {"BID", "TWICE DAILY"},
    {"TID", "THREE TIMES DAILY"},
    {"QID", "FOUR TIMES DAILY"},
    {"Q4H", "EVERY 4 HOURS"},
    {"Q6H", "EVERY 6 HOURS"},
    {"Q8H", "EVERY 8 HOURS"},
    {"Q12H", "EVERY 12 HOURS"},
    {"QHS", "AT BEDTIME"},
    {"QAM", "EVERY MORNING"},
    {"QPM", "EVERY EVENING"},
    {"PRN", "AS NEEDED"},
    {"PAIN", "FOR PAIN"},
    {"FEV", "FOR FEVER"},
    {"SLP", "FOR SLEEP"},
    {"NAU", "FOR NAUSEA"},
    {"ITCH", "FOR ITCHING"},
    {"AC", "BEFORE MEALS"},
    {"PC", "AFTER MEALS"},
    {"WF", "WITH FOOD"},
    {"WW", "WITH WATER"},
    {"ES", "ON EMPTY STOMACH"},
    {"UD", "AS DIRECTED"},
    {"UT", "UNTIL GONE"},
    {"7D", "FOR 7 DAYS"},
    {"10D", "FOR 10 DAYS"},
    {"14D", "FOR 14 DAYS"},
    {"30D", "FOR 30 DAYS"},
    {"AA", "APPLY TO AREA"},
    {"AAA", "APPLY AFFECTED AREA"},
    {"GTT", "INSTILL ONE DROP"},
    {"2GTT", "INSTILL TWO DROPS"},
    {"OD", "IN RIGHT EYE"},
    {"OS", "IN LEFT EYE"},
    {"OU", "IN BOTH EYES"},
    {"AD", "IN RIGHT EAR"},
    {"AS", "IN LEFT EAR"},
    {"AU", "IN BOTH EARS"},
    {"INH", "INHALE ONE PUFF"},
    {"2INH", "INHALE TWO PUFFS"},
    {"SHK", "SHAKE WELL"},
    {"REF", "KEEP REFRIGERATED"},
    {"DRWS", "MAY CAUSE DROWSINESS"},
    {"NOAL", "NO ALCOHOL"},
    {"NODR", "DO NOT DRIVE"},
    {"SUN", "AVOID SUNLIGHT"},
    {"MILK", "NOT WITH MILK"},
    {"CHEW", "CHEW WELL"},
    {"SWAL", "SWALLOW WHOLE"},
    {"DIS", "DISSOLVE IN WATER"},
    {"INS", "INSERT ONE"},
    {"RECT", "RECTALLY"},
    {"VAG", "VAGINALLY"},
    {"TOP", "TOPICALLY"},
    {"QOD", "EVERY OTHER DAY"},
    {"QW", "ONCE A WEEK"},
    {"STAT", "AT ONCE"},
    {"HALF", "TAKE HALF A TABLET"},
    {"MAX", "NOT OVER 6 IN 24HRS"},
    {"CONT", "CONTINUE UNTIL GONE"},
    {"PRB", "FOR BREATHING"},
    {"PBP", "FOR BLOOD PRESSURE"},
};
// Stops the build when the table's size drifts from the 70 abbreviations the header promises.
static_assert(sizeof kAbbreviations / sizeof kAbbreviations[0] == 70);

// Each word ends in a comma and, apart from case, has an entry in kAbbreviations; one line is in
// lower case.
const char* const kSigs[] = {"TAB,PO,BID,",     "CAP,PO,TID,10D,",     "TAB,PO,QD,",          "2TAB,PO,Q4H,PRN,PAIN,",
                             "TSP,PO,QID,SHK,", "TAB,PO,QHS,PRN,SLP,", "GTT,OU,Q6H,",         "AAA,BID,",
                             "tab,po,q8h,wf,",  "INH,Q4H,PRN,PRB,",    "CAP,PO,Q12H,ES,14D,", "TAB,SL,PRN,"};

const char* const kLastNames[] = {"SMITH",     "JOHNSON",   "WILLIAMS", "BROWN",    "JONES",    "MILLER",   "DAVIS",
                                  "GARCIA",    "RODRIGUEZ", "WILSON",   "MARTINEZ", "ANDERSON", "TAYLOR",   "THOMAS",
                                  "HERNANDEZ", "MOORE",     "MARTIN",   "JACKSON",  "THOMPSON", "WHITE",    "LOPEZ",
                                  "LEE",       "GONZALEZ",  "HARRIS",   "CLARK",    "LEWIS",    "ROBINSON", "WALKER",
                                  "PEREZ",     "HALL",      "O'CONNOR"};
const char* const kFirstNames[] = {"MARY",  "JAMES",   "PATRICIA",  "JOHN",    "JENNIFER",  "ROBERT",
                                   "LINDA", "MICHAEL", "ELIZABETH", "WILLIAM", "BARBARA",   "DAVID",
                                   "SUSAN", "RICHARD", "JESSICA",   "JOSEPH",  "SARAH",     "THOMAS",
                                   "KAREN", "CHARLES", "NANCY",     "DANIEL",  "ANNE MARIE"};

std::string Padded(const std::string& s, size_t n) { return PadRight(s, n); }

// Packs a date as YYMMDD: 30 November 2026 is 261130. The century is lost, so 7 March 1998,
// 980307, is the larger number though the earlier day.
int32_t DateNumber(int year, int month, int day) { return (year % 100) * 10000 + month * 100 + day; }

// What a prescription takes from its drug (drug d of the sample), and the price of `units`.
void TakeDrug(PrescriptionRecord& rx, const DrugSpec& drug, size_t d, int units) {
  rx.DrugName = Padded(drug.name, 25);
  // d must be the drug's index in the list given to BuildDrugFile, or the prescription would point
  // at another drug's record.
  rx.DrugNumber = int16_t(DrugRecordNumber(d));
  rx.Strength = Padded(drug.strength, 8);
  rx.UnitOfMeasure = Padded(drug.unit, 3);
  rx.UnitCost = drug.cost;
  rx.UnitsDispensed = int16_t(units);
  rx.MarkUpType = drug.markUpType;
  rx.MarkUp = drug.markUp;
  // The sum is cut, not rounded, to whole cents: 30 units at 0.101 make 4.242 with the factor 1.4,
  // 6.742 with the 2.5 added, and so 6.74. The drug's mark-up plays no part.
  rx.IssuedPrice = float(int((units * drug.cost * 1.4f + 2.5f) * 100)) / 100.0f;
  rx.Mfg = Padded(drug.mfg, 3);
}

// Draws nothing, so the odd cases do not vary with the seed; the caller still has to set the
// patient and the doctor.
PrescriptionRecord OddCase(const DrugSpec& drug, size_t d, int rxNumber) {
  PrescriptionRecord rx;
  rx.RxNumber = rxNumber;
  TakeDrug(rx, drug, d, 30);
  rx.PharmacistInitials = "JQP";
  rx.Sig = Padded(kSigs[0], 105);
  rx.IssueDate = DateNumber(2026, 11, 30);
  rx.ExpirationDate = DateNumber(2027, 11, 30);
  return rx;
}

// Two prescriptions of an ordinary kind that the programs meet now and then:
// - R/X rxNumber: the doctor record was given to another doctor since it was written, so the
//   doctor's name on it does not match the record;
// - R/X rxNumber + 1: its patient's entry in the patient index was emptied (the patient
//   removed), so the patient is not found.
void AddOddCases(PrescriptionFilesBuilder& b, const std::vector<DrugSpec>& drugs, const SampleSize& size,
                 int rxNumber) {
  PrescriptionRecord renamed = OddCase(drugs[0], 0, rxNumber);
  renamed.PatientNumber = 1;
  renamed.DoctorNumber = 1;
  // Doctor 1's record is named from kFirstNames[1] and kLastNames[7], so this name cannot match
  // it.
  renamed.DoctorName = Padded("WALTER KOWALSKI", 35);
  b.AddPrescription(renamed);

  // One past the last patient made: with 200 patients, entry 201 is created as 0 and no
  // PATIENTS.DAT record belongs to it.
  const int16_t removedPatient = int16_t(size.patients + 1);
  b.SetPatientIndex(removedPatient, 0);
  PrescriptionRecord orphan = OddCase(drugs[1], 1, rxNumber + 1);
  orphan.PatientNumber = removedPatient;
  orphan.DoctorNumber = 1;
  // Rebuilds doctor 1's name by the formula SampleDataSet used for the record, so that the missing
  // patient is the only oddity here.
  const DoctorRecord doc = PrescriptionFilesBuilder::Doctor(kFirstNames[1 % 23], kLastNames[7 % 31], "", "", "", "");
  orphan.DoctorName = Padded(Trim(doc.FirstName) + " " + Trim(doc.LastName), 35);
  b.AddPrescription(orphan);
}

}  // namespace

int SampleDrugCount() { return int(SampleDrugs().size()); }

DataFiles SampleDataSet(const SampleSize& size) {
  Dice dice(size.seed);
  size_t prescribed = 0;
  const std::vector<DrugSpec> drugs = SampleDrugs(&prescribed);
  PrescriptionFilesBuilder b;

  for (int i = 1; i <= size.doctors; ++i) {
    char phone[32], reg[32], street[48];
    std::snprintf(phone, sizeof phone, "(555) %03d-%04d", 100 + i, 1000 + dice.Below(9000));
    std::snprintf(reg, sizeof reg, "AB%07d", 1000000 + dice.Below(8999999));
    std::snprintf(street, sizeof street, "%d MAIN STREET", 10 + dice.Below(990));
    b.AddDoctor(PrescriptionFilesBuilder::Doctor(kFirstNames[i % 23], kLastNames[(i * 7) % 31], street, "SPRINGFIELD",
                                                 phone, reg));
  }
  for (int i = 1; i <= size.patients; ++i) {
    // The given name is drawn first, then the surname, in statements of their own: the order in
    // which a call's arguments are worked out differs between compilers, and the same seed must
    // give the same names whichever built the builder.
    const char* first = kFirstNames[dice.Below(23)];
    const char* last = kLastNames[dice.Below(31)];
    b.AddPatient(int16_t(i), last, first);
  }
  for (const auto& a : kAbbreviations) b.AddAbbreviation(a.abbreviation, a.expansion);
  b.SetLabelLayout(DemoLabelLayout());

  // Prescriptions over 1998 to 2026, each with its fills (refills) on later dates; now and
  // then a fill is voided. The last two are the ones the programs meet as odd cases.
  const int ordinary = size.prescriptions >= 2 ? size.prescriptions - 2 : size.prescriptions;
  int rxNumber = 100;
  int made = 0;
  while (made < ordinary) {
    const size_t d = size_t(dice.Below(int(prescribed)));
    const DrugSpec& drug = drugs[d];
    const int doctor = 1 + dice.Below(size.doctors);
    PrescriptionRecord rx;
    rx.RxNumber = rxNumber++;
    rx.PatientNumber = int16_t(1 + dice.Below(size.patients));
    rx.AuthorizedRefills = int16_t(dice.Below(4));
    TakeDrug(rx, drug, d, 10 + dice.Below(90));
    const DoctorRecord doc =
        PrescriptionFilesBuilder::Doctor(kFirstNames[doctor % 23], kLastNames[(doctor * 7) % 31], "", "", "", "");
    rx.DoctorName = Padded(Trim(doc.FirstName) + " " + Trim(doc.LastName), 35);
    rx.DoctorNumber = int16_t(doctor);
    rx.PharmacistInitials = std::string("JQPRLMABC").substr(size_t(dice.Below(3)) * 3, 3);
    rx.Sig = Padded(kSigs[dice.Below(12)], 105);
    if (dice.Below(20) == 0) rx.SigExtension = b.AddSigExtensionChain({"SHK,REF,", "UT,"});
    int year = 1998 + dice.Below(29);
    int month = 1 + dice.Below(12);
    const int day = 1 + dice.Below(28);
    for (int fill = 0; fill <= rx.AuthorizedRefills && made < ordinary; ++fill) {
      PrescriptionRecord f = rx;
      f.CurrentRefill = int16_t(fill);
      f.IssueDate = DateNumber(year, month, day);
      f.ExpirationDate = DateNumber(year + 1, month, day);
      if (dice.Below(25) == 0) {
        b.AddVoided(f);
      } else {
        b.AddPrescription(f);
      }
      ++made;
      if (++month > 12) {
        month = 1;
        if (year < 2026) ++year;
      }
    }
  }
  if (made < size.prescriptions) AddOddCases(b, drugs, size, rxNumber);
  DataFiles files = b.Build();
  files["DRUGS.DAT"] = BuildDrugFile(drugs);
  return files;
}

}  // namespace vrd::dataset
