// Compiled as a source of common/ would be: common/ may not include a program's folder, so
// this include must stop the build (tests/layering/CMakeLists.txt).
#include "common/parameters.h"
#include "setup/settings.h"
