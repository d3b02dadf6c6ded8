#pragma once
// Copies and lengths of the short texts an answer's rows are made of (most a few characters): found in place
// with a few loads and stores instead of a call of the C library for each.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plugins/interface/BlockReads.h"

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
inline void CopyTextBytes(char* to, const char* from, size_t size) {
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

// Whether two NUL-ended texts are the same: names of a few letters are compared in place rather than through a
// call of the C library for each.
inline bool SameShortText(const char* a, const char* b) {
  for (; *a == *b; ++a, ++b) {
    if (*a == '\0') return true;
  }
  return false;
}

// The length of a NUL-ended text, looked for a block at a time while a block stays within its page.
inline size_t TextLength(const char* text) {
#if defined(VK_TEXT_BLOCKS)
  // A block may reach past the text's end (within the page): its address is kept as a number, as a pointer
  // past the end of the text's array may not even be formed.
  const uintptr_t start = reinterpret_cast<uintptr_t>(text);
  uintptr_t at = start;
  for (; text_blocks::BlockFitsPage(reinterpret_cast<const void*>(at)); at += text_blocks::kBlock) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())));
    if (ends != 0) return static_cast<size_t>(at - start) + static_cast<size_t>(__builtin_ctz(ends));
  }
  // No end within the blocks read: `at` still lies within the text.
  return static_cast<size_t>(at - start) + std::strlen(text + (at - start));
#else
  return std::strlen(text);
#endif
}
