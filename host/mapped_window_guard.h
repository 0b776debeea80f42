// While a window mapped from a file is being read, a page the file no longer holds (another
// program cut the file short, or the disk could not give the page) raises SIGBUS, which would
// end the program. The guard turns the rest of that window into zeros and notes it, so the
// reader can report a failed read instead. One window at a time: a pass maps its windows one
// after the other (a bus error on any thread that reads the window is turned the same way).
#pragma once

#include <cstddef>

namespace vrd::mapped_window {

// The window now being read; the handler is installed on first use.
void Watch(const void* start, size_t length);
void Unwatch();
// Whether a page of the watched window was lost since the last Watch.
bool Damaged();

}  // namespace vrd::mapped_window
