/*
 * Turns one line of JSON into a JournalEntry. Parse checks the fields common to all lines first,
 * then has Concerns fill in the drugs and the prescription, then adds what stock.save and
 * write.failed need, and last builds the summary from the filled entry, so that order matters. The
 * small readers report a missing or mistyped field by their result instead of throwing. Parsed
 * values live in the parser's state until the next Parse, and what the entry keeps is copied out.
 */
#include "audit/journal_entry.h"

#include <simdjson.h>

#include <charconv>
#include <cstdlib>

#include "common/line_hash.h"

namespace vrd::audit {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

struct EntryParser::State {
  simdjson::dom::parser parser;
  std::string buffer;  // the line with simdjson's padding after it
};

EntryParser::EntryParser() : state_(std::make_unique<State>()) {}
EntryParser::~EntryParser() = default;

namespace {

// Leaves *out as it was when the key is missing or not a string, so callers that ignore the result
// keep their default.
bool Text(const object& o, const char* key, std::string* out) {
  std::string_view v;
  if (o[key].get_string().get(v) != simdjson::SUCCESS) return false;
  out->assign(v);
  return true;
}

// A value such as 2.5, or one beyond int64_t, gives nothing, the same as a missing key.
std::optional<int64_t> Whole(const object& o, const char* key) {
  int64_t v = 0;
  if (o[key].get_int64().get(v) != simdjson::SUCCESS) return std::nullopt;
  return v;
}

bool Flag(const object& o, const char* key) {
  bool v = false;
  return o[key].get_bool().get(v) == simdjson::SUCCESS && v;
}

// A unit cost: a number, or the words of one that is not (a damaged record's).
bool Cost(const element& e, float* out) {
  double d = 0;
  if (e.get_double().get(d) == simdjson::SUCCESS) {
    *out = float(d);
    return true;
  }
  // JSON has no way to write NaN or infinity as a number, so such costs can only come as text,
  // which strtof reads.
  std::string_view text;
  if (e.get_string().get(text) != simdjson::SUCCESS) return false;
  *out = std::strtof(std::string(text).c_str(), nullptr);
  return true;
}

std::optional<StockValues> Values(const object& o, const char* key) {
  object values;
  if (o[key].get_object().get(values) != simdjson::SUCCESS) return std::nullopt;
  StockValues v;
  element cost;
  if (values["on_hand"].get_int64().get(v.onHand) != simdjson::SUCCESS ||
      values["unit_cost"].get(cost) != simdjson::SUCCESS || !Cost(cost, &v.unitCost))
    return std::nullopt;
  return v;
}

std::string ValuesText(const StockValues& v) {
  return std::to_string(v.onHand) + " at " + CostText(v.unitCost);
}

// Parse runs this a second time for write.failed, on the nested object: drug, rx and patient are
// then replaced, even by nothing, name only if the nested object has one, and drugs are appended.
void Concerns(const object& o, JournalEntry* e) {
  e->drug = Whole(o, "drug");
  e->rx = Whole(o, "rx");
  e->patient = Whole(o, "patient");
  Text(o, "name", &e->name);
  array drugs;
  if (o["drugs"].get_array().get(drugs) == simdjson::SUCCESS) {
    for (element d : drugs) {
      object one;
      if (d.get_object().get(one) != simdjson::SUCCESS) continue;
      std::string name;
      Text(one, "name", &name);
      // One push to each list for every object, with 0 or an empty name for what is lacking, keeps
      // drugs and drugNames the same length and in step.
      e->drugs.push_back(Whole(one, "drug").value_or(0));
      e->drugNames.push_back(name);
    }
  }
}

// Gives, for example, "12 IBUPROFEN: count 50; receive 20, 30 at 1.5 -> 70 at 1.5". An action
// without a name or quantity is left out and the rest still shown.
std::string StockSummary(const object& o, const JournalEntry& e) {
  std::string text = std::to_string(e.drug.value_or(0)) + " " + e.name;
  array actions;
  bool first = true;  // the actions of one save: "count 50; receive 20"
  if (o["actions"].get_array().get(actions) == simdjson::SUCCESS) {
    for (element a : actions) {
      object one;
      std::string_view what;
      int64_t quantity = 0;
      if (a.get_object().get(one) != simdjson::SUCCESS || one["action"].get_string().get(what) != simdjson::SUCCESS ||
          one["quantity"].get_int64().get(quantity) != simdjson::SUCCESS)
        continue;
      text += (first ? ": " : "; ") + std::string(what) + " " + std::to_string(quantity);
      first = false;
    }
  }
  if (e.before && e.after) text += ", " + ValuesText(*e.before) + " -> " + ValuesText(*e.after);
  return text;
}

std::string SettingsSummary(const object& o) {
  object before, after;
  if (o["before"].get_object().get(before) != simdjson::SUCCESS ||
      o["after"].get_object().get(after) != simdjson::SUCCESS)
    return "";
  std::string text;
  // Names the settings by the keys of after alone; before only has to be there.
  for (auto field : after) {
    if (!text.empty()) text += ", ";
    text += std::string(field.key);
  }
  return text.empty() ? "nothing changed" : text;
}

std::string Summary(const object& o, const JournalEntry& e) {
  const std::string rxText = "R/X " + std::to_string(e.rx.value_or(0)) + " patient " +
                             std::to_string(e.patient.value_or(0));
  if (e.kind == "stock.save") return StockSummary(o, e);
  if (e.kind == "rx.view") return rxText + " shown";
  if (e.kind == "rx.label") {
    std::string outcome;
    Text(o, "outcome", &outcome);
    return rxText + ": " + std::to_string(Whole(o, "copies").value_or(0)) + " label(s) " + outcome;
  }
  if (e.kind == "log.print") {
    std::string from, to;
    Text(o, "from", &from);
    Text(o, "to", &to);
    const bool wasPrinted = Flag(o, "printed");
    return std::to_string(e.drugs.size()) + " drug(s) " + from + " to " + to + ", " +
           std::to_string(Whole(o, "listed").value_or(0)) + " R/X " + (wasPrinted ? "printed" : "not printed");
  }
  if (e.kind == "settings.save") return SettingsSummary(o);
  if (e.kind == "data.replace") {
    const bool wasErased = Flag(o, "erased");
    return wasErased ? "new, empty data set over the old one" : "new, empty data set";
  }
  if (e.kind == "write.failed") {
    std::string file, reason;
    Text(o, "file", &file);
    Text(o, "reason", &reason);
    return "NOT WRITTEN to " + file + ": " + reason;
  }
  // An unknown kind has no words but is still an entry, as Parse does not refuse it.
  return "";
}

bool IsHash(std::string_view text) {
  if (text.size() != kLineHashDigits) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

std::string CostText(float cost) {
  char buffer[32];
  // to_chars writes no terminating zero, so r.ptr gives the end of the text.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, cost);
  return std::string(buffer, r.ptr);
}

bool EntryParser::Parse(std::string_view line, JournalEntry* entry, std::string* why) {
  std::string& buffer = state_->buffer;
  buffer.assign(line);
  // simdjson may read up to SIMDJSON_PADDING bytes past the end of the text; with the room made
  // here, the false below tells it not to copy the line again.
  buffer.resize(line.size() + simdjson::SIMDJSON_PADDING, '\0');
  element doc;
  if (state_->parser.parse(buffer.data(), line.size(), false).get(doc) != simdjson::SUCCESS) {
    *why = "it is not a JSON object";
    return false;
  }
  object o;
  if (doc.get_object().get(o) != simdjson::SUCCESS) {
    *why = "it is not a JSON object";
    return false;
  }
  *entry = JournalEntry{};
  JournalEntry& e = *entry;
  const std::optional<int64_t> pid = Whole(o, "pid");
  if (!Text(o, "time", &e.time) || !Text(o, "user", &e.user) || !Text(o, "tty", &e.tty) ||
      !Text(o, "host", &e.host) || !Text(o, "program", &e.program) || !pid || !Text(o, "kind", &e.kind)) {
    *why = "it lacks a field every line has";
    return false;
  }
  e.pid = *pid;
  if (!Text(o, "prev", &e.prev) || !IsHash(e.prev)) {
    *why = "it carries no hash of the line before";
    return false;
  }
  Concerns(o, &e);
  if (e.kind == "stock.save") {
    e.before = Values(o, "before");
    e.after = Values(o, "after");
    // JournalVerifier dereferences drug, before and after of a stock save without a test, so it
    // relies on this check.
    if (!e.drug || !e.before || !e.after) {
      *why = "its stock save lacks the drug or its values";
      return false;
    }
  }
  if (e.kind == "write.failed") {
    object concerns;
    if (o["concerns"].get_object().get(concerns) == simdjson::SUCCESS) Concerns(concerns, &e);
    Text(o, "line", &e.failedLine);
  }
  e.summary = Summary(o, e);
  return true;
}

}  // namespace vrd::audit
