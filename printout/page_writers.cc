/*
 * Picks the writer by output kind; the text writer gets just the output path, not the command.
 */
#include "printout/page_writer.h"

namespace vrd::lpt {

std::unique_ptr<PageWriter> MakePageWriter(const LptCommand& command) {
  switch (command.kind) {
    case OutputKind::kPdf: return MakePdfWriter(command);
    case OutputKind::kPng: return MakePngWriter(command);
    case OutputKind::kText: break;
  }
  return MakeTextWriter(command.output);
}

}  // namespace vrd::lpt
