#include "host/cp437.h"

#include <langinfo.h>
#include <strings.h>

#include <array>

namespace vrd {

namespace {

// Glyphs of bytes 0-31: the PC shows the control bytes as pictures.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // blank ☺ ☻ ♥ ♦ ♣ ♠ •
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // ► ◄ ↕ ‼ ¶ § ▬ ↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // ↑ ↓ → ← ∟ ↔ ▲ ▼
};

// Glyphs of bytes 128-255: accented letters, box drawing, blocks, Greek and mathematics.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // ° ∙ · √ ⁿ ² ■ nbsp
};

constexpr char32_t kHouse = 0x2302;  // ⌂, byte 127

// ASCII stand-ins, chosen to keep the look: arrows as <>^v, box lines as | - = +, blocks as #.
constexpr char kLowAscii[] = " oov****#o#mfdd*><|!PS_|^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"   // 128-143
    "EaAooouuyOUcLYPf"   // 144-159
    "aiounNao?--%%!<>"   // 160-175
    "###|++++++|+++++"   // 176-191
    "++++-++++++++=++"   // 192-207
    "+++++++++++#####"   // 208-223
    "aBGpSsutFOOd8fen"   // 224-239
    "=+><()/~o..vn2# ";  // 240-255
static_assert(sizeof(kLowAscii) == 32 + 1);
static_assert(sizeof(kHighAscii) == 128 + 1);

}  // namespace

char32_t Cp437Glyph(uint8_t b) {
  if (b < 32) return kLowGlyphs[b];
  if (b < 127) return b;
  if (b == 127) return kHouse;
  return kHighGlyphs[b - 128];
}

void AppendGlyphUtf8(uint8_t b, std::string& out) {
  const char32_t u = Cp437Glyph(b);  // every glyph of the code page lies below U+10000
  if (u < 0x80) {
    out += char(u);
  } else if (u < 0x800) {
    out += char(0xC0 | (u >> 6));
    out += char(0x80 | (u & 0x3F));
  } else {
    out += char(0xE0 | (u >> 12));
    out += char(0x80 | ((u >> 6) & 0x3F));
    out += char(0x80 | (u & 0x3F));
  }
}

std::string GlyphUtf8(uint8_t b) {
  std::string out;
  AppendGlyphUtf8(b, out);
  return out;
}

char Cp437Ascii(uint8_t b) {
  if (b < 32) return kLowAscii[b];
  if (b < 127) return char(b);
  if (b == 127) return '^';
  return kHighAscii[b - 128];
}

std::optional<uint8_t> Cp437FromUnicode(char32_t u) {
  if (u >= 32 && u < 127) return uint8_t(u);
  if (u == kHouse) return uint8_t(127);
  // Byte 0 is left out: its glyph is a blank, and a typed blank is byte 32.
  for (int b = 1; b < 32; ++b)
    if (kLowGlyphs[b] == u) return uint8_t(b);
  for (int b = 128; b < 256; ++b)
    if (kHighGlyphs[b - 128] == u) return uint8_t(b);
  return std::nullopt;
}

bool LocaleIsUtf8() {
  const char* set = nl_langinfo(CODESET);
  return set && (strcasecmp(set, "UTF-8") == 0 || strcasecmp(set, "UTF8") == 0);
}

}  // namespace vrd
