#include "platform/core/HeapPolicy.h"

#include <malloc.h>

bool ApplyHeapPolicy() {
  // Setting the thresholds also ends the library's own moving of them, which would raise the map threshold only
  // up to 32 MB and give the heap's top back whenever it exceeds twice that.
  const bool mapped = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapMapThreshold)) == 1;
  const bool trimmed = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kHeapTrimThreshold)) == 1;
  // The per-thread caches still serve the blocks freed and taken again at once.
  const bool merged = mallopt(M_MXFAST, 0) == 1;
  return mapped && trimmed && merged;
}
