#include "setup/settings_journal.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vrd {

namespace {

// A parameter as the journal gives it: its name and how its value is put into an object.
struct JournalField {
  const char* name;
  std::function<bool(const ParameterRecord&, const ParameterRecord&)> same;
  std::function<void(JsonObject&, const char*, const ParameterRecord&)> put;
};

template <typename T>
JournalField Whole(const char* name, T ParameterRecord::*member) {
  return JournalField{name, [member](const ParameterRecord& a, const ParameterRecord& b) { return a.*member == b.*member; },
                      [member](JsonObject& o, const char* key, const ParameterRecord& r) { o.Number(key, int64_t(r.*member)); }};
}

JournalField Text(const char* name, std::string ParameterRecord::*member) {
  return JournalField{name, [member](const ParameterRecord& a, const ParameterRecord& b) { return a.*member == b.*member; },
                      [member](JsonObject& o, const char* key, const ParameterRecord& r) { o.DataText(key, r.*member); }};
}

JournalField Letter(const char* name, char ParameterRecord::*member) {
  return JournalField{name, [member](const ParameterRecord& a, const ParameterRecord& b) { return a.*member == b.*member; },
                      [member](JsonObject& o, const char* key, const ParameterRecord& r) {
                        o.DataText(key, std::string(1, r.*member));
                      }};
}

const std::vector<JournalField>& Fields() {
  static const std::vector<JournalField> fields = {
      Text("DataDirectory", &ParameterRecord::DataDirectory),
      Text("ProgramDirectory", &ParameterRecord::ProgramDirectory),
      Whole("TitleForeground", &ParameterRecord::TitleForeground),
      Whole("TitleBackground", &ParameterRecord::TitleBackground),
      Whole("NormalForeground", &ParameterRecord::NormalForeground),
      Whole("NormalBackground", &ParameterRecord::NormalBackground),
      Whole("InputForeground", &ParameterRecord::InputForeground),
      Whole("InputBackground", &ParameterRecord::InputBackground),
      Whole("ErrorForeground", &ParameterRecord::ErrorForeground),
      Whole("ErrorBackground", &ParameterRecord::ErrorBackground),
      Whole("LastRxNumber", &ParameterRecord::LastRxNumber),
      Text("ServiceDate", &ParameterRecord::ServiceDate),
      JournalField{"ProfessionalFee",
                   [](const ParameterRecord& a, const ParameterRecord& b) {
                     return std::memcmp(&a.ProfessionalFee, &b.ProfessionalFee, sizeof(float)) == 0;
                   },
                   [](JsonObject& o, const char* key, const ParameterRecord& r) { o.Single(key, r.ProfessionalFee); }},
      Whole("LabelCount", &ParameterRecord::LabelCount),
      Letter("CondensedLabels", &ParameterRecord::CondensedLabels),
      Letter("AlphaRefill", &ParameterRecord::AlphaRefill),
      Whole("Reserved74", &ParameterRecord::Reserved74),
      Whole("RecordVersion", &ParameterRecord::RecordVersion),
  };
  return fields;
}

}  // namespace

AuditEvent SettingsSaveEvent(const ParameterRecord* before, const ParameterRecord& after) {
  JsonObject was, now;
  for (const JournalField& f : Fields()) {
    if (before && f.same(*before, after)) continue;
    if (before) f.put(was, f.name, *before);
    f.put(now, f.name, after);
  }
  AuditEvent event{kSettingsSaveKind, {}};
  event.fields.Text("file", "SETTINGS.DAT").Object("before", was).Object("after", now);
  return event;
}

}  // namespace vrd
