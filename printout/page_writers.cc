#include "printout/page_writer.h"

namespace vrd::lpt {

namespace {

// Until the drawn pages are built: says so instead of writing anything.
class MissingWriter final : public PageWriter {
 public:
  bool Start() override { return false; }
  bool Page(const PrintedPage&) override { return false; }
  bool Finish() override { return false; }
  std::string error() const override { return "pdf and png output are not in this build yet"; }
};

}  // namespace

std::unique_ptr<PageWriter> MakePageWriter(const LptCommand& command) {
  if (command.kind == OutputKind::kText) return MakeTextWriter(command.output);
  return std::make_unique<MissingWriter>();
}

}  // namespace vrd::lpt
