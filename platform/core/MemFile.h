#pragma once
// A file held in memory: the working copies of page documents and the contents of the SQLite stores pass
// through it. Reads and writes happen at a position that moves past what they touch, as a file's does.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/core/WinTypes.h"

class CMemFile {
 public:
  CMemFile() = default;
  explicit CMemFile(std::string content) : m_data(std::move(content)) {}

  // Copies up to count bytes from the position on and moves past them; the number copied (0 at the end).
  UINT Read(void* buffer, UINT count) {
    const size_t n = std::min<size_t>(count, m_data.size() - m_position);
    if (n > 0) std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
  }

  // Writes at the position, overwriting what lies there and growing the file past its end.
  void Write(const void* buffer, size_t count) {
    if (count == 0) return;
    const size_t end = m_position + count;
    if (end > m_data.size()) m_data.resize(end);
    std::memcpy(m_data.data() + m_position, buffer, count);
    m_position = end;
  }

  void SeekToBegin() { m_position = 0; }
  size_t SeekToEnd() { return m_position = m_data.size(); }
  size_t GetPosition() const { return m_position; }
  size_t GetLength() const { return m_data.size(); }

  // Cuts the content or extends it with zero bytes; a position past the new end moves back to it.
  void SetLength(size_t length) {
    m_data.resize(length);
    m_position = std::min(m_position, length);
  }

  // The whole content, wherever the position stands (what a store saves without reading the file through).
  std::string_view GetContent() const { return m_data; }

 private:
  std::string m_data;
  size_t m_position = 0;
};
