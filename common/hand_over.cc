#include "common/hand_over.h"

#include "common/parameters.h"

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
  screen.SetColors(15, 4);
  for (int row = 21; row <= 24; ++row) {
    screen.Locate(row, 1);
    screen.Write(std::string(80, ' '));
  }
  screen.Locate(21, 1);
  screen.Write("Cannot start the program " + outcome.programPath);
  screen.Locate(22, 1);
  screen.Write(s.message().substr(0, 160));
  screen.Locate(24, 1);
  screen.Write("Press any Key");
  screen.Locate(24, 15);
  host.ReadKey();
  screen.SetColors(14, 0);
  return 1;
}

}  // namespace vrd
