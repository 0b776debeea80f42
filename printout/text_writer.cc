// vrd-lpt text: the pages as UTF-8 text with a form feed between them.
#include "printout/output_file.h"
#include "printout/page_text.h"
#include "printout/page_writer.h"

namespace vrd::lpt {

namespace {

// Start, then Page for each page, then Finish; each returns whether out_ succeeded, and error()
// takes its message from out_'s failure.
class TextWriter final : public PageWriter {
 public:
  TextWriter(HostPaths& paths, const std::string& path) : out_(paths, path) {}
  bool Start() override { return out_.Open().ok(); }
  bool Page(const PrintedPage& page) override {
    // The form feed goes before each page but the first, so none is added after the last: three
    // pages get two.
    if (pages_++ > 0 && !out_.Write("\f", 1).ok()) return false;
    const std::string text = PageText(page);
    return out_.Write(text.data(), text.size()).ok();
  }
  bool Finish() override { return out_.Commit().ok(); }
  std::string error() const override { return out_.failure().message(); }

 private:
  OutputFile out_;
  int pages_ = 0;
};

}  // namespace

std::unique_ptr<PageWriter> MakeTextWriter(HostPaths& paths, const std::string& path) {
  return std::make_unique<TextWriter>(paths, path);
}

}  // namespace vrd::lpt
