// DISPLOG: prints the usage log of up to ten drugs over a range of dates.
#pragma once

#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

Outcome RunDispLog(Host& host);

}  // namespace vrd
