/*
 * Decides whether a journal entry passes the filters given. Matches drops an entry at the first
 * filter it fails and skips those left empty. FilterDate must have prepared since and until,
 * because Matches compares days as text.
 */
#include "audit/event_filter.h"

#include <algorithm>
#include <cctype>

#include "common/date_text.h"

namespace vrd::audit {

namespace {

bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool NameStarts(const std::string& name, const std::string& prefix) {
  return Upper(name).rfind(Upper(prefix), 0) == 0;
}

bool DrugMatches(const JournalEntry& e, const std::string& drug) {
  if (AllDigits(drug)) {
    const int64_t n = std::stoll(drug);
    if (e.drug == n) return true;
    return std::find(e.drugs.begin(), e.drugs.end(), n) != e.drugs.end();
  }
  if (e.drug && NameStarts(e.name, drug)) return true;
  return std::any_of(e.drugNames.begin(), e.drugNames.end(), [&](const std::string& n) { return NameStarts(n, drug); });
}

bool KindMatches(const std::string& kind, const std::string& wanted) {
  // The dot keeps the match to a whole first part: stock takes stock.save, but sto does not.
  return kind == wanted || kind.rfind(wanted + ".", 0) == 0;
}

}  // namespace

bool EventFilter::Matches(const JournalEntry& e) const {
  // With the year first, days sort as text just as they do in time: 2026-09-30 comes before
  // 2026-12-22. No time zone is converted.
  const std::string day = e.time.substr(0, 10);
  if (!since.empty() && day < since) return false;
  if (!until.empty() && day > until) return false;
  if (!user.empty() && e.user != user) return false;
  if (!drug.empty() && !DrugMatches(e, drug)) return false;
  // An entry without a prescription has an empty rx, which equals no number, so it is dropped.
  if (rx && e.rx != rx) return false;
  if (!kind.empty() && !KindMatches(e.kind, kind)) return false;
  return true;
}

std::optional<std::string> FilterDate(const std::string& text) {
  std::string y, m, d;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
  } else if (text.size() == 10 && text[2] == '-' && text[5] == '-') {
    m = text.substr(0, 2), d = text.substr(3, 2), y = text.substr(6, 4);
  } else {
    return std::nullopt;
  }
  // std::stoi would throw on letters and accept a sign.
  if (!AllDigits(y) || !AllDigits(m) || !AllDigits(d)) return std::nullopt;
  const int year = std::stoi(y);
  if (year < 1) return std::nullopt;  // the calendar has no year 0
  return IsoDate(year, std::stoi(m), std::stoi(d));
}

}  // namespace vrd::audit
