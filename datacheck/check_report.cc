/*
 * Gathers the findings and counts of a check by file and writes them as text or as JSON lines.
 * Each call that names a file goes through Entry, which makes the file's entry at first sight, so
 * the order of first naming is the order of both listings. Add counts every finding but keeps a
 * limited number per file; Findings sorts copies of the kept ones, and both writers take their
 * lists from it and their totals from the counters.
 */
#include "datacheck/check_report.h"

#include <algorithm>
#include <cstdio>

namespace vrd::check {

std::string JsonText(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string FindingJson(const Finding& p) {
  return "{\"file\":" + JsonText(p.file) + ",\"record\":" + std::to_string(p.record) +
         ",\"field\":" + JsonText(p.field) + ",\"kind\":" + JsonText(p.kind) + ",\"problem\":" + JsonText(p.what) +
         ",\"effect\":" + JsonText(p.effect) + "}";
}

namespace {

// 1234567 as "1,234,567".
std::string Grouped(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: of 7 digits, before
    // those at index 1 and 4, with 6 and 3 left. The test on i keeps 123 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string Plural(int64_t n, const char* one, const char* many) { return Grouped(n) + " " + (n == 1 ? one : many); }

}  // namespace

Report::FileEntry& Report::Entry(const std::string& file) {
  for (auto& f : files_)
    if (f.name == file) return f;
  // The new entry reads as a file of records that was read, with none counted yet. Growing the
  // vector can move the entries, so a reference returned earlier must not be used after another
  // call of Entry.
  files_.push_back(FileEntry{file, 0, -1, true, 0, {}});
  return files_.back();
}

void Report::AddFile(const std::string& file) { Entry(file); }

void Report::CountRecords(const std::string& file, int64_t records) { Entry(file).records += records; }

void Report::AddUnreadFile(const std::string& file) { Entry(file).read = false; }

void Report::CountBytes(const std::string& file, int64_t bytes) {
  FileEntry& f = Entry(file);
  // The first count lifts the -1 to 0 before adding, so 500 bytes give 500 and not 499. Even a
  // count of 0 bytes turns the file into one listed by bytes.
  f.bytes = std::max<int64_t>(f.bytes, 0) + bytes;
}

void Report::Add(Finding finding) {
  FileEntry& f = Entry(finding.file);
  // The counters come before the move, which empties the finding's kind. They also grow once the
  // list is full, and the difference gives WriteText its "not listed" line.
  ++f.problems;
  ++problems_;
  ++kinds_[finding.kind];
  if (f.listed.size() < kListedPerFile) f.listed.push_back(std::move(finding));
}

int64_t Report::recordsRead() const {
  int64_t n = 0;
  for (const auto& f : files_) n += f.records;
  return n;
}

std::vector<Finding> Report::Findings() const {
  std::vector<Finding> out;
  for (const auto& f : files_) {
    std::vector<Finding> listed = f.listed;
    // Findings about the whole file have record 0 and come first; the stable sort leaves those of
    // one record in the order they were added.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Finding& a, const Finding& b) { return a.record < b.record; });
    out.insert(out.end(), listed.begin(), listed.end());
  }
  return out;
}

void Report::WriteText(std::ostream& out, const std::string& folder) const {
  out << "Data set in " << folder << "\n\n";
  const std::vector<Finding> all = Findings();
  for (const auto& f : files_) {
    out << f.name << ": "
        << (!f.read        ? std::string("not read")
            : f.bytes >= 0 ? Plural(f.bytes, "byte", "bytes") + " read"
                           : Plural(f.records, "record", "records") + " read")
        << ", " << (f.problems == 0 ? std::string("no problem") : Plural(f.problems, "problem", "problems")) << "\n";
    for (const Finding& p : all) {
      if (p.file != f.name) continue;
      out << "  " << (p.record > 0 ? "record " + Grouped(p.record) : std::string("whole file"));
      if (!p.field.empty()) out << ", " << p.field;
      out << ": " << p.what << " - " << p.effect << "\n";
    }
    if (f.problems > int64_t(f.listed.size()))
      out << "  ... and " << Plural(f.problems - int64_t(f.listed.size()), "more problem", "more problems")
          << " not listed\n";
  }
  // A file counted in bytes is among the files read here, though it adds nothing to the records.
  const int64_t filesRead = std::count_if(files_.begin(), files_.end(), [](const FileEntry& f) { return f.read; });
  out << "\nSummary: " << Plural(recordsRead(), "record", "records") << " read in "
      << Plural(filesRead, "file", "files") << "; ";
  if (problems_ == 0) {
    out << "no problem found\n";
    return;
  }
  out << Plural(problems_, "problem", "problems") << ":";
  bool first = true;
  // The map is ordered by its keys, so the kinds come out alphabetically, whatever order they were
  // found in.
  for (const auto& [kind, n] : kinds_) {
    out << (first ? " " : ", ") << kind << " " << Grouped(n);
    first = false;
  }
  out << "\n";
}

void Report::WriteJson(std::ostream& out, const std::string& folder) const {
  for (const Finding& p : Findings()) out << FindingJson(p) << "\n";
  for (const auto& f : files_)
    out << "{\"file\":" << JsonText(f.name) << ",\"records\":" << f.records
        << (f.bytes >= 0 ? ",\"bytes\":" + std::to_string(f.bytes) : std::string()) << (f.read ? "" : ",\"read\":false")
        << ",\"problems\":" << f.problems << ",\"listed\":" << f.listed.size() << "}\n";
  // The summary is the last line, after the findings and one line per file. Its "files" takes in
  // the unread ones too, unlike the count in the text report.
  out << "{\"summary\":{\"folder\":" << JsonText(folder) << ",\"files\":" << files_.size()
      << ",\"records\":" << recordsRead() << ",\"problems\":" << problems_ << ",\"kinds\":{";
  bool first = true;
  for (const auto& [kind, n] : kinds_) {
    out << (first ? "" : ",") << JsonText(kind) << ":" << n;
    first = false;
  }
  out << "}}}\n";
}

}  // namespace vrd::check
