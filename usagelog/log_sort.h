// The sort of the usage log's matches, done in-process: the lines of PRESCIDX.UNS in
// ascending byte order of whole lines into PRESCIDX.SRT.
#pragma once

#include <string>
#include <vector>

#include "common/parameters.h"
#include "host/files.h"

namespace vrd {

// The lines of a text, each without its CR LF (a lone LF also ends a line; a last line without
// an end counts).
std::vector<std::string> SplitLines(const std::string& text);

// Reads the text file `from`, sorts its lines by their bytes (blank lowest, no locale) and
// writes them, each ended by CR LF, as the whole of `to` (created or emptied). On failure `to`
// may be partly written; the status names the file and the step.
Status SortTextFile(FileSystem& fs, const std::string& from, const std::string& to);

// The whole content of a file opened read-only.
Status ReadWholeFile(FileSystem& fs, const std::string& path, std::string* out);

}  // namespace vrd
