// What one run of SETTINGS works on: the program state, SETTINGS.DAT held open with the
// working directory texts, and whether the label layout program follows the save.
#pragma once

#include "common/program.h"
#include "setup/field_places.h"
#include "setup/parameter_edit.h"

namespace vrd {

inline constexpr int kFieldCount = 15;

struct SettingsSession {
  explicit SettingsSession(Host& host) : p(host, "SETTINGS") {}

  Program p;
  ParameterEdit edit;
  // Set when the user switches AlphaRefill on: the label layout has to be changed to match.
  bool RunLayoutAfterSave = false;
  // Rows below the colour samples that hold the host's reason for a failure of SETTINGS.DAT.
  int hostReasonRows = 0;
};

}  // namespace vrd
