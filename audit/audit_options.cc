/*
 * Turns the command line into AuditOptions in one pass from left to right, after the shared help
 * has had its chance to answer. Each value is checked or converted as it is met, and the rules
 * that concern several options together are checked after the loop, so the order of options on the
 * line does not matter. A refusal made here writes one line to err and gives status 2; *options
 * may by then be partly filled.
 */
#include "audit/audit_options.h"

#include <algorithm>
#include <cctype>

#include "common/command_line.h"

namespace vrd::audit {

namespace {

const ProgramFacts& Facts() {
  static const ProgramFacts facts{
      .name = "vrd-audit",
      .arguments = "[--data DIR] [FILTER...] [--json | --verify]",
      .description =
          "Reads the audit journal of the pharmacy suite (AUDIT.LOG in the data directory: who counted or "
          "received which stock, looked at or reprinted which prescription, printed which usage log and "
          "changed which parameter, and when) and prints its events as a table, newest last, or checks it. "
          "Without --data it reads SETTINGS.DAT in the current directory and reaches the data directory it "
          "names through the drive folders, as the programs do. Exit status: 0 done (with --verify: "
          "nothing wrong), 1 --verify found a problem, 2 the journal could not be read.",
      .settings = {kDriveFolders},
      .manual = "vrd-audit(1)",
  };
  return facts;
}

constexpr const char* kOptions =
    "\nReading:\n"
    "  --data DIR      the journal and data files in the host folder DIR\n"
    "  --json          the journal's lines as they are, one JSON object a line\n"
    "  --verify        check the hash chain and DRUGS.DAT against the last save of each drug\n"
    "\nFilters (the events shown are those that pass every one given):\n"
    "  --since DATE    events of DATE (YYYY-MM-DD or MM-DD-YYYY) and after\n"
    "  --until DATE    events of DATE and before\n"
    "  --user NAME     events of the login NAME\n"
    "  --drug N|NAME   events about drug record N, or drugs whose name starts with NAME\n"
    "  --rx N          events about the prescription R/X N\n"
    "  --kind KIND     events of a kind: stock.save, rx.view, rx.label, log.print,\n"
    "                  settings.save, data.replace, write.failed (or its first part: stock)\n";

// At most nine digits, so the value stays at or below 999999999 and std::stoll cannot throw; a
// sign, a blank or an empty text is refused too.
bool WholeNumber(const std::string& s) {
  return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::optional<int> ParseAuditCommandLine(const std::vector<std::string>& args, AuditOptions* options,
                                         std::ostream& out, std::ostream& err) {
  if (std::optional<int> answered = AnswerToolHelp(Facts(), kOptions, args, out)) return answered;
  auto refuse = [&](const std::string& why) {
    err << "vrd-audit: " << why << "; see 'vrd-audit --help'\n";
    return std::optional<int>(2);
  };
  // The options with a value seen so far, --data included: it finds repeats and, after the loop,
  // tells whether a filter was given. --json and --verify are not entered, so repeating them does
  // no harm.
  std::vector<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      options->json = true;
      continue;
    }
    if (a == "--verify") {
      options->verify = true;
      continue;
    }
    static const std::vector<std::string> kWithValue = {"--data", "--since", "--until", "--user",
                                                        "--drug", "--rx",    "--kind"};
    if (std::find(kWithValue.begin(), kWithValue.end(), a) == kWithValue.end()) return RefuseArgument(Facts(), a, err);
    // An empty value is refused because an empty string in AuditOptions and EventFilter means that
    // the option was not given.
    if (i + 1 >= args.size() || args[i + 1].empty()) return refuse(a + " needs a value");
    if (std::find(given.begin(), given.end(), a) != given.end()) return refuse(a + " is given twice");
    given.push_back(a);
    // The step over the value keeps the loop from reading it as an option: --user --json asks for
    // the login name --json.
    const std::string& v = args[++i];
    EventFilter& f = options->filter;
    if (a == "--data") options->dataFolder = v;
    if (a == "--user") f.user = v;
    if (a == "--drug") f.drug = v;
    if (a == "--kind") f.kind = v;
    if (a == "--rx") {
      if (!WholeNumber(v)) return refuse("--rx needs an R/X number");
      f.rx = std::stoll(v);
    }
    if (a == "--since" || a == "--until") {
      const std::optional<std::string> day = FilterDate(v);
      if (!day) return refuse(a + " needs a date as YYYY-MM-DD or MM-DD-YYYY, not '" + v + "'");
      (a == "--since" ? f.since : f.until) = *day;
    }
  }
  if (options->json && options->verify) return refuse("--json and --verify do not go together");
  // --data is no filter, so it is allowed for: --data DIR alone gives 1 > 1, false, while --data
  // DIR --rx 5 gives 2 > 1, true.
  const bool filtered = given.size() > (options->dataFolder.empty() ? 0u : 1u);
  if (options->verify && filtered) return refuse("--verify checks the whole journal and takes no filter");
  return std::nullopt;
}

}  // namespace vrd::audit
