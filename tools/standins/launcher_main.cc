/*
 * Passes the menu's description and RunLauncherStandIn to the shared terminal runner, whose result
 * becomes the exit code; the choice of the next program is made in the function it runs.
 */
#include "common/program_main.h"
#include "tools/standins/standins.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "LAUNCHER",
      .arguments = "",
      .description =
          "A stand-in for the suite's menu program: a menu that starts SETTINGS, STOCKER, RXCOPY or DISPLOG from the "
          "program directory that SETTINGS.DAT in the current directory names, or leaves.",
      .settings = vrd::kNonPrintingScreenSettings,
      .manual = "LAUNCHER(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunLauncherStandIn);
}
