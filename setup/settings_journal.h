// What SETTINGS writes in the audit journal for a save: each parameter that changed, by its
// name in the record, with its value before and after.
#pragma once

#include "common/journal_append.h"
#include "common/parameter_record.h"

namespace vrd {

inline constexpr const char* kSettingsSaveKind = "settings.save";

// before: the record the file holds, nothing for a new, empty file (every field is then given
// as after).
AuditEvent SettingsSaveEvent(const ParameterRecord* before, const ParameterRecord& after);

}  // namespace vrd
