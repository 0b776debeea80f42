#include "common/sig_text.h"

#include <algorithm>

#include "common/text.h"

namespace vrd {

namespace {

// The expansion of the first entry whose counted abbreviation characters equal term; lengths
// outside a field are held to the field.
const SigDescRecord* FindTerm(const SigTable& table, const std::string& term) {
  for (const SigDescRecord& entry : table) {
    const size_t n = size_t(std::clamp<int>(entry.AbbreviationLength, 0, int(entry.Abbreviation.size())));
    if (entry.Abbreviation.compare(0, n, term) == 0) return &entry;
  }
  return nullptr;
}

std::string ExpansionOf(const SigDescRecord& entry) {
  return entry.Expansion.substr(0, size_t(std::clamp<int>(entry.ExpansionLength, 0, int(entry.Expansion.size()))));
}

}  // namespace

std::string ExpandSig(std::string_view directions, const SigTable& table) {
  std::string s(directions);
  std::string expanded;
  size_t start = 0, count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != ',') {
      ++count;
      continue;
    }
    const std::string asTyped = s.substr(start, count);
    const bool doubledComma = i + 1 < s.size() && s[i + 1] == ',';
    if (doubledComma) s[i + 1] = ' ';
    const SigDescRecord* entry = FindTerm(table, UpperCase(asTyped));
    expanded += entry ? ExpansionOf(*entry) : asTyped;
    expanded += doubledComma ? ',' : ' ';
    start = i + 1;
    count = 0;
  }
  return expanded;
}

std::vector<std::string> WrapSig(std::string_view expanded, int width, int lineCount) {
  std::vector<std::string> lines(size_t(std::max(lineCount, 0)));
  if (width < 1) return lines;
  auto piece = [&](size_t position, size_t n) {
    return position < expanded.size() ? std::string(expanded.substr(position, n)) : std::string();
  };
  size_t position = 0;
  size_t window = size_t(width) + 1;
  for (std::string& line : lines) {
    for (;;) {
      const std::string p = piece(position, window);
      // A piece of nothing but blanks moves on like any other piece ending in a blank: held in
      // place it would repeat on every later line and the rest of the directions would never
      // reach the label.
      if (p.size() == window && p.back() == ' ') {
        line = p;
        position += window;
        window = size_t(width);
        break;
      }
      if (--window == 0) {
        window = size_t(width);
        line = piece(position, window);
        position += window;
        break;
      }
    }
  }
  return lines;
}

int SigLineCountOf(const LabelLayout& layout) { return std::clamp<int>(layout.SigLineCount, 0, kMostSigLines); }

}  // namespace vrd
