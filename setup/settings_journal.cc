#include "setup/settings_journal.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace vrd {

namespace {

// A parameter as the journal gives it: its name and how its value is put into an object.
struct JournalField {
  const char* name;
  std::function<bool(const ParameterRecord&, const ParameterRecord&)> same;
  std::function<void(JsonObject&, const char*, const ParameterRecord&)> put;
};

// A single is compared by its bits: a fee saved as it was read is no change, whatever it holds.
template <typename T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return a == b;
  }
}

// Texts as data text (a letter as a text of one), the fee as a single, the rest as numbers.
template <typename T>
void PutValue(JsonObject& o, const char* key, const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    o.DataText(key, value);
  } else if constexpr (std::is_same_v<T, char>) {
    o.DataText(key, std::string(1, value));
  } else if constexpr (std::is_same_v<T, float>) {
    o.Single(key, value);
  } else {
    o.Number(key, int64_t(value));
  }
}

template <typename T>
JournalField Field(const char* name, T ParameterRecord::*member) {
  return JournalField{
      name, [member](const ParameterRecord& a, const ParameterRecord& b) { return SameValue(a.*member, b.*member); },
      [member](JsonObject& o, const char* key, const ParameterRecord& r) { PutValue(o, key, r.*member); }};
}

const std::vector<JournalField>& Fields() {
  static const std::vector<JournalField> fields = {
      Field("DataDirectory", &ParameterRecord::DataDirectory),
      Field("ProgramDirectory", &ParameterRecord::ProgramDirectory),
      Field("TitleForeground", &ParameterRecord::TitleForeground),
      Field("TitleBackground", &ParameterRecord::TitleBackground),
      Field("NormalForeground", &ParameterRecord::NormalForeground),
      Field("NormalBackground", &ParameterRecord::NormalBackground),
      Field("InputForeground", &ParameterRecord::InputForeground),
      Field("InputBackground", &ParameterRecord::InputBackground),
      Field("ErrorForeground", &ParameterRecord::ErrorForeground),
      Field("ErrorBackground", &ParameterRecord::ErrorBackground),
      Field("LastRxNumber", &ParameterRecord::LastRxNumber),
      Field("ServiceDate", &ParameterRecord::ServiceDate),
      Field("ProfessionalFee", &ParameterRecord::ProfessionalFee),
      Field("LabelCount", &ParameterRecord::LabelCount),
      Field("CondensedLabels", &ParameterRecord::CondensedLabels),
      Field("AlphaRefill", &ParameterRecord::AlphaRefill),
      Field("Reserved74", &ParameterRecord::Reserved74),
      Field("RecordVersion", &ParameterRecord::RecordVersion),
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
