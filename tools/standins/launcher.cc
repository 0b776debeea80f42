#include <string>

#include "common/parameters.h"
#include "common/screen_kit.h"
#include "tools/standins/screen_places.h"
#include "tools/standins/standin_parameters.h"
#include "tools/standins/standins.h"

namespace vrd {

using namespace standins;

namespace {
struct MenuEntry {
  char key;
  const char* program;
  const char* what;
};
// The one list behind both the rows shown and the keys accepted, so an entry added here appears
// and works at once. Each entry takes a row from row 6, and row 11 holds the Esc line, which
// leaves room for five.
constexpr MenuEntry kMenu[] = {
    {'1', "SETTINGS", "suite parameters, colours and label options"},
    {'2', "STOCKER", "drug inventory: counts, receipts and unit costs"},
    {'3', "RXCOPY", "reprint the label of a prescription"},
    {'4', "DISPLOG", "print a drug usage log"},
};
}  // namespace

Outcome RunLauncherStandIn(Host& host) {
  Program p(host);
  const bool haveParameters = LoadStandInParameters(p);
  ShowStandInTitle(p, " VRD MENU (LAUNCHER stand-in) ");
  int row = kMenuFirstRow;
  for (const auto& e : kMenu) {
    const std::string program = e.program;
    // Pads the name to 10 columns, so SETTINGS (8) gets 2 blanks. The subtraction is unsigned: a
    // name must not be longer than 10 characters.
    WriteAt(p, row++, kMenuColumn,
            std::string(1, e.key) + "    " + program + std::string(10 - program.size(), ' ') + e.what);
  }
  WriteAt(p, kLeaveSuiteAt, "Esc  leave the suite");
  // The menu stays usable without SETTINGS.DAT, since the defaults have filled p.parameters.
  if (!haveParameters) {
    UseErrorColors(p);
    WriteAt(p, kNoSettingsAt, "SETTINGS.DAT is missing here: start with 1 (SETTINGS).");
    UseNormalColors(p);
  }
  WriteAt(p, kLauncherNoteAt, "This menu stands in for the suite's own LAUNCHER.");
  WriteAt(p, kChoicePromptAt, "Your choice ? ");
  for (;;) {
    MoveTo(p, kChoiceAt);
    const Key k = host.ReadKey();
    // Extended keys are excluded here and below, as their codes may equal those of Esc or a digit.
    if (!k.extended && k.code == 27) return EndToSystem(p, 0);
    for (const auto& e : kMenu)
      if (!k.extended && k.code == e.key) return HandOver(ProgramPath(p.parameters, e.program));
    p.screen().Bell();
  }
}

Outcome RunTagDeskStandIn(Host& host) {
  Program p(host);
  // The result is not needed: either way the parameters are set for the return to the menu.
  LoadStandInParameters(p);
  ShowStandInTitle(p, " LABEL LAYOUT (TAGDESK stand-in) ");
  WriteAt(p, kTagDeskNoticeAt, "Label layouts (LABEL.DAT) are not maintained here.");
  WriteAt(p, kTagDeskStandInAt, "This program stands in for the suite's own TAGDESK; the layout in use");
  WriteAt(p, kTagDeskLayoutKeptAt, "stays as it is.");
  WriteAt(p, kTagDeskPromptAt, "Press any Key to go back to the menu");
  WaitForKey(p);
  return ReturnToLauncher(p);
}

}  // namespace vrd
