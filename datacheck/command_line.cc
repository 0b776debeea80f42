#include "datacheck/command_line.h"

namespace vrd::check {

bool ParseCommandLine(const std::vector<std::string>& args, CheckOptions* options, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *error = a + " needs a folder";
        return false;
      }
      if (!into->empty()) {
        *error = a + " is given twice";
        return false;
      }
      *into = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      options->help = true;
    } else if (a == "--json") {
      options->json = true;
    } else if (a == "--data") {
      if (!value(&options->dataFolder)) return false;
    } else if (a == "--repair") {
      if (!value(&options->repairInto)) return false;
    } else {
      *error = "unknown argument: " + a;
      return false;
    }
  }
  return true;
}

const char* UsageText() {
  return "usage: vrd-check [--data DIR] [--json] [--repair OUT]\n"
         "\n"
         "Checks every data file of the pharmacy suite and every path the programs take through\n"
         "them (the drug index and name chains, the R/X buckets and their chains, the patient\n"
         "index, the direction continuations, the label layout, SETTINGS.DAT), reading only.\n"
         "\n"
         "  (no argument)  SETTINGS.DAT in the current directory; the data directory it names is\n"
         "                 reached through VRD_DRIVE_A to VRD_DRIVE_Z, as the programs do\n"
         "  --data DIR     check the data files in the host folder DIR (and its SETTINGS.DAT, if any)\n"
         "  --json         one JSON object a line instead of the report\n"
         "  --repair OUT   also write a repaired copy of the data files into OUT, a folder that does\n"
         "                 not exist yet or is empty; the original files are never changed\n"
         "  --help         this text\n"
         "\n"
         "Exit status: 0 nothing wrong, 1 problems found, 2 the check could not be made.\n";
}

}  // namespace vrd::check
