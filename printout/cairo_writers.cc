// vrd-lpt pdf and png: the pages drawn with cairo, into one PDF or a picture a page.
#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

#include "printout/output_file.h"
#include "printout/page_drawing.h"
#include "printout/page_writer.h"

namespace vrd::lpt {

namespace {

constexpr double kPointsPerInch = 72;

// The closure is the OutputFile handed over with the surface. cairo learns only that a write
// failed; the reason stays in the OutputFile, so both writers look at failure() before cairo's own
// status.
cairo_status_t WriteTo(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<OutputFile*>(closure)->Write(data, length).ok() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

std::string CairoError(cairo_status_t status) { return std::string("cairo: ") + cairo_status_to_string(status); }

class PdfWriter final : public PageWriter {
 public:
  PdfWriter(HostPaths& paths, const LptCommand& command) : command_(command), out_(paths, command.output) {}
  // The surface goes before the members: destroying it unfinished can still call WriteTo on out_,
  // and drawing_'s destructor resets cairo's static data. Both pointers are null if Start stopped
  // early.
  ~PdfWriter() override {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
  }

  bool Start() override {
    if (!drawing_.Load(&error_) || !out_.Open().ok()) return false;
    // A PDF surface is measured in points, so 8.5 by 11 inches becomes 612 by 792.
    surface_ = cairo_pdf_surface_create_for_stream(WriteTo, &out_, command_.sheet.width * kPointsPerInch,
                                                   command_.sheet.height * kPointsPerInch);
    cr_ = cairo_create(surface_);
    return Healthy();
  }
  bool Page(const PrintedPage& page) override {
    drawing_.Draw(cr_, page);
    cairo_show_page(cr_);
    return Healthy();
  }
  bool Finish() override {
    // Finishing sends the rest of the PDF through WriteTo, so it comes before Commit, and Healthy
    // stands between them to keep an incomplete file from being committed.
    cairo_surface_finish(surface_);
    return Healthy() && out_.Commit().ok();
  }
  std::string error() const override { return error_.empty() ? out_.failure().message() : error_; }

 private:
  bool Healthy() {
    if (!out_.failure().ok()) return false;
    cairo_status_t s = cairo_status(cr_);
    if (s == CAIRO_STATUS_SUCCESS) s = cairo_surface_status(surface_);
    if (s == CAIRO_STATUS_SUCCESS) return true;
    error_ = CairoError(s);
    return false;
  }

  // Held by reference: the command must outlive the writer.
  const LptCommand& command_;
  OutputFile out_;
  PageDrawing drawing_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::string error_;
};

class PngWriter final : public PageWriter {
 public:
  PngWriter(HostPaths& paths, const LptCommand& command) : paths_(paths), command_(command) {}

  bool Start() override { return drawing_.Load(&error_); }
  bool Page(const PrintedPage& page) override {
    // Draw works in points, so the context is scaled to pixels: at 150 dpi a sheet of 8.5 by 11
    // inches is 1275 by 1650 pixels and a point is 150 / 72, about 2.08 pixels.
    const double scale = command_.dpi / kPointsPerInch;
    const int width = int(std::lround(command_.sheet.width * command_.dpi));
    const int height = int(std::lround(command_.sheet.height * command_.dpi));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // A new RGB24 image is black and Draw's text is black too, so the page is painted white first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    drawing_.Draw(cr, page);
    // Prefix "label" gives label-1.png, then label-2.png. Each is committed before the next page,
    // so earlier pictures stay when a later page fails.
    OutputFile out(paths_, command_.output + "-" + std::to_string(++pages_) + ".png");
    cairo_status_t s = cairo_status(cr);
    // A failed Open leaves s at success; the failure() test below catches it.
    if (s == CAIRO_STATUS_SUCCESS && out.Open().ok()) s = cairo_surface_write_to_png_stream(surface, WriteTo, &out);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (!out.failure().ok()) {
      error_ = out.failure().message();
    } else if (s != CAIRO_STATUS_SUCCESS) {
      error_ = CairoError(s);
    } else if (!out.Commit().ok()) {
      error_ = out.failure().message();
    }
    return error_.empty();
  }
  bool Finish() override { return true; }
  std::string error() const override { return error_; }

 private:
  HostPaths& paths_;
  const LptCommand& command_;
  PageDrawing drawing_;
  int pages_ = 0;
  std::string error_;
};

}  // namespace

std::unique_ptr<PageWriter> MakePdfWriter(HostPaths& paths, const LptCommand& command) {
  return std::make_unique<PdfWriter>(paths, command);
}
std::unique_ptr<PageWriter> MakePngWriter(HostPaths& paths, const LptCommand& command) {
  return std::make_unique<PngWriter>(paths, command);
}

}  // namespace vrd::lpt
