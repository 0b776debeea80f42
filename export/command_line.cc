/*
 * Turns vrd-export's arguments into ExportOptions, or into the exit status to end with. The
 * program facts and the option text feed the shared help and refusal helpers, and the parse loop
 * then fills the options and stops at the first argument that is refused. An option left empty
 * counts as not given, and at least one output must be named.
 */
#include "export/command_line.h"

#include "common/command_line.h"
#include "common/option_value.h"

namespace vrd::exporting {

namespace {

// Built once, on the first call, and handed out by reference after that.
const ProgramFacts& Facts() {
  static const ProgramFacts facts{
      .name = "vrd-export",
      .arguments = "(--sqlite OUT.db | --csv DIR)... [--data DIR] [--force]",
      .description =
          "Writes the pharmacy suite's data set out for the tools people already use: an SQLite database "
          "with a table for each kind of record (drugs, prescriptions with every fill, patients, doctors, "
          "direction abbreviations, the label layout, the parameters), foreign keys, indexes and the views "
          "stock_value, stock_value_total, usage_by_month and usage_log; or one CSV file a table. Text is "
          "UTF-8, dates ISO 8601, money and unit costs exact decimals. The data files are only read, under "
          "the locks of a reading program. Without --data it reads SETTINGS.DAT in the current directory and "
          "reaches the data directory it names through the drive folders, as the programs do. Damaged records "
          "are exported as they stand and listed on standard error. Exit status: 0 written, 1 written with "
          "damaged records listed, 2 nothing could be written.",
      .settings = {kDriveFolders},
      .manual = "vrd-export(1)",
  };
  return facts;
}

constexpr const char* kOptions =
    "\nExporting:\n"
    "  --sqlite OUT.db  write the SQLite database OUT.db\n"
    "  --csv DIR        write one CSV file a table into the folder DIR\n"
    "  --data DIR       the data files in the host folder DIR (and its SETTINGS.DAT, if any)\n"
    "  --force          replace an existing OUT.db or DIR (a DIR that holds only CSV files)\n";

}  // namespace

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, ExportOptions* options, std::ostream& out,
                                    std::ostream& err) {
  // Help and version come before the loop, so the options stay untouched when one of them is
  // answered.
  if (std::optional<int> answered = AnswerToolHelp(Facts(), kOptions, args, out)) return answered;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::optional<int> end;
    if (a == "--force") {
      options->force = true;
    } else if (a == "--data") {
      // The index goes in by pointer so that the helper can step over the value it takes.
      end = TakeOptionValue(Facts(), args, &i, "a folder", &options->dataFolder, err);
    } else if (a == "--sqlite") {
      end = TakeOptionValue(Facts(), args, &i, "a file name", &options->sqliteOut, err);
    } else if (a == "--csv") {
      end = TakeOptionValue(Facts(), args, &i, "a folder", &options->csvOut, err);
    } else {
      end = RefuseArgument(Facts(), a, err);
    }
    // A status from one of the branches ends the parse; the options may then be half filled and
    // are not to be used.
    if (end) return end;
  }
  // Both outputs may be given together, but --force or --data alone ends here with 2.
  if (options->sqliteOut.empty() && options->csvOut.empty()) {
    err << "vrd-export: say where to write: --sqlite OUT.db or --csv DIR; see 'vrd-export --help'\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace vrd::exporting
