#include "printout/page_drawing.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <vector>

#include "host/cp437.h"
#include "printout/page_text.h"

namespace vrd::lpt {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kLinePoints = kPointsPerInch / 6;
// Where the baseline sits in a line of 1/6 inch: capitals above it, descenders below, inside
// the line.
constexpr double kBaseline = 0.77 * kLinePoints;

// The best monospace font fontconfig has for the pattern ("monospace", "monospace:bold").
cairo_font_face_t* MatchFont(const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pattern) return nullptr;
  // FcFontMatch expects a pattern that has been through the configuration's substitutions and then
  // the defaults, in this order.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  // The cairo face keeps what it needs of the pattern, so the match can be released here.
  FcPatternDestroy(match);
  // Cairo reports failure through an error object, not a null pointer; it is turned into null here
  // for Load to test.
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    return nullptr;
  }
  return face;
}

}  // namespace

bool PageDrawing::Load(std::string* error) {
  if (!FcInit()) {
    *error = "fontconfig cannot be started";
    return false;
  }
  fontconfigStarted_ = true;
  regular_ = MatchFont("monospace");
  bold_ = MatchFont("monospace:bold");
  if (!regular_ || !bold_) {
    *error = "no monospace font was found through fontconfig (install fonts-dejavu-core)";
    return false;
  }
  const double normal = kPointsPerInch * kNormalWidth / kAcrossStepsPerInch;
  const double condensed = kPointsPerInch * kCondensedWidth / kAcrossStepsPerInch;
  return LoadFace(regular_, normal, &faces_[size_t(Index(false, false))], error) &&
         LoadFace(regular_, condensed, &faces_[size_t(Index(true, false))], error) &&
         LoadFace(bold_, normal, &faces_[size_t(Index(false, true))], error) &&
         LoadFace(bold_, condensed, &faces_[size_t(Index(true, true))], error);
}

// The face at the size whose characters are `pitch` points apart, so that each character
// fills its place as on the printer; and each byte's glyph, found once.
bool PageDrawing::LoadFace(cairo_font_face_t* face, double pitch, Face* out, std::string* error) {
  cairo_matrix_t unit, identity;
  cairo_matrix_init_scale(&unit, 1, 1);
  cairo_matrix_init_identity(&identity);
  // Metrics as drawn, not rounded to whole device units: the characters must keep the
  // printer's pitch at any size and resolution.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // A probe at size 1 measures the advance of one M, which stands for the other characters because
  // the font is monospace.
  cairo_scaled_font_t* probe = cairo_scaled_font_create(face, &unit, &identity, options);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(probe, "M", &extents);
  cairo_scaled_font_destroy(probe);
  // Without hinting the advance grows in step with the size, so the division gives the size
  // wanted: an advance of 0.6 and a pitch of 7.2 make 12. A font that reports no advance gets the
  // height of a line, which also avoids dividing by zero.
  const double size = extents.x_advance > 0 ? pitch / extents.x_advance : kLinePoints;
  cairo_matrix_t sized;
  cairo_matrix_init_scale(&sized, size, size);
  out->font = cairo_scaled_font_create(face, &sized, &identity, options);
  cairo_font_options_destroy(options);
  if (cairo_scaled_font_status(out->font) != CAIRO_STATUS_SUCCESS) {
    *error = "the monospace font cannot be used";
    return false;
  }
  out->pitch = pitch;
  for (int b = 0; b < 256; ++b) {
    const std::string utf8 = GlyphUtf8(uint8_t(b));
    // Blanks leave no mark. Draw works out each place from the byte's index in its run, so leaving
    // them out shifts nothing.
    if (utf8 == " " || utf8 == "\xc2\xa0") continue;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(out->font, 0, 0, utf8.data(), int(utf8.size()), &glyphs, &count, nullptr,
                                         nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1) {
      // Only a text that gives exactly one glyph is kept, since each byte has one place on the
      // line.
      out->glyph[size_t(b)] = glyphs[0].index;
      out->drawn[size_t(b)] = true;
    }
    // Cairo allocated the array because glyphs was null; freeing is also right when it is still
    // null after a failure.
    cairo_glyph_free(glyphs);
  }
  return true;
}

PageDrawing::~PageDrawing() {
  for (Face& f : faces_)
    if (f.font) cairo_scaled_font_destroy(f.font);
  if (regular_) cairo_font_face_destroy(regular_);
  if (bold_) cairo_font_face_destroy(bold_);
  if (fontconfigStarted_) {
    // fontconfig's use ends with the drawing's: cairo's font caches still hold fontconfig's
    // patterns, so they are let go of first (the writers have destroyed their surfaces by now).
    cairo_debug_reset_static_data();
    FcFini();
  }
}

void PageDrawing::Draw(cairo_t* cr, const PrintedPage& page) const {
  cairo_set_source_rgb(cr, 0, 0, 0);
  std::vector<cairo_glyph_t> glyphs;
  for (const PrintedLine& line : page.lines) {
    // y is the top of the line, so a line at y 0 has its baseline at 0.77 x 12 = 9.24 points.
    const double baseline = line.y * kPointsPerInch / kDownStepsPerInch + kBaseline;
    for (const PrintedRun& run : line.runs) {
      const Face& face = faces_[size_t(Index(run.condensed, run.bold))];
      const double left = run.x * kPointsPerInch / kAcrossStepsPerInch;
      glyphs.clear();
      for (size_t i = 0; i < run.bytes.size(); ++i) {
        const uint8_t b = uint8_t(run.bytes[i]);
        // Each place is counted from the run's left edge instead of from the glyph before, so
        // rounding does not build up: at a pitch of 7.2 the byte at index 10 stands 72 points in.
        if (face.drawn[b]) glyphs.push_back(cairo_glyph_t{face.glyph[b], left + double(i) * face.pitch, baseline});
      }
      // A run of blanks alone has nothing to show.
      if (glyphs.empty()) continue;
      cairo_set_scaled_font(cr, face.font);
      cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
    }
  }
}

}  // namespace vrd::lpt
