// The walk through the fifteen fields of the parameter screen, each field with its check.
#pragma once

#include "setup/settings_session.h"

namespace vrd {

enum class WalkEnd { kConfirm, kLeave };

// Edits the fields from startField on, as the keys lead (Enter: next; Up: previous; Down:
// straight to the confirmation; Esc: leave), until the confirmation is reached or the user
// leaves. A directory or colour that fails its check keeps the user on its field.
WalkEnd WalkFields(SettingsSession& s, int startField);

}  // namespace vrd
