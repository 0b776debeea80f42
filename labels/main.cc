/*
 * Starts RXCOPY by handing RunRxCopy and the facts about the program to RunOnTerminal, whose
 * result becomes the exit code.
 */
#include "common/program_main.h"
#include "labels/rxcopy.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "RXCOPY",
      .arguments = "",
      .description =
          "Finds a prescription by its R/X number and reprints its label on LPT1:, from the data files in the data "
          "directory that SETTINGS.DAT in the current directory names.",
      .settings = vrd::kScreenProgramSettings,
      .manual = "RXCOPY(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunRxCopy);
}
