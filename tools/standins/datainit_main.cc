/*
 * Describes the program in a facts record and passes it, with the command line, to the shared
 * terminal runner, which calls RunDataInitStandIn; the runner's result is the exit code.
 */
#include "common/program_main.h"
#include "tools/standins/standins.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "DATAINIT",
      .arguments = "",
      .description =
          "A stand-in for the data initialiser: creates a new, empty, valid set of data files in the data directory "
          "that SETTINGS.DAT in the current directory names. Existing data are only replaced after an explicit yes, "
          "and each file is replaced whole.",
      .settings = vrd::kNonPrintingScreenSettings,
      .manual = "DATAINIT(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunDataInitStandIn);
}
