// Stand-ins for the three programs the suite hands over to but does not contain: a menu
// (LAUNCHER), the creation of a new set of data files (DATAINIT), and the label layout
// program (TAGDESK). They exist so that the suite can be tried and tested on its own; each
// says on its screen that it is a stand-in.
#pragma once

#include "common/hand_over.h"
#include "host/host.h"

namespace vrd {

Outcome RunLauncherStandIn(Host& host);
Outcome RunDataInitStandIn(Host& host);
Outcome RunTagDeskStandIn(Host& host);

}  // namespace vrd
