// vrd-lpt's command line: a subcommand (text, pdf, png), its options and the stream to read.
#pragma once

#include <string>
#include <vector>

#include "printout/printed_page.h"

namespace vrd::lpt {

enum class OutputKind { kText, kPdf, kPng };

// A sheet's size in inches.
struct SheetSize {
  double width = 8.5;
  double height = 11;
};

struct LptCommand {
  OutputKind kind = OutputKind::kText;
  std::string input;   // empty or "-": standard input
  std::string output;  // text and pdf: a file, empty or "-" for standard output; png: a prefix
  SheetSize sheet;
  int linesPerPage = 0;  // 0: the sheet's height
  int dpi = 150;
  bool help = false;

  PageSetup Setup() const;
};

extern const char* const kLptUsage;

// "Letter", "A4" or WIDTHxHEIGHT followed by "in" or "mm" ("3.5x1.5in"), any case.
bool ParseSheetSize(const std::string& text, SheetSize* size);

// Reads the arguments after the program name. False with a message saying what is wrong.
bool ParseLptCommandLine(const std::vector<std::string>& args, LptCommand* command, std::string* error);

}  // namespace vrd::lpt
