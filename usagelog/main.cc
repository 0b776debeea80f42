#include "common/program_main.h"
#include "usagelog/displog.h"

int main() { return vrd::RunOnTerminal(vrd::RunDispLog); }
