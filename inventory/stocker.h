// STOCKER: keeps the quantity on hand and unit cost of the drugs in DRUGS.DAT.
#pragma once

#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

Outcome RunStocker(Host& host);

}  // namespace vrd
