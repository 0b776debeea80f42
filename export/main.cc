// vrd-export (--sqlite OUT.db | --csv DIR)... [--data DIR] [--force]: writes a data set of the
// suite out as an SQLite database and CSV files.
#include <iostream>

#include "common/progress_line.h"
#include "export/output_place.h"
#include "export/vrd_export.h"

int main(int argc, char** argv) {
  vrd::PosixHostPaths paths;
  vrd::ProgressLine::Enable("vrd-export", paths);
  vrd::exporting::RemoveWorkOnInterrupt();
  return vrd::exporting::RunVrdExport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, paths);
}
