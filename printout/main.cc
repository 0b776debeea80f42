/*
 * Runs RunLpt on the POSIX host paths and returns its status.
 */
#include <string>
#include <vector>

#include "printout/lpt_run.h"

int main(int argc, char** argv) {
  vrd::PosixHostPaths paths;
  return vrd::lpt::RunLpt(std::vector<std::string>(argv + 1, argv + argc), paths);
}
