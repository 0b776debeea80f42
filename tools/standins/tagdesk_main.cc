/*
 * Runs the label layout notice on the terminal, passing RunOnTerminal the program's facts, the
 * command line and the function that shows the screen.
 */
#include "common/program_main.h"
#include "tools/standins/standins.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "TAGDESK",
      .arguments = "",
      .description =
          "A stand-in for the label layout editor: says that label layouts are not maintained here and goes back to "
          "the menu.",
      .settings = vrd::kNonPrintingScreenSettings,
      .manual = "TAGDESK(1)",
  };
  return vrd::RunOnTerminal(facts, argc, argv, vrd::RunTagDeskStandIn);
}
