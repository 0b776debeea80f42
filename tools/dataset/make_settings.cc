// make_settings FILE [DATA_DIRECTORY PROGRAM_DIRECTORY]: writes a SETTINGS.DAT holding the
// values of a new file (colours, label options, today's service date), with the directories
// given, for tests and for trying the suite out.
#include <cstdio>
#include <iostream>
#include <optional>
#include <ctime>
#include <string>

#include "common/command_line.h"
#include "common/parameter_record.h"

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
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  vrd::ParameterRecord r = vrd::NewParameterRecord({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  r.NormalBackground = 1;  // the suite's usual blue screen
  r.TitleBackground = 1;
  r.InputBackground = 1;
  if (argc == 4) {
    r.DataDirectory = argv[2];
    r.ProgramDirectory = argv[3];
  }
  const vrd::Bytes b = vrd::EncodeParameterRecord(r);
  FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "make_settings: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
