/*
 * Turns key scripts into keys, and keys back into words for messages, through one shared table, so
 * a name added there works in both directions.
 */
#include "host/keys.h"

#include <map>
#include <stdexcept>

namespace vrd {

namespace {
const std::map<std::string, Key>& NamedKeys() {
  static const std::map<std::string, Key> names = {
      {"Up", keys::Up},      {"Down", keys::Down},   {"Left", keys::Left},    {"Right", keys::Right},
      {"Home", keys::Home},  {"End", keys::End},     {"Ins", keys::Insert},   {"Del", keys::Delete},
      {"Esc", keys::Esc},    {"Enter", keys::Enter}, {"Bs", keys::Backspace}, {"CtrlA", keys::CtrlA},
      {"F1", Key{true, 59}},
  };
  return names;
}
}  // namespace

std::vector<Key> ParseKeyScript(const std::string& script) {
  std::vector<Key> out;
  for (size_t i = 0; i < script.size(); ++i) {
    // A '}' outside braces is an ordinary character, but '{' always opens a name, so a script
    // types that character as {#123}.
    if (script[i] != '{') {
      out.push_back(keys::Char(static_cast<unsigned char>(script[i])));
      continue;
    }
    const size_t close = script.find('}', i);
    if (close == std::string::npos) throw std::invalid_argument("key script: unclosed { in " + script);
    const std::string name = script.substr(i + 1, close - i - 1);
    if (!name.empty() && name[0] == '#') {
      out.push_back(Key{false, std::stoi(name.substr(1))});
    } else {
      auto it = NamedKeys().find(name);
      if (it == NamedKeys().end()) throw std::invalid_argument("key script: unknown key {" + name + "}");
      out.push_back(it->second);
    }
    // Leaves i on the closing brace, which the loop's ++i then steps past: for "{Up}a", i goes
    // from 0 to 3, then 4.
    i = close;
  }
  return out;
}

// Names win over codes, so plain 13 gives "Enter"; otherwise plain 97 gives "'a'" and extended 60
// gives "ext#60".
std::string DescribeKey(Key key) {
  for (const auto& [name, k] : NamedKeys())
    if (k == key) return name;
  if (!key.extended && key.code >= 32 && key.code < 127) return std::string("'") + char(key.code) + "'";
  return (key.extended ? "ext#" : "#") + std::to_string(key.code);
}

}  // namespace vrd
