#pragma once
// How the program's heap keeps memory it was given back: a page set of thousands of pages is read, copied and
// written as a document of tens of megabytes and tens of thousands of small records, and with the C library's
// default policy each open or save first maps all of it afresh (the heap handed its top back to the system, the
// large texts came from maps of their own) and each close walks every small record freed a second time when a
// large block is freed. Both cost more per page the larger the set, so opening and saving would not grow in step
// with the set's size. Applied once at the start of a process, before it allocates much.

#include <cstddef>

// The largest block still taken from the heap (larger ones are mapped apart and unmapped when freed).
inline constexpr std::size_t kHeapMapThreshold = std::size_t{64} << 20;
// The free memory the heap keeps at its top before it hands some back to the system.
inline constexpr std::size_t kHeapTrimThreshold = std::size_t{256} << 20;

// Sets the two thresholds above and has freed small blocks merged with their neighbours as they are freed
// (no deferred bins that a later large free must walk). TRUE when the C library took all three settings.
bool ApplyHeapPolicy();
