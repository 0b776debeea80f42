// SETTINGS: shows and edits the suite's parameters in SETTINGS.DAT.
#pragma once

#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

Outcome RunSettings(Host& host);

}  // namespace vrd
