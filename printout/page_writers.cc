/*
 * Picks the writer by the command's output kind; text, reached through the break, is given only
 * the output path.
 */
#include "printout/page_writer.h"

namespace vrd::lpt {

std::unique_ptr<PageWriter> MakePageWriter(HostPaths& paths, const LptCommand& command) {
  switch (command.kind) {
    case OutputKind::kPdf: return MakePdfWriter(paths, command);
    case OutputKind::kPng: return MakePngWriter(paths, command);
    case OutputKind::kText: break;
  }
  return MakeTextWriter(paths, command.output);
}

}  // namespace vrd::lpt
