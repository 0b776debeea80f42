#include "common/program_main.h"
#include "setup/settings.h"

int main() { return vrd::RunOnTerminal(vrd::RunSettings); }
