#include "setup/settings.h"

#include "common/parameters.h"

namespace vrd {

Outcome RunSettings(Host& host) {
  Program p(host);
  ParameterEdit edit;
  LoadParametersForEdit(p, &edit);
  // The parameter screen comes here.
  return ReturnToLauncher(p);
}

}  // namespace vrd
