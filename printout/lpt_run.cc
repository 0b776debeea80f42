/*
 * Turns a printer stream into pages and an exit status. Input hands over pieces,
 * PrinterStreamReader calls back with pages, and the PageWriter made for the command writes them.
 * The writer must start before the first page, and it finishes only after the reader has, since
 * finishing can put the output in place.
 */
#include "printout/lpt_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "common/command_line.h"

#include "printout/lpt_command_line.h"
#include "printout/page_writer.h"
#include "printout/printer_stream_reader.h"

namespace vrd::lpt {

namespace {

constexpr int kWritten = 0, kFailed = 1, kWrongCommandLine = 2;
constexpr size_t kPiece = 1 << 16;

int Complain(const std::string& what) {
  std::fprintf(stderr, "vrd-lpt: %s\n", what.c_str());
  return kFailed;
}

// The stream read in pieces: a named file through the host paths, or standard input.
class Input final {
 public:
  Status Open(HostPaths& paths, const std::string& name) {
    if (name.empty() || name == "-") return Status::Ok();
    name_ = name;
    return paths.Open(name, OpenMode::kReadOnly, &file_);
  }
  // got is 0 at the end.
  Status Read(char* buffer, size_t n, size_t* got) {
    // ReadAt takes a position, so offset_ moves on by what was got and the next call continues
    // there.
    if (file_) {
      Status s = file_->ReadAt(offset_, buffer, n, got);
      offset_ += *got;
      return s;
    }
    for (;;) {
      const ssize_t r = read(STDIN_FILENO, buffer, n);
      // A read interrupted by a signal is neither the end nor a failure, so it is tried again.
      if (r < 0 && errno == EINTR) continue;
      *got = r < 0 ? 0 : size_t(r);
      return r < 0 ? Status::IoError(std::strerror(errno)) : Status::Ok();
    }
  }
  std::string name() const { return file_ ? name_ : "standard input"; }

 private:
  std::string name_;
  std::unique_ptr<File> file_;
  uint64_t offset_ = 0;
};

}  // namespace

int RunLpt(const std::vector<std::string>& args, HostPaths& paths) {
  // Looked for before parsing, so "--version" answers even beside arguments the parser would
  // refuse; after "--" it is no longer an option.
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a == "--version") {
      PrintVersion("vrd-lpt", std::cout);
      return std::cout.flush() ? kWritten : kFailed;
    }
  }
  LptCommand command;
  std::string error;
  if (!ParseLptCommandLine(args, &command, &error)) {
    std::fprintf(stderr, "vrd-lpt: %s; see 'vrd-lpt --help'\n", error.c_str());  // one line, as every program's
    return kWrongCommandLine;
  }
  if (command.help) {
    std::fputs(kLptUsage, stdout);
    return std::fflush(stdout) == 0 ? kWritten : kFailed;
  }

  Input in;
  if (Status s = in.Open(paths, command.input); !s.ok()) return Complain(s.WithContext("cannot read " + command.input).message());
  std::unique_ptr<PageWriter> writer = MakePageWriter(paths, command);
  if (!writer->Start()) return Complain(writer->error());

  bool writing = true;
  PrinterStreamReader reader(command.Setup(), [&](const PrintedPage& page) {
    // One piece can complete several pages. After the first failure writing stays false and the
    // remaining pages are dropped, so the writer isn't called again before its error is told.
    if (writing) writing = writer->Page(page);
  });
  std::string piece(kPiece, '\0');
  for (;;) {
    size_t got = 0;
    // Leaving here skips writer->Finish(), so a named PDF is not committed and the old file stays.
    if (Status s = in.Read(piece.data(), piece.size(), &got); !s.ok())
      return Complain(s.WithContext("cannot read " + in.name()).message());
    if (got == 0) break;
    reader.Feed(std::string_view(piece.data(), got));
    if (!writing) break;
  }
  if (!writing) return Complain(writer->error());
  reader.Finish();
  // writing is tested again because a page handed over by reader.Finish() can fail too.
  if (!writing || !writer->Finish()) return Complain(writer->error());
  // Skipped controls don't change the exit status, and the warning goes to stderr because stdout
  // may carry the output.
  if (reader.skipped() > 0)
    std::fprintf(stderr, "vrd-lpt: warning: %lld printer control%s this reader does not know %s skipped\n",
                 static_cast<long long>(reader.skipped()), reader.skipped() == 1 ? "" : "s",
                 reader.skipped() == 1 ? "was" : "were");
  return kWritten;
}

}  // namespace vrd::lpt
