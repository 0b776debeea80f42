#include "host/terminal_host.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <string_view>

#include "host/cp437.h"
#include "host/key_decoding.h"
#include "host/printer_target.h"
#include "host/signal_hold.h"
#include "host/terminal_check.h"
#include "host/too_small_notice.h"

// Last: curses names a few macros that would clash with the standard library's members.
#define NCURSES_NOMACROS 1
#include <curses.h>

namespace vrd {

namespace {

// ---- Terminal set-up and tear-down, with the signal handlers beside them. ----

SCREEN* gScreen = nullptr;
volatile sig_atomic_t gTerminalUp = 0;
constexpr int kEndingSignalCount = int(std::size(kEndingSignals));
struct sigaction gOldActions[kEndingSignalCount];
struct sigaction gOldPipeAction;

// An ending signal: give the terminal back and end. Record writes hold these signals off
// (SignalHold), and so does drawing, so neither is cut in half.
extern "C" void RestoreTerminalAndExit(int sig) {
  if (gTerminalUp) endwin();
  _exit(128 + sig);
}

void InstallSignalHandlers() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = RestoreTerminalAndExit;
  sigemptyset(&sa.sa_mask);
  for (int sig : kEndingSignals) sigaddset(&sa.sa_mask, sig);
  for (int i = 0; i < kEndingSignalCount; ++i) sigaction(kEndingSignals[i], &sa, &gOldActions[i]);
  // A print command that goes away must not end the program: the write reports EPIPE instead.
  struct sigaction ignore;
  std::memset(&ignore, 0, sizeof ignore);
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &gOldPipeAction);
}

void ResetSignalHandlers() {
  for (int i = 0; i < kEndingSignalCount; ++i) sigaction(kEndingSignals[i], &gOldActions[i], nullptr);
  sigaction(SIGPIPE, &gOldPipeAction, nullptr);
}

// The escape delay: ESCDELAY from the environment when it is a number of milliseconds, else the
// suite's short one, so that Esc acts at once (0 would split the arrow keys' sequences). A slow
// link whose sequences arrive in pieces needs a longer one, which the user sets.
int EscapeDelay() {
  constexpr int kSuiteDelay = 25;
  const char* v = std::getenv("ESCDELAY");
  if (!v || !*v) return kSuiteDelay;
  char* end = nullptr;
  const long ms = std::strtol(v, &end, 10);
  if (*end != '\0' || ms < 0 || ms > 10'000) return kSuiteDelay;
  return int(ms);
}

// The key codes curses returns for the sequences the suite decodes itself: far above its own
// codes and the ones it gives the description's extended keys.
constexpr int kFirstDecodedCode = 0x6000;

// The description's key capabilities that the suite decodes, as the terminal names them.
TerminalKeyNames ReadTerminalKeyNames() {
  TerminalKeyNames names;
  for (std::string_view capability : DecodedKeyCapabilities()) {
    const std::string name(capability);
    const char* sequence = tigetstr(name.c_str());
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1) || *sequence == '\0') continue;
    names.push_back({name, sequence});
  }
  return names;
}

// Every sequence the suite decodes is given to curses under a code of its own, so that curses
// only finds where a key's bytes end (with the escape delay) and the decoding is the suite's.
// A sequence that begins a longer one the description knows, or one curses already has for a
// key the suite does not decode, is left as curses has it.
std::vector<std::string> HandKeySequencesToCurses(const TerminalKeyNames& description) {
  std::vector<std::string> bound;
  for (const std::string& sequence : DecodedSequences(description)) {
    const bool named = std::any_of(description.begin(), description.end(),
                                   [&](const NamedKeySequence& n) { return n.sequence == sequence; });
    const int existing = key_defined(sequence.c_str());
    if (existing < 0 || (existing > 0 && !named)) continue;
    if (define_key(sequence.c_str(), kFirstDecodedCode + int(bound.size())) == OK) bound.push_back(sequence);
  }
  return bound;
}

// Starts curses on the terminal; the message says why not. A terminal smaller than 80x25 is
// not refused: the host shows its notice until the terminal is large enough.
bool StartTerminal(std::string* why) {
  use_tioctl(TRUE);  // the size the terminal reports wins over stale LINES/COLUMNS
  if (!StandardStreamsAreTerminal(why)) return false;
  InstallSignalHandlers();
  gScreen = NewScreenOnTerminal(why);
  if (!gScreen) {
    ResetSignalHandlers();
    return false;
  }
  gTerminalUp = 1;
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  set_escdelay(EscapeDelay());
  // Until its screen has been put aside once, curses sends its output at every cursor move:
  // some thirty writes for a first screen, each a wake-up of the terminal. Put aside before
  // anything is drawn, the first refresh takes it back up and sends the screen whole.
  endwin();
  return true;
}

void StopTerminal() {
  if (!gScreen) return;
  gTerminalUp = 0;
  endwin();
  delscreen(gScreen);
  gScreen = nullptr;
  ResetSignalHandlers();
}

// Around a hand-over: the next program finds the terminal as it was before this one, and
// broken pipes ending programs as usual (an ignored signal stays ignored across exec).
void SuspendTerminal() {
  gTerminalUp = 0;
  endwin();
  sigaction(SIGPIPE, &gOldPipeAction, nullptr);
  std::fflush(nullptr);
}

// Back after a hand-over that could not be made.
void ResumeTerminal() {
  struct sigaction ignore;
  std::memset(&ignore, 0, sizeof ignore);
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, nullptr);
  gTerminalUp = 1;
  reset_prog_mode();
}

// ---- Colours. ----

// PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, white) as a curses colour.
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Pair for foreground f (0-15, or 0-7 on an eight-colour terminal) on background b: f*8+b.
// Slot 0, black on black, would be pair 0, which curses keeps for the terminal's own colours;
// such a cell shows nothing but its background, so it is drawn as a blank in white on black.
short PairFor(int f, int b) { return short(f * 8 + b); }

constexpr auto kRedrawInterval = std::chrono::milliseconds(50);

}  // namespace

// ---- The host. ----

TerminalHost::TerminalHost(DriveMap drives) : files_(std::move(drives)) {}

Status TerminalHost::Create(std::unique_ptr<TerminalHost>* out) {
  // Only the character set is taken from the locale: it decides UTF-8 or not, and how keys
  // decode. Numbers, dates and sorting stay in the suite's own fixed forms.
  std::setlocale(LC_CTYPE, "");
  if (gScreen) return Status::IoError("the terminal is already in use by this program");
  std::string why;
  if (!StartTerminal(&why)) return Status::IoError(why);
  std::unique_ptr<TerminalHost> host(new TerminalHost(DriveMap::FromEnvironment()));
  // Glyphs where the terminal takes UTF-8 and shows the glyph in one cell; ASCII elsewhere.
  const bool utf8 = LocaleIsUtf8();
  for (int b = 0; b < 256; ++b) {
    const char32_t g = Cp437Glyph(uint8_t(b));
    host->shown_[b] = utf8 && wcwidth(wchar_t(g)) == 1 ? g : char32_t(Cp437Ascii(uint8_t(b)));
  }
  host->ChooseColours();
  *out = std::move(host);
  return Status::Ok();
}

TerminalHost::~TerminalHost() { StopTerminal(); }

void TerminalHost::ChooseColours() {
  if (!has_colors() || start_color() == ERR) return;
  // Every cell is drawn in a pair of its own, so pair 0 is only what curses returns to after
  // each refresh. As the terminal's own colours that return is one short reset; as white on
  // black it would add a colour change to every key's echo.
  use_default_colors();
  const bool sixteen = COLORS >= 16 && COLOR_PAIRS >= 16 * 8;
  if (!sixteen && (COLORS < 8 || COLOR_PAIRS < 8 * 8)) return;
  colours_ = sixteen ? Colours::kSixteen : Colours::kEight;
}

// A pair is made the first time a cell needs it: a screen uses a handful of the 128, and
// making them all would be a good part of the start-up.
short TerminalHost::Pair(int f, int b) {
  const short pair = PairFor(f, b);
  if (!pairsMade_[size_t(pair)]) {
    init_pair(pair, short(kPcToCurses[f & 7] + (f >= 8 ? 8 : 0)), kPcToCurses[b]);
    pairsMade_[size_t(pair)] = true;
  }
  return pair;
}

bool TerminalHost::LargeEnough() const { return COLS >= kScreenColumns && LINES >= kScreenRows; }

// Cells [firstColumn, firstColumn + count) of a row, from the screen, in one call: cell by
// cell, curses would move its cursor and wrap at each, for a whole screen a good part of the
// start-up. Every glyph shown takes one cell, so the run lands where the cells are.
void TerminalHost::DrawRun(int row, int firstColumn, int count) {
  std::array<cchar_t, kScreenColumns> run;
  for (int i = 0; i < count; ++i) {
    const Cell& cell = screen_.At(row, firstColumn + i);
    wchar_t text[2] = {wchar_t(shown_[cell.ch]), 0};
    attr_t attr = A_NORMAL;
    short pair = 0;
    int f = cell.fg;
    if (colours_ == Colours::kNone) {
      if (cell.bg != 0) attr |= A_REVERSE;
      if (f >= 8) attr |= A_BOLD;
    } else {
      if (colours_ == Colours::kEight && f >= 8) {
        attr |= A_BOLD;
        f -= 8;
      }
      if (PairFor(f, cell.bg) == 0) {
        // Black on black shows nothing; grey on black (bold black, on eight colours) would be
        // black on black too, and is shown as the plain white nearest to it.
        f = 7;
        attr = A_NORMAL;
        if (cell.fg == 0) text[0] = L' ';
      }
      pair = Pair(f, cell.bg);
    }
    setcchar(&run[size_t(i)], text, attr, pair, nullptr);
  }
  mvwadd_wchnstr(stdscr, row - 1, firstColumn - 1, run.data(), count);
}

void TerminalHost::Draw() {
  if (!LargeEnough()) {
    ShowTooSmall();
    return;
  }
  SignalHold hold;
  for (int r = 1; r <= kScreenRows; ++r) {
    int runStart = 0;  // the first changed cell not drawn yet, 0 for none
    for (int c = 1; c <= kScreenColumns + 1; ++c) {
      const bool changed = c <= kScreenColumns && (!drawnValid_ || Drawn(r, c) != screen_.At(r, c));
      if (changed) {
        if (runStart == 0) runStart = c;
        Drawn(r, c) = screen_.At(r, c);
      } else if (runStart != 0) {
        DrawRun(r, runStart, c - runStart);
        runStart = 0;
      }
    }
  }
  drawnValid_ = true;
  drawnGeneration_ = screen_.generation();
  drawnRow_ = screen_.row();
  drawnColumn_ = screen_.column();
  wmove(stdscr, drawnRow_ - 1, drawnColumn_ - 1);
  const int wantCursor = screen_.cursorVisible() ? 1 : 0;
  if (wantCursor != cursorShown_) {
    curs_set(wantCursor);  // ERR on a terminal that cannot hide its cursor: nothing to do
    cursorShown_ = wantCursor;
  }
  wrefresh(stdscr);
  if (screen_.bells() != bellsRung_) {
    beep();
    bellsRung_ = screen_.bells();
  }
  lastDraw_ = std::chrono::steady_clock::now();
}

void TerminalHost::ShowTooSmall() {
  SignalHold hold;
  werase(stdscr);
  const std::string notice = TooSmallNotice(COLS, LINES);
  mvwaddnstr(stdscr, 0, 0, notice.c_str(), COLS);
  wrefresh(stdscr);
  drawnValid_ = false;
}

void TerminalHost::Resized() {
  // Whatever was on the terminal is gone or moved: draw everything again.
  drawnValid_ = false;
  werase(stdscr);
  clearok(curscr, TRUE);
  Draw();
}

bool TerminalHost::Changed() const {
  return !drawnValid_ || screen_.generation() != drawnGeneration_ || screen_.row() != drawnRow_ ||
         screen_.column() != drawnColumn_ || screen_.bells() != bellsRung_ ||
         (screen_.cursorVisible() ? 1 : 0) != cursorShown_;
}

void TerminalHost::PresentSoon() {
  if (!Changed() || std::chrono::steady_clock::now() - lastDraw_ < kRedrawInterval) return;
  Draw();
}

void TerminalHost::PresentNow() {
  if (Changed()) Draw();
}

// What is waiting in the terminal's input, in curses and in the terminal driver alike.
void TerminalHost::DiscardTypedKeys() { flushinp(); }

// The keys are made ready once the first screen is out: the user sees it sooner, and what is
// typed meanwhile waits in the terminal until it is read.
void TerminalHost::PrepareKeys() {
  if (keysReady_) return;
  keypad(stdscr, TRUE);
  keyNames_ = ReadTerminalKeyNames();
  decodedSequences_ = HandKeySequencesToCurses(keyNames_);
  keysReady_ = true;
}

Key TerminalHost::ReadKey() {
  Draw();
  PrepareKeys();
  int failures = 0;
  for (;;) {
    wint_t ch = 0;
    const int kind = wget_wch(stdscr, &ch);  // blocks: no timeout is set
    if (kind == ERR) {
      // A signal cuts a wait short now and then; a stream of failures means the terminal has
      // gone (end of input), and a program without a keyboard can only end.
      if (++failures > 100) RestoreTerminalAndExit(SIGHUP);
      continue;
    }
    failures = 0;
    if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
      Resized();
      continue;
    }
    const std::optional<Key> key = Decode(kind, ch);
    if (!key) continue;
    // Typed while the screen cannot be seen whole, a key would act on a prompt nobody can read
    // (a "Y" to replace data, say): it is refused with the bell and never reaches the program.
    if (!LargeEnough()) {
      beep();
      continue;
    }
    return *key;
  }
}

std::optional<Key> TerminalHost::Decode(int kind, uint32_t ch) {
  if (kind == KEY_CODE_YES) {
    // A code of the suite's own is a sequence it decodes; any other is a key the description
    // names that the suite has no use for.
    const uint32_t index = ch - uint32_t(kFirstDecodedCode);
    if (ch >= uint32_t(kFirstDecodedCode) && index < decodedSequences_.size())
      return DecodeKeySequence(decodedSequences_[index], keyNames_);
    return kIgnoredKey;
  }
  if (ch == 27) return AfterEscape();
  return KeyForCharacter(char32_t(ch));
}

// Esc arrives alone after the short escape delay. Anything that follows at once is the rest
// of a sequence curses did not know (a modified arrow, Alt+letter): it is read up and taken
// as a key the suite ignores, rather than as Esc and a stream of letters.
Key TerminalHost::AfterEscape() {
  nodelay(stdscr, TRUE);
  wint_t next = 0;
  const int kind = wget_wch(stdscr, &next);
  Key key = keys::Esc;
  if (kind == KEY_CODE_YES && next == KEY_RESIZE) {
    ungetch(KEY_RESIZE);  // Esc, then the resize is handled as usual
  } else if (kind == KEY_CODE_YES) {
    key = kIgnoredKey;  // Alt with a function key
  } else if (kind == OK && next == 27) {
    unget_wch(next);  // Esc pressed twice: two keys
  } else if (kind == OK && (next == '[' || next == 'O')) {
    // CSI: parameters and intermediates (0x20-0x3F) up to a final byte (0x40-0x7E); SS3: one.
    for (int i = 0; i < 32; ++i) {
      wint_t c = 0;
      if (wget_wch(stdscr, &c) != OK) break;
      if (next == 'O' || (c >= 0x40 && c <= 0x7E)) break;
    }
    key = kIgnoredKey;
  } else if (kind == OK) {
    key = kIgnoredKey;
  }
  nodelay(stdscr, FALSE);
  return key;
}

std::unique_ptr<PrinterPort> TerminalHost::OpenPrinter() { return PrinterTarget::FromEnvironment(); }

Status TerminalHost::Exec(const std::string& dosProgramPath) {
  std::string hostPath;
  Status s = files_.Resolve(dosProgramPath, &hostPath);
  if (!s.ok()) return s;
  struct stat st;
  if (stat(hostPath.c_str(), &st) != 0)
    return Status::NotFound("cannot start " + dosProgramPath + ": " + hostPath + " is not there");
  if (!S_ISREG(st.st_mode) || access(hostPath.c_str(), X_OK) != 0)
    return Status::NotFound("cannot start " + dosProgramPath + ": " + hostPath + " is not a program that can be run");

  // Keys typed while this program printed or handed over are not the next program's.
  DiscardTypedKeys();
  SuspendTerminal();
  std::string argv0 = hostPath;
  char* argv[] = {argv0.data(), nullptr};
  execv(hostPath.c_str(), argv);  // same environment and current directory
  const int error = errno;
  ResumeTerminal();
  cursorShown_ = -1;
  Resized();
  return Status::IoError("cannot start " + dosProgramPath + " (" + hostPath + "): " + std::strerror(error));
}

CalendarDate TerminalHost::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace vrd
