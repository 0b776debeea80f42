/*
 * Passes RunStocker to RunOnTerminal along with the name, description and settings that describe
 * the program, and returns its result as the exit code.
 */
#include "common/program_main.h"
#include "inventory/stocker.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "STOCKER",
      .arguments = "",
      .description =
          "Keeps the quantity on hand and the unit cost of each drug in DRUGS.DAT, in the data directory that "
          "SETTINGS.DAT in the current directory names.",
      .settings = vrd::kNonPrintingScreenSettings,
      .manual = "STOCKER(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunStocker);
}
