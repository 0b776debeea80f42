#include "common/hand_over.h"

#include "common/parameters.h"
#include "common/wrapped_text.h"

namespace vrd {

Outcome HandOver(const std::string& dosPath) { return Outcome{Outcome::Kind::kHandOver, dosPath, 0}; }

Outcome ReturnToLauncher(Program& p) { return HandOver(ProgramPath(p.parameters, "LAUNCHER")); }

Outcome EndToSystem(Program& p, int exitStatus) {
  p.screen().SetColors(14, 0);
  return Outcome{Outcome::Kind::kEndToSystem, "", exitStatus};
}

namespace {

// The failed hand-over is told below the ended program's screen: a title row, the host's reason
// (it names the paths it tried) over the rows after it, and the key to press on the last row.
constexpr int kFirstRow = 21;
constexpr int kPromptRow = kScreenRows;

}  // namespace

int CarryOut(Host& host, const Outcome& outcome) {
  if (outcome.kind == Outcome::Kind::kEndToSystem) return outcome.exitStatus;
  Status s = host.Exec(outcome.programPath);
  if (s.ok()) return 0;
  Screen& screen = host.screen();
  // Blanked in the colours a run ends with; only the texts stand out.
  screen.SetColors(14, 0);
  for (int row = kFirstRow; row <= kPromptRow; ++row) {
    screen.Locate(row, 1);
    screen.Write(std::string(kScreenColumns, ' '));
  }
  screen.SetColors(15, 4);
  screen.Locate(kFirstRow, 1);
  screen.Write("Cannot start the program " + outcome.programPath);
  WriteWrapped(screen, RowsFromTo(kFirstRow + 1, kPromptRow - 1), CapitalizedFirst(s.message()));
  screen.Locate(kPromptRow, 1);
  screen.Write("Press any Key");
  screen.Locate(kPromptRow, 15);
  host.ReadKey();
  screen.SetColors(14, 0);
  return 1;
}

}  // namespace vrd
