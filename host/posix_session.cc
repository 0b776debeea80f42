/*
 * Asks the C library afresh on each call; only the opening of the system log is remembered. A name
 * that cannot be found comes back as an empty string, or as the number for the user, not as an
 * error.
 */
#include "host/posix_session.h"

#include <pwd.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <vector>

namespace vrd {

LocalTime PosixNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  LocalTime t;
  // tm counts years from 1900 and months from 0: 126 and 0 become 2026 and 1.
  t.date = CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  // Seconds east of UTC: 19800 gives 330, and west is negative.
  t.utcOffsetMinutes = int(local.tm_gmtoff / 60);
  return t;
}

namespace {

std::string RealUserName() {
  const uid_t uid = getuid();
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user with no entry also returns 0, but leaves found null.
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
    return found->pw_name;
  return std::to_string(uid);
}

std::string TerminalName() {
  for (int fd : {0, 1, 2}) {
    char name[256];
    if (ttyname_r(fd, name, sizeof name) == 0) return name;
  }
  return "";
}

std::string MachineName() {
  char name[256] = {};
  // The byte held back stays zero, so a name cut short still ends.
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

}  // namespace

SessionFacts PosixSession() { return SessionFacts{RealUserName(), TerminalName(), MachineName(), long(getpid())}; }

std::string PosixEnvironment(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}

void PosixSystemLog(const std::string& line) {
  // Opened at the first line, with the process number on each; the descriptor is the C
  // library's own and is closed on exec.
  static const bool opened = [] {
    openlog("vrd", LOG_PID, LOG_AUTH);
    return true;
  }();
  (void)opened;
  // Passed as an argument, so a % in the line is logged as it stands.
  syslog(LOG_INFO, "%s", line.c_str());
}

}  // namespace vrd
