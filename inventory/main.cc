#include "common/program_main.h"
#include "inventory/stocker.h"

int main() { return vrd::RunOnTerminal(vrd::RunStocker); }
