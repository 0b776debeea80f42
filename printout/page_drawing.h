// Drawing a printed page with cairo: each character in its place at the printer's pitch
// (10 an inch, 17.1 condensed) and 6 lines an inch, in a monospace font found through
// fontconfig, black on white. Shared by the PDF and the PNG output.
#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <string>

#include "printout/printed_page.h"

namespace vrd::lpt {

class PageDrawing final {
 public:
  // The fonts for the four kinds of print; false with a message when no font can be had.
  bool Load(std::string* error);
  // Lets go of the fonts, and ends fontconfig's use that Load began. No cairo surface or
  // context may outlive the drawing.
  ~PageDrawing();
  PageDrawing() = default;
  PageDrawing(const PageDrawing&) = delete;
  PageDrawing& operator=(const PageDrawing&) = delete;

  // Draws the page's characters on cr, whose units are points from the sheet's top left corner.
  void Draw(cairo_t* cr, const PrintedPage& page) const;

 private:
  struct Face {
    cairo_scaled_font_t* font = nullptr;
    double pitch = 0;                        // points from one character to the next
    std::array<unsigned long, 256> glyph{};  // the glyph of each code page byte
    std::array<bool, 256> drawn{};           // false: nothing to draw (blanks)
  };
  static int Index(bool condensed, bool bold) { return (condensed ? 1 : 0) + (bold ? 2 : 0); }
  bool LoadFace(cairo_font_face_t* face, double pitch, Face* out, std::string* error);

  std::array<Face, 4> faces_{};
  cairo_font_face_t* regular_ = nullptr;
  cairo_font_face_t* bold_ = nullptr;
  bool fontconfigStarted_ = false;
};

}  // namespace vrd::lpt
