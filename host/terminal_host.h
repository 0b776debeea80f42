// The real host: the screen grid drawn on the terminal with ncursesw, keys read from it, files
// through the VRD_DRIVE_x folders, the printer as VRD_LPT1 names it, hand-over by exec, and the
// system's date. One per process (curses is process-wide).
#pragma once

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/key_decoding.h"
#include "host/posix_files.h"
#include "host/posix_session.h"

namespace vrd {

class TerminalHost final : public Host {
 public:
  // Sets the locale and the terminal up. Fails, with nothing written to the terminal, when
  // standard input and output are not a terminal or it cannot address its cursor (the message
  // says so, for the user). A terminal smaller than 80x25 is waited out (see ReadKey).
  static Status Create(std::unique_ptr<TerminalHost>* out);
  // Restores the terminal.
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  Screen& screen() override { return screen_; }
  // Draws what changed, then waits for a key without using the processor. A terminal smaller
  // than 80x25 shows a notice with both sizes instead of the screen, and refuses keys with the
  // bell until it is large enough.
  Key ReadKey() override;
  void PresentSoon() override;
  void PresentNow() override;
  void DiscardTypedKeys() override;
  FileSystem& files() override { return files_; }
  HostPaths& paths() override { return paths_; }
  std::unique_ptr<PrinterPort> OpenPrinter() override;
  // Resolves the DOS path, checks that the program is there and can be run, restores the
  // terminal and replaces the process. On failure the terminal is up again and the status
  // (NotFound when the program is missing or not runnable) names the DOS and the host path.
  Status Exec(const std::string& dosProgramPath) override;
  CalendarDate Today() override;
  LocalTime Now() override { return PosixNow(); }
  SessionFacts Session() override { return PosixSession(); }
  std::string Environment(const std::string& name) override { return PosixEnvironment(name); }
  void SystemLog(const std::string& line) override { PosixSystemLog(line); }

 private:
  enum class Colours { kNone, kEight, kSixteen };

  explicit TerminalHost(DriveMap drives);
  void ChooseColours();
  void PrepareKeys();
  void Draw();
  bool Changed() const;
  short Pair(int f, int b);
  void DrawRun(int row, int firstColumn, int count);
  Cell& Drawn(int row, int column) { return drawn_[size_t((row - 1) * kScreenColumns + (column - 1))]; }
  void Resized();
  bool LargeEnough() const;
  void ShowTooSmall();
  std::optional<Key> Decode(int kind, uint32_t ch);
  Key AfterEscape();

  Screen screen_;
  PosixFileSystem files_;
  PosixHostPaths paths_;
  std::array<char32_t, 256> shown_{};  // what each byte is drawn as on this terminal
  Colours colours_ = Colours::kNone;
  std::bitset<16 * 8> pairsMade_;  // the colour pairs given to curses so far
  TerminalKeyNames keyNames_;                 // the description's keys the suite decodes
  std::vector<std::string> decodedSequences_;  // by the code handed to curses, from the first
  std::array<Cell, kScreenRows * kScreenColumns> drawn_{};
  bool drawnValid_ = false;
  bool keysReady_ = false;  // keypad on and the suite's sequences given to curses
  uint64_t drawnGeneration_ = 0;
  int drawnRow_ = 0;
  int drawnColumn_ = 0;
  int cursorShown_ = -1;  // curs_set state last asked for
  int bellsRung_ = 0;
  std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace vrd
