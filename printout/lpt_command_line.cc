/*
 * Turns the arguments after the program name into a checked LptCommand, or into a message about
 * the first thing found wrong. The subcommand is read first because it decides whether --dpi is
 * accepted; one pass then takes the options and the input file in any order, and the checks that
 * need several options together come last. Sheet sizes are held in inches until Setup turns them
 * into the printer's steps.
 */
#include "printout/lpt_command_line.h"

#include <strings.h>

#include <cmath>
#include <cstdlib>

namespace vrd::lpt {

// The limits and defaults told here are written out by hand, so a change to the parser or to
// LptCommand's defaults has to be made here too.
const char* const kLptUsage =
    "Usage: vrd-lpt text [-o OUT] [--page SIZE] [--lines-per-page N] [FILE]\n"
    "       vrd-lpt pdf [-o OUT] [--page SIZE] [--lines-per-page N] [FILE]\n"
    "       vrd-lpt png -o PREFIX [--page SIZE] [--lines-per-page N] [--dpi N] [FILE]\n"
    "       vrd-lpt --help | --version\n"
    "Reads a printer stream of the VRD suite (LPT1.PRN, or standard input when FILE is absent\n"
    "or -) and shows what the printer would put on paper:\n"
    "  text   the printed lines as UTF-8 text, a form feed between pages\n"
    "  pdf    the pages drawn as on paper (to standard output unless -o OUT is given)\n"
    "  png    one picture a page: PREFIX-1.png, PREFIX-2.png, ...\n"
    "Options:\n"
    "  -o OUT                 the file to write (png: the start of each file's name)\n"
    "  --page SIZE            Letter (the default), A4, or WIDTHxHEIGHT in in or mm\n"
    "                         (3.5x1.5in, 100x50mm)\n"
    "  --lines-per-page N     a page ends after N lines of 1/6 inch (default: its height)\n"
    "  --dpi N                png: dots an inch (default 150)\n"
    "  --help                 this text\n"
    "  --version              the version of the suite\n"
    "Characters are 10 an inch, 17.1 in condensed print; lines are 6 an inch. Controls the\n"
    "reader does not know are skipped and counted in one warning.\n"
    "Exit status: 0 written, 1 the input could not be read or the output not written,\n"
    "2 a wrong command line.\n"
    "The manual: vrd-lpt(1); the whole suite: vrd(7).\n";

namespace {

constexpr double kMaxInches = 200;  // a long roll of labels, and no more
constexpr double kMmPerInch = 25.4;

// The character check comes first because strtod alone would also take signs, exponents, leading
// blanks and "inf".
bool PositiveNumber(const std::string& text, double* value) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  // A second dot passes the character check but stops strtod early, so "1.2.3" is refused by the
  // end test. "0" fails the test above zero, and digits too many for a double come back as
  // infinity.
  return end && *end == '\0' && *value > 0 && std::isfinite(*value);
}

// At most six digits reach atoi, so it cannot overflow; leading zeros count, so "0000150" is
// refused. The value is stored before the range is tested, so it means something only when the
// result is true.
bool WholeNumber(const std::string& text, int low, int high, int* value) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  *value = std::atoi(text.c_str());
  return *value >= low && *value <= high;
}

bool EndsWithNoCase(const std::string& text, const char* tail, std::string* head) {
  const size_t n = std::char_traits<char>::length(tail);
  // A text that is nothing but the tail does not match, so head is never empty on success.
  if (text.size() <= n || strcasecmp(text.c_str() + text.size() - n, tail) != 0) return false;
  *head = text.substr(0, text.size() - n);
  return true;
}

}  // namespace

// Steps are rounded down so that the page does not reach past the sheet. The 1e-6 keeps a product
// that should be whole, but comes out a hair below it in floating point, from losing a step.
PageSetup LptCommand::Setup() const {
  PageSetup s;
  s.width = int(std::floor(sheet.width * kAcrossStepsPerInch + 1e-6));
  s.height = int(std::floor(sheet.height * kDownStepsPerInch + 1e-6));
  s.linesPerPage = linesPerPage;
  return s;
}

bool ParseSheetSize(const std::string& text, SheetSize* size) {
  if (strcasecmp(text.c_str(), "letter") == 0) {
    *size = SheetSize{8.5, 11};
    return true;
  }
  if (strcasecmp(text.c_str(), "a4") == 0) {
    *size = SheetSize{210 / kMmPerInch, 297 / kMmPerInch};
    return true;
  }
  std::string dims;
  double perInch = 1;
  if (EndsWithNoCase(text, "mm", &dims)) {
    perInch = kMmPerInch;
  } else if (!EndsWithNoCase(text, "in", &dims)) {
    return false;
  }
  // The first x divides the two numbers. Another one stays in the height and fails the digit
  // check, so "3x4x5in" is refused.
  const size_t x = dims.find_first_of("xX");
  double w = 0, h = 0;
  if (x == std::string::npos || !PositiveNumber(dims.substr(0, x), &w) || !PositiveNumber(dims.substr(x + 1), &h))
    return false;
  // One unit holds for both sides: "100x50mm" becomes about 3.94 by 1.97 inches.
  w /= perInch;
  h /= perInch;
  // Less than one character across or one line down is not a sheet that can be printed on.
  if (w < 0.1 || h < 1.0 / 6 || w > kMaxInches || h > kMaxInches) return false;
  *size = SheetSize{w, h};
  return true;
}

// The command is reset to its defaults first, so options left out keep them. After a false return
// it may be partly filled and only the message counts.
bool ParseLptCommandLine(const std::vector<std::string>& args, LptCommand* command, std::string* error) {
  *command = LptCommand{};
  if (args.empty()) {
    *error = "no subcommand: text, pdf or png";
    return false;
  }
  // Help is looked for before anything else is judged, so it works beside an unknown subcommand or
  // a bad option, and even where a value would stand, as in "-o --help". After "--" it is an
  // ordinary argument.
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a == "--help" || a == "-h") {
      command->help = true;
      return true;
    }
  }
  // The subcommand has to come first; an option in its place is reported as an unknown subcommand.
  const std::string& sub = args[0];
  if (sub == "text")
    command->kind = OutputKind::kText;
  else if (sub == "pdf")
    command->kind = OutputKind::kPdf;
  else if (sub == "png")
    command->kind = OutputKind::kPng;
  else {
    *error = "unknown subcommand '" + sub + "': text, pdf or png";
    return false;
  }
  bool haveInput = false, optionsEnded = false;
  for (size_t i = 1; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    bool inlineValue = false;
    if (!optionsEnded && a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
      // Only the first '=' divides: "--output=a=b" gives the value "a=b".
      value = a.substr(a.find('=') + 1);
      a = a.substr(0, a.find('='));
      inlineValue = true;
    } else if (!optionsEnded && a.size() > 2 && a.rfind("-o", 0) == 0) {
      // "-oOUT" carries its value with it, and all that follows the two characters belongs to the
      // name, an '=' included. A bare "-o" is too short for this branch and takes the next
      // argument.
      value = a.substr(2);
      a = "-o";
      inlineValue = true;
    }
    // Moves i past the value so that the loop does not read it again as an input file. The next
    // argument is taken whatever it looks like: "-o --page" names a file "--page".
    auto takeValue = [&]() -> bool {
      if (inlineValue) return true;
      if (i + 1 >= args.size()) {
        *error = "option " + a + " needs a value";
        return false;
      }
      value = args[++i];
      return true;
    };
    // A lone "-" is an input name and not an option, and after "--" so is an argument with a
    // leading dash.
    if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
      // A flag, not a test for an empty name, because an empty argument also counts as the one
      // input.
      if (haveInput) {
        *error = "more than one input file: '" + command->input + "' and '" + a + "'";
        return false;
      }
      command->input = a;
      haveInput = true;
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "-o" || a == "--output") {
      if (!takeValue()) return false;
      if (value.empty()) {
        *error = "option -o needs a file name";
        return false;
      }
      command->output = value;
    } else if (a == "--page") {
      if (!takeValue()) return false;
      if (!ParseSheetSize(value, &command->sheet)) {
        *error = "page size '" + value + "' is not Letter, A4 or WIDTHxHEIGHT in in or mm (3.5x1.5in)";
        return false;
      }
    } else if (a == "--lines-per-page") {
      if (!takeValue()) return false;
      if (!WholeNumber(value, 1, 10000, &command->linesPerPage)) {
        *error = "lines per page '" + value + "' is not a whole number from 1 to 10000";
        return false;
      }
    } else if (a == "--dpi" && command->kind == OutputKind::kPng) {
      // With text or pdf this branch is passed over and --dpi ends as an unknown option.
      if (!takeValue()) return false;
      if (!WholeNumber(value, 10, 2400, &command->dpi)) {
        *error = "dpi '" + value + "' is not a whole number from 10 to 2400";
        return false;
      }
    } else {
      *error = "unknown option '" + args[i] + "' for " + sub;
      return false;
    }
  }
  // These checks wait for the end of the loop because --page and --dpi may come in either order
  // and only their product matters: 200 inches pass at 150 dpi with 30000 dots, but not at 300
  // with 60000.
  if (command->kind == OutputKind::kPng) {
    if (command->output.empty() || command->output == "-") {
      *error = "png needs -o PREFIX: the pictures are written to PREFIX-1.png, PREFIX-2.png, ...";
      return false;
    }
    // A picture of more than 32767 dots a side cannot be made.
    if (command->sheet.width * command->dpi > 32767 || command->sheet.height * command->dpi > 32767) {
      *error = "the page at " + std::to_string(command->dpi) + " dpi is more than 32767 dots a side";
      return false;
    }
  }
  return true;
}

}  // namespace vrd::lpt
