// What one running program of the suite holds for all its routines: the host, the working
// colours, the parameters and the data-file catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/parameter_record.h"
#include "host/host.h"

namespace vrd {

// How a field was ended.
enum FieldResult : int16_t { ResultAccepted = 0, ResultUp = 1, ResultDown = 2, ResultEscape = 3 };

// Which typed characters a field takes.
enum FieldKind : int16_t { KindText = 0, KindWholeNumber = 1, KindDecimal = 2, KindYesNo = 3 };

struct ColorScheme {
  int16_t foreground = 0;
  int16_t background = 0;
};

// The program's working copy of the four colour schemes.
struct ActiveColors {
  ColorScheme TitleColors;
  ColorScheme NormalColors;
  ColorScheme InputColors;
  ColorScheme ErrorColors;
};

struct CatalogueEntry {
  std::string name;  // bare name, "DRUGS.DAT"
  std::string path;  // DataPath(name)
};

// The suite's data files in fixed order, with their paths.
struct DataFileCatalogue {
  std::vector<CatalogueEntry> entries;
  // The path of a named entry; DataPath of the name if it is not in the catalogue.
  const std::string& PathOf(const std::string& name) const;
};

struct Program {
  explicit Program(Host& h, std::string name = "") : host(h), programName(std::move(name)) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Screen& screen() { return host.screen(); }

  Host& host;
  // The program's name as the audit journal gives it ("STOCKER").
  const std::string programName;
  ActiveColors colors;
  ParameterRecord parameters;
  DataFileCatalogue catalogue;
  // The main data file, open for the whole run with the shared lock that tells other terminals
  // the data set is in use (no tool replaces files under a running program).
  std::unique_ptr<File> dataSetClaim;
  // The user has been told that the data folder keeps no record locks (said once a run).
  bool toldNoLocks = false;
  // The user has been told that the audit journal is off this run.
  bool toldJournalOff = false;
};

}  // namespace vrd
