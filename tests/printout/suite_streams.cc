/*
 * Runs RXCOPY and DISPLOG on a scripted host with small made-up files and returns the bytes they
 * sent to its printer. A run that does not finish as its key script expects throws, so a caller
 * never compares a partial stream. The label's expected text is written out by hand here and must
 * be kept in step with the data and parameters set up for the label run.
 */
#include "tests/printout/suite_streams.h"

#include <stdexcept>

#include "common/text.h"
#include "labels/rxcopy.h"
#include "tests/support/rx_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/test_support.h"
#include "tests/support/log_fixture.h"

namespace vrd::testing {

std::string CondensedTwoCopyLabelStream() {
  ScriptedHost host;
  ParameterRecord parameters = TestParameters();
  parameters.LabelCount = 2;
  parameters.CondensedLabels = 'Y';
  parameters.AlphaRefill = 'N';
  InstallParameters(host, parameters);
  InstallFiles(host, dataset::SmallRxDataSet().Build());
  host.WriteFile(std::string(kDataDir) + "DRUGS.DAT", DrugFileWithLabelCodes(28, {5, 0, 12, 0, 0, 0, 0, 0, 0, 0}));
  host.Type("12345{Enter}Y");
  const Outcome outcome = testing::RunToEnd(testing::ProgramToRun::kRxCopy, host);
  // Keys left over mean that the program ended before the script did, which counts as a failure
  // even after a proper hand-over.
  if (outcome.kind != Outcome::Kind::kHandOver || host.keysLeft() != 0)
    throw std::runtime_error("RXCOPY did not print the label");
  return host.printed();
}

std::vector<std::string> LabelLines() {
  return {" 12345   12-22-26  DOE, JANE", "AMOXICILLIN     250MG       30 CAP", "TAKE ONE TABLET BY MOUTH       5 12",
          "SMITH, JOHN            12.50 ABC  2/", "1 MAIN STREET                  555-1234"};
}

std::string UsageLogStream(int prescriptions) {
  LogFixture f;
  // The numbers run from 1 without a gap, so the last line of the log carries the count asked for.
  for (int i = 1; i <= prescriptions; ++i) f.Add(f.Rx(i, kAmoxicillin250, 100101));
  if (!f.Run(LogFixture::PickDrug("AM", 1) + "{Enter}{Enter}{Enter} ").BackAtLauncher())
    throw std::runtime_error("DISPLOG did not print the log");
  return f.host.printed();
}

}  // namespace vrd::testing
