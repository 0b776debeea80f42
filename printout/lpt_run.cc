/*
 * Carries one conversion through: arguments, input, writer, then a loop that feeds the stream to a
 * PrinterStreamReader, which hands pages back to the writer through a callback. The callback and
 * the loop share the writing flag, so a page that cannot be written also ends the reading. The
 * reader is finished before the writer, and errors go to standard error with the exit status.
 */
#include "printout/lpt_run.h"

#include <fcntl.h>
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

// Returns a descriptor, or -1 with the reason in error. Standard input is passed on as it is, and
// RunLpt does not close it.
int OpenInput(const std::string& name, std::string* error) {
  if (name.empty() || name == "-") return STDIN_FILENO;
  int fd;
  do {
    fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) *error = "cannot read " + name + ": " + std::strerror(errno);
  return fd;
}

}  // namespace

int RunLpt(const std::vector<std::string>& args) {
  // Looked for before parsing because the parser has no such option; it therefore also wins over
  // --help.
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a == "--version") {
      PrintVersion("vrd-lpt", std::cout);
      // Output may sit in the buffer until the flush, so only its result tells whether the text
      // was written.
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

  // Opened before the writer starts, so a wrong input name fails before any output is made.
  const int in = OpenInput(command.input, &error);
  if (in < 0) return Complain(error);
  std::unique_ptr<PageWriter> writer = MakePageWriter(command);
  if (!writer->Start()) return Complain(writer->error());

  bool writing = true;
  // One piece of input can finish several pages. After the first that fails the rest are dropped,
  // so the writer is not called again and its error stands.
  PrinterStreamReader reader(command.Setup(), [&](const PrintedPage& page) {
    if (writing) writing = writer->Page(page);
  });
  std::string piece(kPiece, '\0');
  for (;;) {
    const ssize_t got = read(in, piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = "cannot read " + (command.input.empty() ? std::string("standard input") : command.input) + ": " +
              std::strerror(errno);
      // Leaving without the writer's Finish means that a named PDF is not committed and its
      // partial file is removed.
      if (in != STDIN_FILENO) close(in);
      return Complain(error);
    }
    if (got == 0) break;
    reader.Feed(std::string_view(piece.data(), size_t(got)));
    if (!writing) break;
  }
  if (in != STDIN_FILENO) close(in);
  if (!writing) return Complain(writer->error());
  // The reader can still hand over a last page here, so writing is tested again before the output
  // is completed.
  reader.Finish();
  if (!writing || !writer->Finish()) return Complain(writer->error());
  // Skipped controls bring a warning only; the status is still 0.
  if (reader.skipped() > 0)
    std::fprintf(stderr, "vrd-lpt: warning: %lld printer control%s this reader does not know %s skipped\n",
                 static_cast<long long>(reader.skipped()), reader.skipped() == 1 ? "" : "s",
                 reader.skipped() == 1 ? "was" : "were");
  return kWritten;
}

}  // namespace vrd::lpt
