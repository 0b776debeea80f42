// A small program on the terminal host for the tmux test: a coloured title, the glyphs of the
// control bytes, and the name of each key pressed. 'q' ends it, 'b' rings the bell, and 'x'
// hands over to the DOS program path in PROBE_EXEC.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/terminal_host.h"

namespace {

void ShowStatic(vrd::Screen& s) {
  s.SetColors(7, 0);
  s.Clear();
  s.SetColors(14, 1);
  s.Write(" HOST PROBE ");
  s.SetColors(12, 0);
  s.Write(" bright red ");
  s.SetColors(0, 7);
  s.Write(" black on white ");
  s.SetColors(8, 0);
  s.Write(" grey ");
  s.SetColors(0, 0);
  s.Write(" hidden ");
  s.SetColors(7, 0);
  s.Locate(2, 1);
  s.Write("pid=" + std::to_string(getpid()) + " ");
  s.Locate(3, 1);
  std::string glyphs;
  for (int b = 1; b < 32; ++b) glyphs += char(b);
  glyphs += char(127);
  glyphs += char(219);
  s.Write(glyphs);
  s.Locate(4, 1);
  s.Write("keys:");
  s.SetCursorVisible(true);
}

}  // namespace

int main() {
  std::unique_ptr<vrd::TerminalHost> host;
  vrd::Status status = vrd::TerminalHost::Create(&host);
  if (!status.ok()) {
    std::fprintf(stderr, "%s\n", status.message().c_str());
    return 1;
  }
  vrd::Screen& s = host->screen();
  ShowStatic(s);
  int count = 0;
  for (;;) {
    s.Locate(4, 7);
    const vrd::Key key = host->ReadKey();
    if (key == vrd::keys::Char('q')) break;
    ++count;
    s.Locate(5 + (count - 1) % 19, 1);
    s.Write("key " + std::to_string(count) + " " + vrd::DescribeKey(key) + "          ");
    if (key == vrd::keys::Char('b')) s.Bell();
    if (key == vrd::keys::Char('x')) {
      const char* target = std::getenv("PROBE_EXEC");
      vrd::Status handOver = host->Exec(target ? target : "C:\\LAUNCHER");
      s.Locate(25, 1);
      s.SetColors(15, 4);
      s.Write(handOver.message().substr(0, 79));
      s.SetColors(7, 0);
    }
  }
  return 0;
}
