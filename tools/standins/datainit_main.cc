#include "common/program_main.h"
#include "tools/standins/standins.h"

int main() { return vrd::RunOnTerminal(vrd::RunDataInitStandIn); }
