// The value of a tool's option that takes one (--data DIR): the argument after it, given once
// and not empty. Tools with options of their own parse them with this, over the shared --help
// and --version of common/command_line.h.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/command_line.h"

namespace vrd {

// args[*at] is the option: its value, args[*at + 1], is put in *into and *at moved onto it.
// `what` names the value for the refusal ("a folder"). Nothing when taken; status 2, once one
// line is written on err, when the value is missing or empty or the option was given before.
inline std::optional<int> TakeOptionValue(const ProgramFacts& facts, const std::vector<std::string>& args,
                                          std::size_t* at, std::string_view what, std::string* into,
                                          std::ostream& err) {
  const std::string& option = args[*at];
  if (*at + 1 >= args.size() || args[*at + 1].empty() || !into->empty()) {
    err << facts.name << ": " << option;
    if (into->empty()) {
      err << " needs " << what;
    } else {
      err << " is given twice";
    }
    err << "; see '" << facts.name << " --help'\n";
    return 2;
  }
  *into = args[++*at];
  return std::nullopt;
}

}  // namespace vrd
