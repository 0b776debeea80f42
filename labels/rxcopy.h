// RXCOPY: finds a prescription by its R/X number and reprints its label.
#pragma once

#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

Outcome RunRxCopy(Host& host);

}  // namespace vrd
