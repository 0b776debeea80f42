/*
 * Builds the Outcome a run returns and, in CarryOut, acts on it. Nothing is started when an
 * Outcome is made; the program path only travels in it until CarryOut passes it to the host, and a
 * failed start becomes a message on the screen and exit status 1.
 */
#include "common/hand_over.h"

#include "common/parameters.h"
#include "common/screen_places.h"
#include "common/wrapped_text.h"

namespace vrd {

Outcome HandOver(const std::string& dosPath) { return Outcome{Outcome::Kind::kHandOver, dosPath, 0}; }

Outcome ReturnToLauncher(Program& p) { return HandOver(ProgramPath(p.parameters, "LAUNCHER")); }

Outcome EndToSystem(Program& p, int exitStatus) {
  p.screen().SetColors(14, 0);
  return Outcome{Outcome::Kind::kEndToSystem, "", exitStatus};
}

int CarryOut(Host& host, const Outcome& outcome) {
  if (outcome.kind == Outcome::Kind::kEndToSystem) return outcome.exitStatus;
  Status s = host.Exec(outcome.programPath);
  if (s.ok()) return 0;
  Screen& screen = host.screen();
  // Blanked in the colours a run ends with; only the texts stand out.
  screen.SetColors(14, 0);
  for (int row = kHandOverFirstRow; row <= kHandOverPromptRow; ++row) {
    screen.Locate(row, 1);
    screen.Write(std::string(kScreenColumns, ' '));
  }
  screen.SetColors(15, 4);
  screen.Locate(kHandOverFirstRow, 1);
  screen.Write("Cannot start the program " + outcome.programPath);
  // The reason gets only the rows between the heading and the prompt, so a long one cannot
  // overwrite either.
  WriteWrapped(screen, RowsFromTo(kHandOverFirstRow + 1, kHandOverPromptRow - 1), CapitalizedFirst(s.message()));
  screen.Locate(kHandOverPromptRow, 1);
  screen.Write("Press any Key");
  screen.Locate(kHandOverPromptRow, kHandOverPromptCursorColumn);
  // Holds the message on the screen until a key is pressed; which key does not matter.
  host.ReadKey();
  screen.SetColors(14, 0);
  return 1;
}

}  // namespace vrd
