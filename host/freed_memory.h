// How the process keeps the memory it frees. DISPLOG's scan and the sort after it go through a
// few MiB of buffers: from this call on, memory the process frees is kept for what it takes
// next (the sort the pages the scan let go) rather than given back to the system and faulted
// in again page by page. DISPLOG calls it as it starts.
#pragma once

namespace vrd {

void KeepFreedMemoryForReuse();

}  // namespace vrd
