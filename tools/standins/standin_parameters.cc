#include "tools/standins/standin_parameters.h"

#include "common/parameters.h"
#include "common/screen_kit.h"
#include "tools/standins/screen_places.h"

namespace vrd {

using namespace standins;

bool LoadStandInParameters(Program& p) {
  if (LoadParameters(p, false).ok()) return true;
  p.parameters = NewParameterRecord(p.host.Today());
  p.parameters.TitleBackground = 1;
  p.parameters.NormalBackground = 1;
  p.parameters.InputBackground = 1;
  p.parameters.ErrorBackground = 1;
  // Colours and catalogue are derived from the record, so they are built after its last change.
  p.colors = ColorsOf(p.parameters);
  p.catalogue = BuildCatalogue(p.parameters, false);
  return false;
}

void ShowStandInTitle(Program& p, const char* title) {
  // A title of 30 characters starts at column 41 - 15 = 26.
  ShowTitle(p, title, kTitleCentreColumn - int(std::string_view(title).size()) / 2);
}

}  // namespace vrd
