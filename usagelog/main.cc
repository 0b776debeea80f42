/*
 * Gives RunOnTerminal the program's name, description, settings kind and manual entry, with
 * RunDispLog as the work to run; what RunOnTerminal returns becomes the exit status.
 */
#include "common/program_main.h"
#include "usagelog/displog.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "DISPLOG",
      .arguments = "",
      .description =
          "Prints on LPT1: the usage log of up to ten drugs over a range of dates: every prescription of those drugs "
          "filled in the range, from the data files in the data directory that SETTINGS.DAT in the current directory "
          "names.",
      .settings = vrd::kScreenProgramSettings,
      .manual = "DISPLOG(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunDispLog);
}
