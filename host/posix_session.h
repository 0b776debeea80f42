// The clock, the user, the terminal, the machine, the environment and the system log as the
// real host gives them to the programs (POSIX calls, no terminal needed), in one place so that
// the terminal host and the tools without a screen tell them alike.
#pragma once

#include <string>

#include "host/host.h"

namespace vrd {

// The local time now (localtime_r) with its offset from UTC (tm_gmtoff).
LocalTime PosixNow();
// The real user's login name (from the user database by the real user id, so that su or sudo
// is not hidden; the number when the user has no name), the terminal on standard input, output
// or error, the machine's name, the process number.
SessionFacts PosixSession();
// getenv, "" for a variable not set.
std::string PosixEnvironment(const std::string& name);
// syslog(3): the line at LOG_INFO, facility LOG_AUTH, tagged "vrd" with the process number
// (the facility a pharmacy forwards for who-did-what, and keeps apart from other logs).
void PosixSystemLog(const std::string& line);

}  // namespace vrd
