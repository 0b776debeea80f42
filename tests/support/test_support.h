// Helpers for tests that run the suite's programs on the scripted host.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/parameter_record.h"
#include "host/scripted_host.h"

namespace vrd::testing {

// Parameters with four distinct colour schemes, so that tests can tell them apart on the grid:
// title 11 on 1, normal 14 on 1, input 15 on 4, error 12 on 0; directories C:\VRD\DAT\ and
// C:\VRD\.
ParameterRecord TestParameters();

// SETTINGS.DAT's record 1 with every field placed by hand at its offset (see the definition).
Bytes HandMadeParameterRecord();
inline constexpr int kTitleFg = 11, kTitleBg = 1, kNormalFg = 14, kNormalBg = 1, kInputFg = 15, kInputBg = 4,
                     kErrorFg = 12, kErrorBg = 0;

// A host's reason longer than two rows, the kind a data folder on a network share gives: its
// words break at blanks, and its end is what a cut at two rows would lose.
inline constexpr const char* kLongHostReason =
    "the share //pharmacy-server/vrd-data/main-street-branch/counter-terminal-2 stopped answering while the "
    "file was being opened; the server said: connection timed out after 30 seconds";

// Writes SETTINGS.DAT (record 1) into the host's current directory.
void InstallParameters(ScriptedHost& host, const ParameterRecord& parameters);

// Row text with trailing blanks removed, of the host's screen or of one kept by a run.
std::string Row(const Screen& screen, int row);
std::string Row(ScriptedHost& host, int row);

// True when every cell of (row, column .. column+length-1) has these colours.
bool ColorsAre(const Screen& screen, int row, int column, int length, int fg, int bg);
bool ColorsAre(ScriptedHost& host, int row, int column, int length, int fg, int bg);

// Expects the cursor at (row, column).
void ExpectCursor(const Screen& screen, int row, int column);
void ExpectCursor(ScriptedHost& host, int row, int column);

// Every file under a host folder, by its path from there, with its bytes: what a run wrote
// anywhere, compared before and after.
std::map<std::string, std::string> FilesUnder(const std::string& folder);

// Bytes of a string as a printable escape form, for failure messages.
std::string Escaped(const std::string& bytes);

// The ended lines of a text, without their line feeds (an unended last line is left out).
std::vector<std::string> LinesOf(const std::string& text);

}  // namespace vrd::testing
