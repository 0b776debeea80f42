/*
 * Turns a file's own answer on whether it was replaced into a Status, and words the message naming
 * file and program.
 */
#include "common/file_in_place.h"

namespace vrd {

Status CheckFileInPlace(File& file) {
  if (!file.Replaced()) return Status::Ok();
  return Status::Replaced("the file was replaced or removed since it was opened");
}

std::string ReplacedWhileRunning(std::string_view fileName, std::string_view programName) {
  return std::string(fileName) + " was replaced or removed while " + std::string(programName) + " ran";
}

}  // namespace vrd
