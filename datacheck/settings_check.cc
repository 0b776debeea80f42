/*
 * Tests the parameter record of SETTINGS.DAT field by field and adds a finding for each value
 * outside the limits set here. CheckSettings opens the file, reads the raw record and decodes it,
 * and returns at the first of these steps that fails, so the field tests run only on a record that
 * was read. SettingsCheck then borrows that record and the report for one Run, whose helpers each
 * judge one field or one pair of colours. All results go into the report; nothing is returned to
 * the caller.
 */
#include "datacheck/settings_check.h"

#include <cctype>
#include <cmath>

#include "common/data_set_place.h"
#include "common/parameter_record.h"
#include "common/parameters.h"
#include "common/text.h"

namespace vrd::check {

namespace {

constexpr const char* kFile = "SETTINGS.DAT";
std::string Num(int64_t n) { return std::to_string(n); }

class SettingsCheck final {
 public:
  SettingsCheck(const ParameterRecord& p, Report& report) : p_(p), report_(report) {}

  // No test depends on an earlier one, so one record can give several findings, added in this
  // order.
  void Run() {
    Directory("DataDirectory", p_.DataDirectory, "the programs look for the data files");
    Directory("ProgramDirectory", p_.ProgramDirectory, "the programs start each other");
    Colour("TitleForeground", "TitleBackground", p_.TitleForeground, p_.TitleBackground);
    Colour("NormalForeground", "NormalBackground", p_.NormalForeground, p_.NormalBackground);
    Colour("InputForeground", "InputBackground", p_.InputForeground, p_.InputBackground);
    Colour("ErrorForeground", "ErrorBackground", p_.ErrorForeground, p_.ErrorBackground);
    // The minus sign takes one of the six places, so -99999 is the lowest number that fits while
    // 999999 is the highest.
    if (p_.LastRxNumber < -99999 || p_.LastRxNumber > 999999)
      Add("LastRxNumber", Num(p_.LastRxNumber) + " does not fit the six places SETTINGS shows",
          "SETTINGS shows stars and keeps the number until it is keyed again");
    if (p_.LabelCount < 0 || p_.LabelCount > 9)
      Add("LabelCount", Num(p_.LabelCount) + " lies outside 0 to 9, what SETTINGS takes",
          p_.LabelCount < 0 ? "RXCOPY prints no label" : "RXCOPY prints that many copies of every label");
    // The mask has three places before the point and a minus sign uses one: -99.99 and 999.99 fit,
    // -100 and 1000 do not. Not-a-number needs the isfinite test, because both comparisons are
    // false for it.
    if (!std::isfinite(p_.ProfessionalFee) || p_.ProfessionalFee <= -100 || p_.ProfessionalFee >= 1000)
      Add("ProfessionalFee", "the fee does not fit the places of ###.##",
          "SETTINGS shows stars; DISPLOG and STOCKER show it through their masks");
    if (!IsServiceDate(p_.ServiceDate))
      Add("ServiceDate", "\"" + Shown(p_.ServiceDate) + "\" is not a date MM-DD-YYYY",
          "DISPLOG offers a wrong ending date; SETTINGS replaces it with the day of its next save");
    YesNo("CondensedLabels", p_.CondensedLabels);
    YesNo("AlphaRefill", p_.AlphaRefill);
    if (p_.RecordVersion != 1)
      Add("RecordVersion", "version " + Num(p_.RecordVersion) + ", not 1", "SETTINGS writes version 1 when it starts");
  }

 private:
  // Every field tested through here shares one kind, so only the field name tells these findings
  // apart. The record is 1, the one parameter record.
  void Add(const char* field, std::string what, std::string effect) {
    report_.Add({kFile, 1, field, "setting-out-of-range", std::move(what), std::move(effect)});
  }

  // SETTINGS takes a directory of at least two characters that ends with "\".
  void Directory(const char* field, const std::string& value, const char* where) {
    // A control byte gets a kind of its own and ends the test, so the same value is not reported a
    // second time for its ending.
    if (std::string fault = DirectoryFieldFault(value); !fault.empty()) {
      report_.Add({kFile, 1, field, "directory-control-byte", std::move(fault),
                   "the programs refuse to start, naming the field; vrd-check does not use it as a path"});
      return;
    }
    // Only the ending left after TrimRight counts, so "C:\RX\" passes with blanks after it. A lone
    // "\" is too short and is reported.
    const std::string kept = TrimRight(value);
    if (kept.size() >= 2 && kept.back() == '\\') return;
    // An empty name leads to the current directory. Otherwise the file name is joined straight on:
    // "C:\RX" and DRUGS.DAT give "C:\RXDRUGS.DAT".
    Add(field, "\"" + Shown(value) + "\" is not a directory ending with \"\\\"",
        kept.empty() ? std::string(where) + " in the current directory"
                     : std::string(where) + " by joining the names to it without a \"\\\"");
  }

  // As stored: a foreground 1 to 15, a background 0 to 7 (0 is black, which SETTINGS shows as 8)
  // that differs from its foreground in SETTINGS' numbering.
  void Colour(const char* fgField, const char* bgField, int16_t fg, int16_t bg) {
    if (fg < 1 || fg > 15)
      Add(fgField, "colour " + Num(fg) + " lies outside 1 to 15",
          fg == 0 ? "SETTINGS shows its default; the other programs write in black" : "the programs use it as it is");
    // The pair is compared only when the background is in range. A stored 0 counts as 8, so
    // foreground 8 on background 0 is reported, as is 7 on 7, while 0 on 0 gives only the
    // foreground's finding.
    if (bg < 0 || bg > 7)
      Add(bgField, "colour " + Num(bg) + " lies outside 0 to 7", "the programs use it as it is");
    else if ((bg == 0 ? 8 : bg) == fg)
      Add(bgField, "the background is the colour of its foreground", "text in these colours cannot be read");
  }

  // The match is exact: a small "y" or a blank is reported too.
  void YesNo(const char* field, char value) {
    if (value == 'Y' || value == 'N') return;
    Add(field, "\"" + Shown(std::string(1, value)) + "\" is neither Y nor N", "the programs take it as N");
  }

  static bool IsServiceDate(const std::string& d) {
    if (d.size() != 10 || d[2] != '-' || d[5] != '-') return false;
    // Once these eight places are known to be digits, std::stoi below cannot throw. The cast is
    // needed because isdigit is undefined for a negative char.
    for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
      if (!std::isdigit(static_cast<unsigned char>(d[i]))) return false;
    const int month = std::stoi(d.substr(0, 2));
    const int day = std::stoi(d.substr(3, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
  }

  const ParameterRecord& p_;
  Report& report_;
};

}  // namespace

void CheckSettings(DataSet& set, Report& report) {
  if (set.settingsPath().empty()) return;
  CheckedFile f = OpenChecked(set, report, kFile, kParameterRecordLength, "the programs cannot start");
  if (!f.file) return;
  Bytes raw;
  // A file without records is not read at all; the NotFound made here leads to the file-empty
  // finding below.
  const Status read =
      f.records == 0 ? Status::NotFound("empty") : ReadSharedParameterRecord(set.files(), set.settingsPath(), &raw);
  // This test must come before the general one: a locked read is not ok either and would be
  // reported as an empty file.
  if (read.code() == Status::Code::kLocked) {
    report.Add({kFile, 1, "", "file-unreadable", read.message(), "the programs starting now wait for it as well"});
    return;
  }
  if (!read.ok()) {
    report.Add({kFile, 0, "", "file-empty", "the file holds no parameter record",
                "DISPLOG, RXCOPY and STOCKER cannot start; SETTINGS starts from the values of a new file"});
    return;
  }
  // Built and run in one statement, because SettingsCheck keeps only a reference to the record and
  // a temporary ends with the statement.
  SettingsCheck(DecodeParameterRecord(raw), report).Run();
}

}  // namespace vrd::check
