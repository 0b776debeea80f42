#include "host/freed_memory.h"

#include <malloc.h>

namespace vrd {

void KeepFreedMemoryForReuse() {
  // Blocks up to 32 MiB (the most this allocator takes from the heap) come from the heap, and
  // the heap's free top is kept up to 64 MiB: both only ever hold the log's own few MiB.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace vrd
