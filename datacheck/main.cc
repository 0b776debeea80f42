// vrd-check [--data DIR] [--json] [--repair OUT]: checks a data set of the suite.
#include <iostream>

#include "common/progress_line.h"
#include "datacheck/vrd_check.h"

int main(int argc, char** argv) {
  vrd::PosixHostPaths paths;
  vrd::ProgressLine::Enable("vrd-check", paths);
  return vrd::check::RunVrdCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, paths);
}
