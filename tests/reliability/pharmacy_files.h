// The data files of a small pharmacy as bytes, for tests that damage one file and run every
// program over the set: SETTINGS.DAT (the test parameters, data in C:\VRD\DAT\), DRUGS.DAT with
// AMOXICILLIN at record 28, and the prescription side around R/X 12345 (a voided fill before the
// valid one in its chain, JANE DOE, JOHN SMITH, two abbreviations, a five-line label).
#pragma once

#include <map>
#include <string>

#include "host/scripted_host.h"

namespace vrd::testing {

using FileSet = std::map<std::string, std::string>;  // file name -> bytes

FileSet PharmacyFiles();

// SETTINGS.DAT goes in the current directory, the rest in C:\VRD\DAT\.
void Install(ScriptedHost& host, const FileSet& files);
std::string DataPathOf(const std::string& name);  // "C:\VRD\DAT\" + name; SETTINGS.DAT bare

// Each file as the host holds it now.
FileSet Snapshot(ScriptedHost& host, const FileSet& like);

}  // namespace vrd::testing
