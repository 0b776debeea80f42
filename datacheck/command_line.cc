/*
 * Turns vrd-check's arguments into CheckOptions, or into an exit status when there is nothing to
 * run. Help is tried first, then the arguments are walked left to right, and the first one that
 * yields a status ends the walk. What can only be judged over the whole line, the clash of
 * --repair and --install, is looked at last. The program's facts are shared by the help and the
 * messages about single arguments, so both speak of the same program.
 */
#include "datacheck/command_line.h"

#include "common/command_line.h"
#include "common/option_value.h"

namespace vrd::check {

namespace {

const ProgramFacts& Facts() {
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const ProgramFacts facts{
      .name = "vrd-check",
      .arguments = "[--data DIR] [--json] [--repair OUT | --install REPAIRED]",
      .description =
          "Checks every data file of the pharmacy suite and every path the programs take through them (the "
          "drug index and name chains, the R/X buckets and their chains, the patient index, the direction "
          "continuations, the label layout, SETTINGS.DAT), reading only, and reports each problem with its "
          "file, record and field and what the programs do about it. Without --data it reads SETTINGS.DAT in "
          "the current directory and reaches the data directory it names through the drive folders, as the "
          "programs do. With --install it puts a repaired or restored set in place of the data set, all or "
          "nothing. Exit status: 0 nothing wrong, 1 problems found, 2 the check could not be made.",
      .settings = {kDriveFolders},
      .manual = "vrd-check(1)",
  };
  return facts;
}

constexpr const char* kOptions =
    "\nChecking:\n"
    "  --data DIR    the data files in the host folder DIR (and its SETTINGS.DAT, if any)\n"
    "  --json        one JSON object a line instead of the report\n"
    "  --repair OUT  also write a repaired copy of the data files into OUT, a folder that does\n"
    "                not exist yet or is empty; the checked files are never changed\n"
    "\nPutting a set in place:\n"
    "  --install REPAIRED  check the set in the folder REPAIRED (a repaired copy, a backup) and\n"
    "                put it in place of the data set, all or nothing; refused while any program\n"
    "                of the suite has the set open; the old set is kept in DIR.old-YYYYMMDD-HHMMSS\n"
    "                beside the data folder DIR\n";

}  // namespace

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, CheckOptions* options, std::ostream& out,
                                    std::ostream& err) {
  // Comes before the loop, so an answered request for help leaves *options untouched.
  if (std::optional<int> answered = AnswerToolHelp(Facts(), kOptions, args, out)) return answered;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::optional<int> end;
    if (a == "--json") {
      options->json = true;
    } else if (a == "--data") {
      // The index is passed by address so that the value can be stepped over; otherwise the loop
      // would take DIR for an argument of its own and refuse it.
      end = TakeOptionValue(Facts(), args, &i, "a folder", &options->dataFolder, err);
    } else if (a == "--repair") {
      end = TakeOptionValue(Facts(), args, &i, "a folder", &options->repairInto, err);
    } else if (a == "--install") {
      end = TakeOptionValue(Facts(), args, &i, "a folder", &options->installFrom, err);
    } else {
      end = RefuseArgument(Facts(), a, err);
    }
    // An option stored before the refused one stays in *options, so the caller must use the
    // options only when no status comes back.
    if (end) return end;
  }
  // Tested after the loop because the two options may come in either order. An option counts as
  // given when its folder is not empty.
  if (!options->repairInto.empty() && !options->installFrom.empty()) {
    err << "vrd-check: --repair and --install are one at a time: repair into a folder, read what was mended, "
           "then install it; see 'vrd-check --help'\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace vrd::check
