// Where vrd-lpt's pages go: text, a PDF, or a picture a page.
#pragma once

#include <memory>
#include <string>

#include "host/host_paths.h"
#include "printout/lpt_command_line.h"
#include "printout/printed_page.h"

namespace vrd::lpt {

class PageWriter {
 public:
  virtual ~PageWriter() = default;
  // False when the output cannot be made or written; error() says why.
  virtual bool Start() = 0;
  virtual bool Page(const PrintedPage& page) = 0;
  virtual bool Finish() = 0;
  virtual std::string error() const = 0;
};

// The writer for the command's kind of output, its files made through paths.
std::unique_ptr<PageWriter> MakePageWriter(HostPaths& paths, const LptCommand& command);

// Each kind alone.
std::unique_ptr<PageWriter> MakeTextWriter(HostPaths& paths, const std::string& path);
std::unique_ptr<PageWriter> MakePdfWriter(HostPaths& paths, const LptCommand& command);
std::unique_ptr<PageWriter> MakePngWriter(HostPaths& paths, const LptCommand& command);

}  // namespace vrd::lpt
