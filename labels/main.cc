#include "common/program_main.h"
#include "labels/rxcopy.h"

int main() { return vrd::RunOnTerminal(vrd::RunRxCopy); }
