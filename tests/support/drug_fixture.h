// Drug files for the tests: built with the data-set builder, installed on the scripted host,
// and changed in place where a test needs a damaged file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/hand_over.h"
#include "host/scripted_host.h"
#include "tests/support/program_run.h"
#include "tools/dataset/drug_file_builder.h"

namespace vrd::testing {

inline constexpr const char* kDrugsPath = "C:\\VRD\\DAT\\DRUGS.DAT";

// A drug with the fields the tests look at; the rest are plain values.
dataset::DrugSpec Drug(const std::string& name, int32_t quantity = 0, float cost = 0, char markUpType = 'A');

// Drugs named prefix + " 01", " 02", ... in name order.
std::vector<dataset::DrugSpec> NumberedDrugs(const std::string& prefix, int count);

// SETTINGS.DAT (the test parameters) and DRUGS.DAT with the given bytes.
void InstallDrugFile(ScriptedHost& host, const std::string& fileBytes);

std::unique_ptr<RecordFile> OpenDrugs(ScriptedHost& host);

// The 82 bytes of record n of a drug file's bytes.
std::string RecordBytes(const std::string& file, int n);
void PutInt16At(std::string& file, int n, size_t offset, int16_t value);

// STOCKER on a fresh scripted host with a drug file and file faults. Each Keys call runs the
// program from the start with all the keys given so far, until it ends (the outcome) or the
// keys run out (nullopt: the screen shows where it waits). A dialogue looked at on the way
// is one Keys call with {Snap:NAME} where each screen is wanted, not a call per screen.
class StockerRun final {
 public:
  explicit StockerRun(std::string fileBytes, std::vector<FileFault> faults = {})
      : file_(std::move(fileBytes)), faults_(std::move(faults)) {}
  std::optional<Outcome> Keys(const std::string& more);
  ScriptedHost& host() { return *host_; }
  const std::string& fileBefore() const { return file_; }
  std::string fileAfter() { return host_->ReadFile(kDrugsPath); }
  // The screen at {Snap:NAME} of the last Keys call.
  const Screen& Snap(const std::string& name) const { return run_->Snap(name); }

 private:
  std::string file_;
  std::vector<FileFault> faults_;
  std::string keys_;
  std::unique_ptr<ScriptedHost> host_;
  std::optional<ProgramRun> run_;
};

}  // namespace vrd::testing
