// make_settings FILE [DATA_DIRECTORY PROGRAM_DIRECTORY]: writes a SETTINGS.DAT holding the
// values of a new file (colours, label options, today's service date), with the directories
// given, for tests and for trying the suite out.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "common/command_line.h"
#include "common/parameter_record.h"
#include "host/host_paths.h"

int main(int argc, char** argv) {
  const vrd::ProgramFacts facts{
      .name = "make_settings",
      .arguments = "FILE [DATA_DIRECTORY PROGRAM_DIRECTORY]",
      .description =
          "Writes to FILE a SETTINGS.DAT holding the values of a new parameter file (the suite's "
          "colours, the label options, today's service date), with the data and program directories "
          "given, for tests and for trying the suite out. An existing FILE is replaced.",
      .settings = {},
      .manual = "make_settings(1)",
  };
  if (std::optional<int> end = vrd::AnswerToolCommandLine(facts, argc, argv, 1, 3, std::cout, std::cerr)) return *end;
  if (argc == 3) {
    std::fprintf(stderr, "make_settings: give both DATA_DIRECTORY and PROGRAM_DIRECTORY, or neither\n");
    return 2;
  }
  vrd::PosixHostPaths paths;
  vrd::ParameterRecord r = vrd::NewParameterRecord(paths.Now().date);
  r.NormalBackground = 1;  // the suite's usual blue screen
  r.TitleBackground = 1;
  r.InputBackground = 1;
  if (argc == 4) {
    r.DataDirectory = argv[2];
    r.ProgramDirectory = argv[3];
  }
  const vrd::Bytes b = vrd::EncodeParameterRecord(r);
  if (const vrd::Status s = paths.ReplaceWhole(argv[1], std::string(b.begin(), b.end())); !s.ok()) {
    std::fprintf(stderr, "make_settings: %s\n", s.message().c_str());
    return 1;
  }
  return 0;
}
