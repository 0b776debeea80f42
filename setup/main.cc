/*
 * Describes the program for the command line and its help text, then passes those facts and
 * RunSettings to RunOnTerminal, whose result becomes the exit status of the process.
 */
#include "common/program_main.h"
#include "setup/settings.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "SETTINGS",
      .arguments = "",
      .description =
          "Shows and edits the suite's parameters in SETTINGS.DAT in the current directory (created when absent): the "
          "data and program directories, the screen colours, the label options, the service date and the professional "
          "fee.",
      .settings = vrd::kNonPrintingScreenSettings,
      .manual = "SETTINGS(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunSettings);
}
