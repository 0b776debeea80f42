// vrd-audit [--data DIR] [filters] [--json | --verify]: reads and checks the suite's audit journal.
#include <iostream>

#include "audit/vrd_audit.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return vrd::audit::RunVrdAudit(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
