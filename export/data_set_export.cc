/*
 * Reads the record files of a data set in turn and hands their rows, table by table, to a RowSink,
 * listing what is damaged in a DamageList on the way. SetExport::Run calls the steps in a fixed
 * order, because later steps use what earlier ones kept: record counts, link tables, the doctors,
 * the abbreviations and some open files. Damage in the data does not end the export: a missing
 * file leaves its table empty, and a record that cannot be read is skipped. A failure of the sink
 * does end it. The damage table is written last, when the list is complete.
 */
#include "export/data_set_export.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>

#include "common/data_set_place.h"
#include "common/date_text.h"
#include "common/drug_record.h"
#include "common/file_read_through.h"
#include "common/label_items_left_off.h"
#include "common/parameter_record.h"
#include "common/patient_index_gaps.h"
#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "common/progress_line.h"
#include "common/record_text_fields.h"
#include "common/replacement_leftovers.h"
#include "common/sig_text.h"
#include "common/text.h"
#include "export/export_schema.h"
#include "export/field_values.h"

namespace vrd::exporting {

namespace {

std::string Num(int64_t n) { return std::to_string(n); }

// Fills one row in the order of its table's columns.
class RowBuilder final {
 public:
  // Makes one value for each column of the shape. Callers must set every column, in order, for
  // each row: a call left out would shift the values after it and leave an old one at the end.
  explicit RowBuilder(const TableShape& shape) : row_(shape.columns.size()) {}
  RowBuilder& Int(int64_t v) {
    row_[at_++].Set(v);
    return *this;
  }
  RowBuilder& Text(std::string v) {
    row_[at_++].Set(std::move(v));
    return *this;
  }
  // Text as the data files hold it, in code page 437, turned into UTF-8 for the sink.
  RowBuilder& Stored(std::string_view cp437) { return Text(Utf8OfCp437(cp437)); }
  RowBuilder& Null() {
    row_[at_++].SetNull();
    return *this;
  }
  RowBuilder& Maybe(const std::optional<std::string>& v) { return v ? Text(*v) : Null(); }
  RowBuilder& Maybe(const std::optional<int64_t>& v) { return v ? Int(*v) : Null(); }
  // A record number that names a row of another table: kept where it is in range.
  RowBuilder& Link(int64_t n, int64_t first, int64_t last) { return n >= first && n <= last ? Int(n) : Null(); }
  // A decimal figure and the same in units of 10^-places.
  RowBuilder& Figure(float v, int places) {
    // Fills two columns. A value without a decimal text sets both to NULL, so the columns after it
    // still line up.
    const std::optional<std::string> text = DecimalText(v);
    Maybe(text);
    return text ? Maybe(ScaledDecimal(*text, places)) : Null();
  }
  // Hands the row out by reference and goes back to the first column. The next record overwrites
  // the same row, so its values are good only until the builder is used again.
  const Row& Done() {
    at_ = 0;
    return row_;
  }

 private:
  Row row_;
  size_t at_ = 0;
};

// A single stored character as text; one outside ASCII takes more than one byte in UTF-8.
std::string OneChar(char c) { return Utf8OfCp437(std::string_view(&c, 1)); }

// One record file of the set, opened read-only.
struct SetFile {
  std::string name;
  // Null when the file is missing or cannot be read; the steps test this before they read a
  // record.
  std::unique_ptr<RecordFile> file;
  int64_t records = 0;
};

// Carries what the steps hand on to each other. An object serves for one Run, since collections
// such as sigTable_ are only added to and not cleared at the start.
class SetExport final {
 public:
  SetExport(const ExportSource& source, RowSink& sink, DamageList& damage)
      : source_(source), sink_(sink), damage_(damage) {}

  Status Run() {
    Status s;
    // The order matters. DrugIndex needs the record range and links kept by Drugs, PatientIndex
    // compares with the numbers kept by Patients, RxIndex opens the file that Prescriptions reads,
    // and Prescriptions looks into nearly all the tables built before it.
    for (auto step : {&SetExport::Leftovers, &SetExport::Parameters, &SetExport::Drugs, &SetExport::DrugIndex, &SetExport::Patients,
                      &SetExport::PatientIndex, &SetExport::Doctors, &SetExport::SigAbbreviations,
                      &SetExport::SigExtensions, &SetExport::Labels, &SetExport::RxIndex,
                      &SetExport::Prescriptions, &SetExport::TranFile}) {
      s = (this->*step)();
      if (!s.ok()) return s;
    }
    // Comes after the other steps, because each of them can still add to the list.
    return DamageRows();
  }

 private:
  // Opens a file of the set and measures it; a missing file, one that cannot be read and bytes
  // after the last whole record are listed.
  SetFile Open(const std::string& name, size_t recordLength) {
    SetFile f{name, nullptr, 0};
    const std::string path = name == "SETTINGS.DAT" ? source_.settingsPath : source_.dataPrefix + name;
    if (path.empty()) return f;
    Status s = OpenRecordFile(*source_.files, path, OpenMode::kReadOnly, recordLength, &f.file);
    uint64_t bytes = 0;
    if (s.ok()) s = f.file->SizeBytes(&bytes);
    if (!s.ok()) {
      damage_.Add(name, 0, "",
                  s.code() == Status::Code::kNotFound ? "the file is missing" : "the file cannot be read: " + s.message());
      // Dropped also when the open went well and only the size could not be had, so that a null
      // file is the one sign callers need to test.
      f.file.reset();
      return f;
    }
    // Only whole records count. With records of 100 bytes, a file of 250 bytes has 2, and the 50
    // bytes left over are listed under record 3.
    f.records = int64_t(bytes / recordLength);
    if (bytes % recordLength != 0)
      damage_.Add(name, f.records + 1, "",
                  Num(int64_t(bytes % recordLength)) + " bytes after the last whole record are not exported");
    return f;
  }

  bool Read(SetFile& f, int64_t n, Bytes* raw) {
    // On false the record gets no row. Callers go on with the next one, and the tables kept by
    // record number hold their starting value for it.
    const Status s = f.file->Read(n, raw);
    if (s.ok()) return true;
    damage_.Add(f.name, n, "", "the record cannot be read: " + s.message());
    return false;
  }

  // Called directly where 0 is no valid link either, as for the patient, drug and doctor of a
  // prescription. Links that may be 0 go through LinkOutside.
  void OutOfRange(const std::string& file, int64_t n, const std::string& field, int64_t link,
                  const std::string& into, int64_t first, int64_t last) {
    damage_.Add(file, n, field,
                Num(link) + " lies outside " + into + " (" + Num(first) + " to " + Num(last) + "); kept as it stands");
  }
  // A link of 0 leads nowhere; any other outside first to last is listed. True when listed.
  bool LinkOutside(const std::string& file, int64_t n, const std::string& field, int64_t link,
                   const std::string& into, int64_t first, int64_t last) {
    if (link == 0 || (link >= first && link <= last)) return false;
    OutOfRange(file, n, field, link, into, first, last);
    return true;
  }

  // A real that is no number (an infinity or a NaN) is exported as NULL, and listed.
  void Figures(const std::string& file, int64_t n, std::initializer_list<std::pair<const char*, float>> fields) {
    for (const auto& [field, value] : fields)
      if (!std::isfinite(value)) damage_.Add(file, n, field, "holds no number; exported as NULL");
  }

  // Text the suite never writes, by the rule vrd-check reports it by. True when listed.
  bool TextDamage(const std::string& file, int64_t n, const uint8_t* bytes, std::span<const TextSpan> fields) {
    // The text is only listed here; the caller still exports the record as a row.
    const std::optional<UnwrittenText> found = FindUnwrittenText(bytes, fields);
    if (found) ListText(file, n, *found);
    return found.has_value();
  }
  void ListText(const std::string& file, int64_t n, const UnwrittenText& t) {
    damage_.Add(file, n, t.fields,
                t.what + (t.lost() ? ": what was there is lost" : " (bytes the suite never writes in text)") +
                    "; exported as it stands");
  }

  // What an interrupted replacement left in the data folder (one that was committed has been
  // finished before the export began, as every program of the suite does at its start).
  Status Leftovers() {
    // This step has no table of its own, so it adds to the damage list and leaves the sink alone.
    for (const ReplacementLeftover& l : FindReplacementLeftovers(*source_.files, source_.dataPrefix, source_.settingsPath))
      damage_.Add(l.name, 0, "", l.what + "; " + l.effect);
    return Status::Ok();
  }

  // TRANFILE.DAT holds no records of the suite's: it is not exported, but read through, so that
  // a file missing or unreadable is listed as vrd-check reports it.
  Status TranFile() {
    constexpr const char* kFile = "TRANFILE.DAT";
    std::unique_ptr<File> file;
    Status s = source_.files->Open(source_.dataPrefix + kFile, OpenMode::kReadOnly, &file);
    // A file that cannot be opened is damage and no failure of the export, so the step still ends
    // with Ok.
    if (!s.ok()) {
      damage_.Add(kFile, 0, "",
                  s.code() == Status::Code::kNotFound ? "the file is missing" : "the file cannot be opened: " + s.message());
      return Status::Ok();
    }
    const ReadThrough through = ReadFileThrough(*file);
    // An error while reading is listed as such. Without one, a read that stops short is listed
    // under length, for instance 900 bytes read of a file of 1000.
    if (!through.status.ok())
      damage_.Add(kFile, 0, "", "the file cannot be read: " + through.status.message());
    else if (through.read < through.size)
      damage_.Add(kFile, 0, "length",
                  "the file is " + Num(int64_t(through.size)) + " bytes long but " + Num(int64_t(through.read)) +
                      " could be read");
    return Status::Ok();
  }

  Status Parameters() {
    const TableShape& shape = ParametersTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    // Without a settings path the table is still begun and ended, and so comes out with no rows.
    if (!source_.settingsPath.empty()) {
      // Opened here for the checks of presence and length; the record itself is read below through
      // the shared lock.
      SetFile f = Open("SETTINGS.DAT", kParameterRecordLength);
      Bytes raw;
      if (f.file && f.records == 0) damage_.Add(f.name, 0, "", "the file holds no parameter record");
      // Read under the shared lock the programs read it under, so that a record being saved at
      // another terminal is never read half written.
      const Status read = f.file && f.records > 0 ? ReadSharedParameterRecord(*source_.files, source_.settingsPath, &raw)
                                                  : Status::NotFound("");
      // The NotFound status that stands in for a missing or empty file is left out here, since
      // that case has been listed already.
      if (f.file && f.records > 0 && !read.ok()) damage_.Add(f.name, 1, "", "the record cannot be read: " + read.message());
      if (read.ok()) {
        const ParameterRecord p = DecodeParameterRecord(raw);
        const std::optional<std::string> fee = DecimalText(p.ProfessionalFee);
        RowBuilder b(shape);
        b.Int(1).Stored(p.DataDirectory).Stored(p.ProgramDirectory);
        for (int16_t colour : {p.TitleForeground, p.TitleBackground, p.NormalForeground, p.NormalBackground,
                               p.InputForeground, p.InputBackground, p.ErrorForeground, p.ErrorBackground})
          b.Int(colour);
        // The service date goes out twice, as an ISO date or NULL and then as the stored text, so
        // text that is no date can still be seen.
        b.Int(p.LastRxNumber).Maybe(ServiceDateIso(p.ServiceDate)).Stored(p.ServiceDate);
        b.Figure(p.ProfessionalFee, 2).Int(p.LabelCount).Text(OneChar(p.CondensedLabels)).Text(OneChar(p.AlphaRefill));
        b.Int(p.RecordVersion);
        s = sink_.Put(b.Done());
        if (!s.ok()) return s;
      }
    }
    return sink_.End();
  }

  // MM-DD-YYYY as a calendar date, or nothing.
  static std::optional<std::string> ServiceDateIso(const std::string& text) {
    // 03-07-1998 passes these tests and ends as IsoDate(1998, 3, 7). Text of another length, or
    // with other separators, gives nothing.
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
    // The digits are checked before std::stoi is used, as it throws on text that starts with no
    // number.
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const int year = std::stoi(text.substr(6, 4));
    // A year written with a leading zero, such as 0098, is refused and not taken for a short form
    // of another year.
    if (year < 1000) return std::nullopt;
    // The day checked in its own year: 02-29-1900 is no date, though 00 stands for 2000 in a
    // date number.
    return IsoDate(year, std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)));
  }

  Status Drugs() {
    const TableShape& shape = DrugsTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    // Kept open in a member because DrugIndex reads the letter records at the front of the same
    // file.
    drugs_ = Open("DRUGS.DAT", kDrugRecordLength);
    if (drugs_.file && drugs_.records == 0) damage_.Add(drugs_.name, 0, "", "the file holds no record");
    // The letter records end just before kFirstDrugRecord, so a shorter file lacks some letters
    // and has no drug at all.
    if (drugs_.file && drugs_.records > 0 && drugs_.records < kFirstDrugRecord - 1)
      damage_.Add(drugs_.name, drugs_.records + 1, "", "the letter index records end before Z");
    // Links to drugs are 16-bit numbers, so 32767 is the highest record they can name. Of 40000
    // records, those from 32768 on are left out and listed as one entry.
    highestDrug_ = std::min<int64_t>(drugs_.records, INT16_MAX);
    // One place more than there are records, so that a record number is used as the index without
    // taking 1 off. A record that cannot be read keeps 0, which ends a chain.
    drugNext_.assign(size_t(std::max<int64_t>(highestDrug_, 0)) + 1, 0);
    if (drugs_.records > INT16_MAX)
      damage_.Add(drugs_.name, INT16_MAX + 1, "", "records beyond 32767 no record number can reach are not exported");
    Bytes raw;
    RowBuilder b(shape);
    for (int64_t n = kFirstDrugRecord; drugs_.file && n <= highestDrug_; ++n) {
      if (!Read(drugs_, n, &raw)) continue;
      const DrugRecord d = DecodeDrugRecord(raw);
      drugNext_[size_t(n)] = d.NextDrug;
      // Set aside and not listed yet: it counts only for drugs that a chain reaches, and the heads
      // of the chains are not read until DrugIndex.
      if (std::optional<UnwrittenText> t = FindUnwrittenText(raw.data(), record_text::kDrug))
        drugText_.emplace_back(n, std::move(*t));
      Figures(drugs_.name, n, {{"UnitCost", d.UnitCost}, {"MarkUp", d.MarkUp}});
      LinkOutside(drugs_.name, n, "NextDrug", d.NextDrug, "the drug records", kFirstDrugRecord, highestDrug_);
      b.Int(n).Int(d.NextDrug).Stored(d.DrugName);
      // The column takes only whole numbers. Any other value becomes NULL there, and the damage
      // entry says what was found.
      const std::optional<int64_t> ndc = WholeNumberOf(d.Ndc);
      if (!ndc) damage_.Add(drugs_.name, n, "Ndc", "holds no whole number (" + DecimalText(d.Ndc).value_or("not a number") + ")");
      b.Maybe(ndc);
      b.Stored(d.Strength).Stored(d.UnitOfMeasure).Figure(d.UnitCost, 4).Text(OneChar(d.DrugClass));
      b.Int(d.MaximumRefills).Int(d.QuantityOnHand).Maybe(DecimalText(d.MarkUp)).Text(OneChar(d.MarkUpType));
      b.Stored(d.Mfg);
      for (uint8_t code : d.LabelCodes) b.Int(code);
      s = sink_.Put(b.Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  Status DrugIndex() {
    const TableShape& shape = DrugIndexTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    Bytes raw;
    RowBuilder b(shape);
    // A short file may end among the letter records; then only those that are there are read.
    const int64_t last = std::min<int64_t>(drugs_.records, kFirstDrugRecord - 1);
    std::vector<int16_t> heads;
    for (int64_t n = kFirstIndexRecord; drugs_.file && n <= last; ++n) {
      if (!Read(drugs_, n, &raw)) continue;
      for (int slot = 1; slot <= 29; ++slot) {
        const int16_t head = GetField(raw.data(), IndexSlotField(slot));
        // Each head is kept, also 0 or one out of range, as the walk over the chains tests the
        // range itself.
        heads.push_back(head);
        LinkOutside(drugs_.name, n, "slot " + Num(slot), head, "the drug records", kFirstDrugRecord, highestDrug_);
        // Slots are numbered on through the letters, 29 to a letter. Slot 3 of the second letter
        // record gets 1 * 29 + 3 = 32 and the letter B.
        b.Int((n - kFirstIndexRecord) * 29 + slot).Int(n).Text(std::string(1, char('A' + n - kFirstIndexRecord)));
        // The head is written as stored and then once more as a link, which is NULL when it names
        // no exported drug number.
        b.Int(slot).Int(head).Link(head, kFirstDrugRecord, highestDrug_);
        s = sink_.Put(b.Done());
        if (!s.ok()) return s;
      }
    }
    // Can be done only now, when the heads of all slots have been gathered.
    ListReachedDrugText(heads);
    return sink_.End();
  }

  // The text of the drugs some slot's chain reaches, as vrd-check reports it (a drug no chain
  // reaches is shown by no program). Each record is marked once, so a loop ends the walk.
  void ListReachedDrugText(const std::vector<int16_t>& heads) {
    if (drugText_.empty()) return;
    std::vector<bool> reached(drugNext_.size(), false);
    // Guards each index into reached and drugNext_; a head or link of 0, a negative one or one
    // past the last drug ends the walk.
    auto isDrug = [&](int64_t p) { return p >= kFirstDrugRecord && p <= highestDrug_; };
    // A walk also stops at a record marked by an earlier one, so chains that join are not followed
    // twice. If drug 60 links to drug 50 and 50 is marked, only 60 is added.
    for (int16_t head : heads)
      for (int64_t p = head; isDrug(p) && !reached[size_t(p)]; p = drugNext_[size_t(p)]) reached[size_t(p)] = true;
    for (const auto& [n, text] : drugText_)
      if (reached[size_t(n)]) ListText(drugs_.name, n, text);
    drugText_.clear();
  }

  Status Patients() {
    const TableShape& shape = PatientsTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    SetFile f = Open("PATIENTS.DAT", kPatientRecordLength);
    // Index entries are 16-bit numbers, so records past 32767 could not be named by one and are
    // not exported.
    patients_ = std::min<int64_t>(f.records, INT16_MAX);
    patientNumbers_.assign(size_t(patients_) + 1, 0);
    Bytes raw;
    RowBuilder b(shape);
    for (int64_t n = 1; f.file && n <= patients_; ++n) {
      if (!Read(f, n, &raw)) continue;
      const PatientRecord p = DecodePatientRecord(raw);
      // Kept so that PatientIndex can compare each entry with the number its patient record
      // carries.
      patientNumbers_[size_t(n)] = p.PatientNumber;
      TextDamage(f.name, n, raw.data(), record_text::kPatient);
      s = sink_.Put(b.Int(n).Int(p.PatientNumber).Stored(p.LastName).Stored(p.FirstName).Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  Status PatientIndex() {
    const TableShape& shape = PatientIndexTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    SetFile f = Open("PATINDEX.DAT", kPatientIndexRecordLength);
    // Tells a missing index from an empty one. Prescriptions are checked against it only when the
    // file could be opened.
    patientIndexOpen_ = f.file != nullptr;
    patientIndexRecords_ = std::min<int64_t>(f.records, INT16_MAX);
    // Holds 0 for an entry that cannot be read or leads outside PATIENTS.DAT, so later steps can
    // use what they find here without a further range test.
    patientIndex_.assign(size_t(patientIndexRecords_) + 1, 0);
    // The 0 in front lets entries[k] be the entry of patient number k. A record that is skipped
    // would shift those after it, which is why allRead is kept.
    std::vector<int16_t> entries(1, 0);
    bool allRead = true;
    Bytes raw;
    RowBuilder b(shape);
    for (int64_t k = 1; f.file && k <= patientIndexRecords_; ++k) {
      if (!Read(f, k, &raw)) {
        allRead = false;
        continue;
      }
      const int16_t r = DecodePatientIndexRecord(raw).PatientRecordNumber;
      entries.push_back(r);
      // The order of the tests matters: once LinkOutside has said no and r is not 0, r lies in 1
      // to patients_ and can index patientNumbers_. If entry 12 holds 7 and patient record 7
      // carries number 15, the entry is listed.
      if (!LinkOutside(f.name, k, "PatientRecordNumber", r, "PATIENTS.DAT", 1, patients_) && r != 0 &&
          patientNumbers_[size_t(r)] != k) {
        damage_.Add(f.name, k, "PatientRecordNumber",
                    "PATIENTS.DAT record " + Num(r) + " carries patient number " + Num(patientNumbers_[size_t(r)]) +
                        ", not " + Num(k));
      }
      const bool inRange = r >= 1 && r <= patients_;
      patientIndex_[size_t(k)] = inRange ? r : 0;
      s = sink_.Put(b.Int(k).Int(r).Link(r, 1, patients_).Done());
      if (!s.ok()) return s;
    }
    // Worked out only when the whole index could be read, since an entry that was not read could
    // be the one that leads to a patient. Otherwise unindexed_ stays empty.
    if (f.file && allRead) unindexed_ = UnindexedPatientRecords(patientNumbers_, entries);
    listedUnindexed_.assign(unindexed_.size(), false);
    return sink_.End();
  }

  Status Doctors() {
    const TableShape& shape = DoctorsTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    SetFile f = Open("DOCTORS.DAT", kDoctorRecordLength);
    doctorsOpen_ = f.file != nullptr;
    doctorRecords_ = std::min<int64_t>(f.records, INT16_MAX);
    Bytes raw;
    RowBuilder b(shape);
    // Place 0 is not used, and a record that cannot be read leaves a default DoctorRecord at its
    // number.
    doctors_.resize(size_t(doctorRecords_) + 1);
    for (int64_t n = 1; f.file && n <= doctorRecords_; ++n) {
      if (!Read(f, n, &raw)) continue;
      const DoctorRecord d = DecodeDoctorRecord(raw);
      // Kept whole, because Prescription compares the doctor's name on each prescription with it.
      doctors_[size_t(n)] = d;
      TextDamage(f.name, n, raw.data(), record_text::kDoctor);
      b.Int(n).Stored(d.LastName).Stored(d.FirstName).Stored(d.AddressLine1).Stored(d.AddressLine2);
      s = sink_.Put(b.Stored(d.Telephone).Stored(d.RegistrationNumber).Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  Status SigAbbreviations() {
    const TableShape& shape = SigAbbreviationsTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    SetFile f = Open("SIGDESC.DAT", kSigDescRecordLength);
    // The message names the first record that is lacking, one past the last whole one.
    if (f.file && f.records < kSigTableSize)
      damage_.Add(f.name, f.records + 1, "",
                  "the abbreviation table ends after " + Num(f.records) + " of its " + Num(kSigTableSize) + " records");
    Bytes raw;
    RowBuilder b(shape);
    for (int64_t n = 1; f.file && n <= f.records; ++n) {
      if (!Read(f, n, &raw)) continue;
      const SigDescRecord r = DecodeSigDescRecord(raw);
      // Only the first kSigTableSize records go into the table that expands directions and have
      // their text looked at. Later ones still get a row.
      if (n <= kSigTableSize) {
        sigTable_.push_back(r);
        TextDamage(f.name, n, raw.data(), record_text::kSigDesc);
      }
      // Lists a length outside the field and returns the nearest one inside it: -1 gives 0, and
      // one above the width gives the width.
      auto length = [&](const char* field, int16_t value, size_t width) {
        if (value < 0 || size_t(value) > width)
          damage_.Add(f.name, n, field, Num(value) + " lies outside 0 to " + Num(int64_t(width)));
        return size_t(std::clamp<int>(value, 0, int(width)));
      };
      const size_t termLength = length("AbbreviationLength", r.AbbreviationLength, r.Abbreviation.size());
      const size_t wordsLength = length("ExpansionLength", r.ExpansionLength, r.Expansion.size());
      b.Int(n).Stored(r.Abbreviation).Int(r.AbbreviationLength).Stored(r.Expansion).Int(r.ExpansionLength);
      // The text is given again, cut to its length. The clamped values are needed here: a negative
      // length turned into size_t would be huge, and substr would give the whole field.
      b.Stored(r.Abbreviation.substr(0, termLength)).Stored(r.Expansion.substr(0, wordsLength));
      s = sink_.Put(b.Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  Status SigExtensions() {
    const TableShape& shape = SigExtensionsTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    // Stays open in a member, as FullDirections reads continuations from it while the
    // prescriptions are exported.
    sigExt_ = Open("SIGEXT.DAT", kSigExtRecordLength);
    // Indexed by record number, with place 0 unused. The links are kept here so that later walks
    // over the chains need not read the file again.
    sigNext_.assign(size_t(sigExt_.records) + 1, 0);
    // Filled while the prescriptions pass; it says where the walks of ListReachedSigExtText start.
    sigReferenced_.assign(sigNext_.size(), false);
    Bytes raw;
    RowBuilder b(shape);
    for (int64_t n = 1; sigExt_.file && n <= sigExt_.records; ++n) {
      if (!Read(sigExt_, n, &raw)) continue;
      const SigExtRecord r = DecodeSigExtRecord(raw);
      sigNext_[size_t(n)] = r.NextExtension;
      // Set aside until the prescriptions have shown which continuations are reached.
      if (std::optional<UnwrittenText> t = FindUnwrittenText(raw.data(), record_text::kSigExt))
        sigExtText_.emplace_back(n, std::move(*t));
      LinkOutside(sigExt_.name, n, "NextExtension", r.NextExtension, "SIGEXT.DAT", 1, sigExt_.records);
      s = sink_.Put(b.Int(n).Int(r.NextExtension).Stored(r.SigText).Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  Status Labels() {
    SetFile f = Open("LABEL.DAT", kLabelLayoutRecordLength);
    if (f.file && f.records == 0) damage_.Add(f.name, 0, "", "the file holds no label layout");
    std::optional<LabelLayout> layout;
    Bytes raw;
    // Only record 1 is taken as the layout. If it cannot be read, layout stays empty and both
    // label tables come out without rows.
    if (f.file && f.records > 0 && Read(f, 1, &raw)) layout = DecodeLabelLayout(raw);
    if (layout)
      for (const LabelItemOff& item : LabelItemsLeftOff(*layout))
        damage_.Add(f.name, 1, item.field, item.what + ": " + item.effect);
    // Both tables are begun and ended with or without a layout, so the sink sees the same tables
    // for every data set.
    Status s = sink_.Begin(LabelLayoutTable());
    if (s.ok() && layout) {
      RowBuilder b(LabelLayoutTable());
      b.Int(1).Int(layout->LinesPerLabel).Int(layout->LabelWidth).Int(layout->SigFirstLine);
      s = sink_.Put(b.Int(layout->SigColumn).Int(layout->SigWidth).Int(layout->SigLineCount).Done());
    }
    // Each step from here on runs only if the one before it went well, so the first failure is the
    // one returned.
    if (s.ok()) s = sink_.End();
    if (s.ok()) s = sink_.Begin(LabelPlacesTable());
    if (s.ok() && layout) s = LabelPlaces(*layout);
    return s.ok() ? sink_.End() : s;
  }

  Status LabelPlaces(const LabelLayout& l) {
    RowBuilder b(LabelPlacesTable());
    // Counts on over all items, so each copy of each item has a number of its own.
    int64_t place = 0;
    // Here places points to the first of copies places in a row, either an array of the layout or
    // a single member. A count above what the layout holds for the item would read past it.
    auto put = [&](const char* item, const LabelPlace* places, int copies) -> Status {
      for (int copy = 1; copy <= copies; ++copy) {
        const LabelPlace& p = places[copy - 1];
        Status s = sink_.Put(b.Int(++place).Text(item).Int(copy).Int(p.Line).Int(p.Column).Int(p.Length).Done());
        if (!s.ok()) return s;
      }
      return Status::Ok();
    };
    // The order of this list sets the place numbers: rx_number takes 1 to 3, authorized_refills 4,
    // current_refill 5, patient_name 6 to 8, and so on up to 37. Moving an item renumbers those
    // after it.
    const struct {
      const char* item;
      const LabelPlace* places;
      int copies;
    } items[] = {
        {"rx_number", l.RxNumber.data(), 3},
        {"authorized_refills", &l.AuthorizedRefills, 1},
        {"current_refill", &l.CurrentRefill, 1},
        {"patient_name", l.PatientName.data(), 3},
        {"doctor_name", l.DoctorName.data(), 3},
        {"drug_name", l.DrugName.data(), 3},
        {"strength", l.Strength.data(), 3},
        {"price", l.Price.data(), 3},
        {"quantity", l.Quantity.data(), 3},
        {"issue_date", l.IssueDate.data(), 3},
        {"pharmacist_initials", l.PharmacistInitials.data(), 3},
        {"refills_remaining", &l.RefillsRemaining, 1},
        {"registration_number", &l.RegistrationNumber, 1},
        {"address_line_1", &l.AddressLine1, 1},
        {"mfg", l.Mfg.data(), 3},
        {"telephone", &l.Telephone, 1},
        {"label_codes", &l.LabelCodes, 1},
    };
    for (const auto& i : items) {
      Status s = put(i.item, i.places, i.copies);
      if (!s.ok()) return s;
    }
    return Status::Ok();
  }

  Status RxIndex() {
    const TableShape& shape = RxIndexTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    // Opened before the buckets are read, because their heads are checked against its record
    // count. Prescriptions goes on with the same open file.
    pres_ = Open("PRESFILE.DAT", kPrescriptionRecordLength);
    SetFile f = Open("RXINDEX.DAT", kRxIndexRecordLength);
    if (f.file && f.records < kRxBucketCount)
      damage_.Add(f.name, f.records + 1, "", "the file holds " + Num(f.records) + " of its 100 buckets");
    Bytes raw;
    RowBuilder b(shape);
    // Records after the last bucket are neither read nor exported.
    for (int64_t n = 1; f.file && n <= std::min<int64_t>(f.records, kRxBucketCount); ++n) {
      if (!Read(f, n, &raw)) continue;
      const int32_t head = DecodeRxIndexRecord(raw).FirstInChain;
      // Record 1 of PRESFILE.DAT is its header, so a chain can start at 2 at the earliest. When
      // that file is missing, the buckets are not listed one by one for it.
      if (pres_.file)
        LinkOutside(f.name, n, "FirstInChain", head, "the prescriptions of PRESFILE.DAT", 2, pres_.records);
      s = sink_.Put(b.Int(n).Int(head).Link(head, 2, pres_.records).Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  Status Prescriptions() {
    Status s = sink_.Begin(PrescriptionHeaderTable());
    if (!s.ok()) return s;
    Bytes raw;
    if (pres_.file && pres_.records == 0) damage_.Add(pres_.name, 0, "", "the file holds no header record");
    // Holds when the header cannot be read: every record then counts as in use.
    lastInUse_ = pres_.records;
    if (pres_.file && pres_.records > 0 && Read(pres_, 1, &raw)) {
      const int32_t next = DecodePrescriptionHeader(raw).NextFreeRecord;
      // With 500 records, a next free record of 501 gives 500 and one of 400 gives 399. A value of
      // 0 is raised to 1, the header, so no prescription counts as in use. The clamp needs at
      // least one record, which the condition above makes sure of.
      lastInUse_ = std::clamp<int64_t>(int64_t(next) - 1, 1, pres_.records);
      if (next - 1 != pres_.records)
        damage_.Add(pres_.name, 1, "NextFreeRecord",
                    "NextFreeRecord " + Num(next) + " does not follow the last record, " + Num(pres_.records) +
                        "; every record of the file is exported");
      RowBuilder b(PrescriptionHeaderTable());
      s = sink_.Put(b.Int(1).Int(next).Done());
    }
    if (s.ok()) s = sink_.End();
    if (s.ok()) s = sink_.Begin(PrescriptionsTable());
    if (!s.ok()) return s;
    if (pres_.file && pres_.records > 1) {
      ProgressLine::File(pres_.name);
      // Starts one record in, past the header, and goes through the file in pieces of up to 1024
      // records, which saves a read for each prescription.
      auto reader = pres_.file->file().ReadFrom(kPrescriptionRecordLength);
      constexpr size_t kPiece = kPrescriptionRecordLength * 1024;
      int64_t n = 2;
      while (n <= pres_.records) {
        const uint8_t* data = nullptr;
        size_t got = 0;
        s = reader->Next(kPiece, &data, &got);
        // Listed and not returned: the rows put so far stay, and the table is ended as usual.
        if (!s.ok()) {
          damage_.Add(pres_.name, n, "", "the file cannot be read from here on: " + s.message());
          break;
        }
        // Less than one record came back, so there is nothing more to take. Without this test the
        // loop would not end, as n moves on only with whole records.
        if (got < kPrescriptionRecordLength) break;
        for (size_t at = 0; at + kPrescriptionRecordLength <= got && n <= pres_.records;
             at += kPrescriptionRecordLength, ++n) {
          raw.assign(data + at, data + at + kPrescriptionRecordLength);
          s = Prescription(n, raw);
          if (!s.ok()) return s;
        }
        ProgressLine::Step(uint64_t(n - 1), uint64_t(pres_.records));
      }
    }
    // Both lists rest on marks that Prescription sets, so they have to wait until the last record
    // has been through it.
    ListUnindexedPatients();
    ListReachedSigExtText();
    return sink_.End();
  }

  // The patient index entries that lost their record, where valid prescriptions name the
  // patient; each once.
  void ListUnindexedPatients() {
    for (size_t k = 1; k < listedUnindexed_.size(); ++k)
      if (listedUnindexed_[k])
        damage_.Add("PATINDEX.DAT", int64_t(k), "PatientRecordNumber",
                    "0 (no such patient), but PATIENTS.DAT record " + Num(unindexed_[k]) + " carries patient number " +
                        Num(int64_t(k)) + ", no index entry leads to it, and valid prescriptions name it");
  }

  // The text of the continuations some valid prescription's directions reach, as vrd-check
  // reports it; each record walked once.
  void ListReachedSigExtText() {
    if (sigExtText_.empty()) return;
    // Shared by all the walks below, so that a continuation used by several prescriptions is
    // followed once and a loop comes to an end.
    std::vector<bool> walked(sigNext_.size(), false);
    const int64_t records = int64_t(sigNext_.size()) - 1;
    for (int64_t start = 1; start <= records; ++start) {
      if (!sigReferenced_[size_t(start)]) continue;
      for (int64_t p = start; p >= 1 && p <= records && !walked[size_t(p)]; p = sigNext_[size_t(p)])
        walked[size_t(p)] = true;
    }
    // Goes in the order the records were read, so the entries come out by record number.
    for (const auto& [n, text] : sigExtText_)
      if (walked[size_t(n)]) ListText(sigExt_.name, n, text);
  }

  Status Prescription(int64_t n, const Bytes& raw) {
    const PrescriptionRecord rx = DecodePrescriptionRecord(raw);
    const std::string& file = pres_.name;
    // PatientNumber names an entry of PATINDEX.DAT and not a record of PATIENTS.DAT, hence the
    // limit used here.
    const bool patientInRange = rx.PatientNumber >= 1 && rx.PatientNumber <= patientIndexRecords_;
    // Records past the last one in use are not looked at, though they are exported. AnyUnwritten
    // answers first for the whole record, and only when it finds something does TextDamage work
    // out the fields.
    if (n <= lastInUse_ && record_text::PrescriptionTextLookedAt(uint8_t(rx.Status)) &&
        prescriptionTextTest_.AnyUnwritten(raw.data()))
      TextDamage(file, n, raw.data(), record_text::kPrescription);
    // A blank status is what makes a prescription valid for the two lists at the end; it marks the
    // patient whose index entry was lost and the continuation where the directions start.
    if (rx.Status == ' ') {
      // The size is tested because unindexed_ is empty when the index was missing or not read in
      // full.
      if (patientInRange && size_t(rx.PatientNumber) < unindexed_.size() &&
          unindexed_[size_t(rx.PatientNumber)] != 0)
        listedUnindexed_[size_t(rx.PatientNumber)] = true;
      if (rx.SigExtension >= 1 && rx.SigExtension <= sigExt_.records && sigExt_.file)
        sigReferenced_[size_t(rx.SigExtension)] = true;
    }
    LinkOutside(file, n, "NextInChain", rx.NextInChain, "the prescriptions of PRESFILE.DAT", 2, pres_.records);
    // A link into a file that is missing is not listed record by record: the file is listed.
    if (!patientInRange && patientIndexOpen_) OutOfRange(file, n, "PatientNumber", rx.PatientNumber, "PATINDEX.DAT", 1, patientIndexRecords_);
    // The patient is found in two steps. If PatientNumber is 12 and entry 12 of the index holds 7,
    // the row links to patient record 7. An entry that was 0 or out of range gives 0 here and NULL
    // in the row.
    const int16_t patientRecord = patientInRange ? patientIndex_[size_t(rx.PatientNumber)] : 0;
    // A drug number of 0 is listed as well, since OutOfRange is called without the exception that
    // LinkOutside makes.
    if ((rx.DrugNumber < kFirstDrugRecord || rx.DrugNumber > highestDrug_) && drugs_.file)
      OutOfRange(file, n, "DrugNumber", rx.DrugNumber, "the drug records of DRUGS.DAT", kFirstDrugRecord, highestDrug_);
    // Also decides below whether there is a doctor record to compare the name with.
    const bool doctorInRange = rx.DoctorNumber >= 1 && rx.DoctorNumber <= doctorRecords_;
    if (!doctorInRange && doctorsOpen_) OutOfRange(file, n, "DoctorNumber", rx.DoctorNumber, "DOCTORS.DAT", 1, doctorRecords_);
    if (sigExt_.file) LinkOutside(file, n, "SigExtension", rx.SigExtension, "SIGEXT.DAT", 1, sigExt_.records);
    // Without a continuation the directions are the prescription's own, trimmed, as
    // FullDirections gives them; it is asked only where there is a chain to follow.
    Directions directions;
    // Most of the work is spared here for directions that fit in the record, as no continuation
    // has to be read.
    if (rx.SigExtension == 0) {
      directions.text = Trim(rx.Sig);
    } else {
      directions = FullDirections(sigExt_.file.get(), rx);
    }
    // Listed only when the chain starts inside SIGEXT.DAT. A start outside it has been listed as a
    // bad link above, and with the file missing the record count is 0.
    if (!directions.problem.empty() && rx.SigExtension >= 1 && rx.SigExtension <= sigExt_.records)
      damage_.Add(file, n, "SigExtension", "the directions end early: " + directions.problem);
    // A loop is one way for directions to end early. If the chain has none, the call adds nothing.
    if (!directions.problem.empty()) ListLoopFrom(rx.SigExtension);
    Figures(file, n, {{"UnitCost", rx.UnitCost}, {"MarkUp", rx.MarkUp}, {"IssuedPrice", rx.IssuedPrice}});
    const std::optional<std::string> issued = IsoDateOfNumber(rx.IssueDate);
    const std::optional<std::string> expires = IsoDateOfNumber(rx.ExpirationDate);
    // A 0 stands for no date and is not listed. The stored number has its own column, so it can be
    // seen even where the date is NULL.
    if (!issued && rx.IssueDate != 0) damage_.Add(file, n, "IssueDate", Num(rx.IssueDate) + " is no date");
    if (!expires && rx.ExpirationDate != 0)
      damage_.Add(file, n, "ExpirationDate", Num(rx.ExpirationDate) + " is no date");

    // One builder serves all prescriptions. The calls below follow the columns of
    // PrescriptionsTable, with Figure taking two, so a change to the shape needs the same change
    // here at the same place.
    RowBuilder& b = prescriptionRow_;
    b.Int(n).Int(rx.RxNumber).Int(rx.NextInChain).Int(rx.PatientNumber).Link(patientRecord, 1, patients_);
    b.Int(rx.AuthorizedRefills).Int(rx.CurrentRefill).Maybe(issued).Int(rx.IssueDate).Maybe(expires);
    b.Int(rx.ExpirationDate).Stored(rx.DrugName).Int(rx.DrugNumber).Link(rx.DrugNumber, kFirstDrugRecord, highestDrug_);
    b.Stored(rx.Strength).Stored(rx.UnitOfMeasure).Figure(rx.UnitCost, 4).Int(rx.UnitsDispensed);
    b.Text(OneChar(rx.MarkUpType)).Maybe(DecimalText(rx.MarkUp)).Figure(rx.IssuedPrice, 2);
    b.Stored(Trim(rx.DoctorName)).Int(rx.DoctorNumber).Link(rx.DoctorNumber, 1, doctorRecords_);
    // Gives 1 when the name on the prescription agrees with the doctor's record, 0 when it does
    // not, and NULL when the number leads to no record.
    if (doctorInRange) {
      b.Int(DoctorNameMatches(doctors_[size_t(rx.DoctorNumber)], rx.DoctorName) ? 1 : 0);
    } else {
      b.Null();
    }
    b.Stored(rx.PharmacistInitials).Stored(rx.Sig).Int(rx.SigExtension).Stored(directions.text);
    // The directions are expanded from the full text, continuations included, and the table must
    // have been filled by SigAbbreviations before.
    b.Stored(ExpandSig(directions.text, sigTable_)).Text(OneChar(rx.Status)).Int(rx.Status == 'V' ? 1 : 0);
    return sink_.Put(b.Stored(rx.Mfg).Done());
  }

  // The continuation whose link comes back to a record earlier in the chain that starts at
  // first, listed once: the links were kept as SIGEXT.DAT was read, so no record is read again.
  void ListLoopFrom(int64_t first) {
    std::vector<bool> seen(sigNext_.size(), false);
    // In a chain 5, 8, 6 and back to 8, the second visit to 8 finds before at 6, so record 6 is
    // listed as linking back to 8. A link of 0 or out of range ends the walk with nothing listed.
    for (int64_t p = first, before = 0; p >= 1 && p < int64_t(sigNext_.size()); before = p, p = sigNext_[size_t(p)]) {
      if (!seen[size_t(p)]) {
        seen[size_t(p)] = true;
        continue;
      }
      // Many prescriptions can run into the same loop; the set lets the record that closes it be
      // listed the first time only.
      if (listedLoops_.insert(before).second)
        damage_.Add(sigExt_.name, before, "NextExtension",
                    "links back to record " + Num(p) + ", earlier in the same chain; the directions end there");
      return;
    }
  }

  Status DamageRows() {
    const TableShape& shape = DamageTable();
    Status s = sink_.Begin(shape);
    if (!s.ok()) return s;
    RowBuilder b(shape);
    int64_t entry = 0;
    // The list keeps at most kMostKept entries, so this table can hold fewer than were said on
    // standard error. Nothing may be added to the list while the loop runs over it.
    for (const Damage& d : damage_.kept()) {
      b.Int(++entry).Text(d.file);
      // Record 0 means the file as a whole and is written as NULL.
      d.record == 0 ? b.Null() : b.Int(d.record);
      s = sink_.Put(b.Text(d.field).Text(d.what).Done());
      if (!s.ok()) return s;
    }
    return sink_.End();
  }

  // The source, the sink and the list belong to the caller and must outlive the run.
  const ExportSource& source_;
  RowSink& sink_;
  DamageList& damage_;
  // These are shared between steps; the other files are closed at the end of the step that opens
  // them.
  SetFile drugs_, sigExt_, pres_;
  bool patientIndexOpen_ = false, doctorsOpen_ = false;
  // The highest numbers a link may have, set by the step that opens the file. They stay 0 when it
  // is missing, so that every link into it becomes NULL.
  int64_t highestDrug_ = 0, patients_ = 0, patientIndexRecords_ = 0, doctorRecords_ = 0;
  std::vector<int16_t> patientNumbers_;  // PATIENTS.DAT record -> its PatientNumber
  std::vector<int16_t> patientIndex_;    // patient number -> PATIENTS.DAT record in range, or 0
  std::vector<DoctorRecord> doctors_;
  SigTable sigTable_;
  std::vector<int32_t> sigNext_;   // SIGEXT.DAT record -> its NextExtension
  std::set<int64_t> listedLoops_;  // continuations listed for a link back
  RowBuilder prescriptionRow_{PrescriptionsTable()};
  const TextTest prescriptionTextTest_{kPrescriptionRecordLength, record_text::kPrescription};
  int64_t lastInUse_ = 0;                                     // the last record NextFreeRecord counts as in use
  std::vector<int32_t> drugNext_;                             // drug record -> its NextDrug
  std::vector<std::pair<int64_t, UnwrittenText>> drugText_;   // drugs whose text holds unwritten bytes
  std::vector<std::pair<int64_t, UnwrittenText>> sigExtText_;  // the same of continuations
  std::vector<bool> sigReferenced_;                           // continuations a valid prescription starts at
  std::vector<int16_t> unindexed_;                            // patient number -> record whose entry was lost
  std::vector<bool> listedUnindexed_;                         // of those, the ones valid prescriptions name
};

}  // namespace

// Returns the first failure of the sink. Damage in the data leaves the status Ok, so a caller that
// wants to know of it has to look at damage.count().
Status ExportDataSet(const ExportSource& source, RowSink& sink, DamageList& damage) {
  return SetExport(source, sink, damage).Run();
}

}  // namespace vrd::exporting
