#pragma once
// Copies of the short texts an answer's rows are made of (most a few characters): copied in place with a few
// loads and stores instead of a call of the C library's copy for each.

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies a text of one to two words as its first and its last word, which overlap when it is shorter than two.
template <typename Word>
inline void CopyTextEnds(char* to, const char* from, size_t size) {
  Word head;
  Word tail;
  std::memcpy(&head, from, sizeof head);
  std::memcpy(&tail, from + size - sizeof tail, sizeof tail);
  std::memcpy(to, &head, sizeof head);
  std::memcpy(to + size - sizeof tail, &tail, sizeof tail);
}

// Copies size bytes from `from` to `to`, which do not overlap; reads and writes nothing outside the two.
inline void CopyText(char* to, const char* from, size_t size) {
  if (size >= sizeof(uint64_t) && size <= 2 * sizeof(uint64_t)) {
    CopyTextEnds<uint64_t>(to, from, size);
  } else if (size >= sizeof(uint32_t) && size < sizeof(uint64_t)) {
    CopyTextEnds<uint32_t>(to, from, size);
  } else if (size > 0 && size < sizeof(uint32_t)) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  } else if (size > 2 * sizeof(uint64_t)) {
    std::memcpy(to, from, size);
  }
}
