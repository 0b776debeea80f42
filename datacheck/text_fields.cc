#include "datacheck/text_fields.h"

#include <string_view>

namespace vrd::check {

namespace {

bool FieldHasUnwritten(const uint8_t* bytes, const TextSpan& f) {
  unsigned any = 0;
  for (size_t i = 0; i < f.width; ++i) any |= unsigned(IsUnwrittenTextByte(bytes[f.at + i]));
  return any != 0;
}

bool AllOf(std::string_view text, char c) { return text.find_first_not_of(c) == std::string_view::npos; }

std::string Plural(size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

}  // namespace

bool HasUnwrittenText(const uint8_t* record, std::span<const TextSpan> fields) {
  for (const TextSpan& f : fields)
    if (FieldHasUnwritten(record, f)) return true;
  return false;
}

void ReportUnwrittenText(Report& report, const TextUse& use, int64_t record, const uint8_t* bytes,
                         std::span<const TextSpan> fields, const std::string& hidden) {
  std::string names, what;
  bool onlyZero = true, onlyErased = true;
  for (const TextSpan& f : fields) {
    if (!FieldHasUnwritten(bytes, f)) continue;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + f.at, f.width);
    for (unsigned char c : text) {
      if (!IsUnwrittenTextByte(c)) continue;
      onlyZero = onlyZero && c == 0;
      onlyErased = onlyErased && c == 0xff;
    }
    names += (names.empty() ? "" : ", ") + std::string(f.name);
    what += what.empty() ? "" : "; ";
    if (AllOf(text, '\0'))
      what += std::string(f.name) + " is " + Plural(f.width, "zero byte");
    else if (AllOf(text, '\xff'))
      what += std::string(f.name) + " is " + Plural(f.width, "byte") + " 255";
    else
      what += std::string(f.name) + " holds \"" + Shown(text) + "\"";
  }
  if (names.empty()) return;
  const char* kind = onlyZero ? "text-zeroed" : onlyErased ? "text-erased" : "text-control";
  std::string effect = hidden;
  if (effect.empty())
    effect = std::string(use.shown) +
             (onlyZero     ? " as blanks: what the fields held is lost"
              : onlyErased ? " as blanks (character 255): what the fields held is lost"
                           : ", each such byte as a code-page symbol on the screen and as a blank on paper");
  report.Add({use.file, record, names, kind,
              what + (onlyZero || onlyErased ? "" : " (bytes the suite never writes in text)"), effect});
}

}  // namespace vrd::check
