#pragma once
// The records text the parser engine builds from an answer: thousands of small pieces, written straight into a
// window at the text's end (no append call per piece) that goes to the text a few kilobytes at a time, and the
// text handed over whole at the end without a copy.

#include <cstddef>
#include <string>
#include <string_view>

class CRecordsText {
 public:
  size_t Size() const { return m_text.size() - m_front + m_windowUsed; }
  void Clear() {
    m_text.clear();
    m_front = 0;
    m_windowUsed = 0;
  }
  // Empty, and its memory given back.
  void Release() {
    m_text = std::string();
    m_front = 0;
    m_windowUsed = 0;
  }
  // An empty text keeps bytes of room before its start, where the document's head is later written in place,
  // so a text of megabytes is not moved to make room for it. Sizes and positions leave the room out.
  void KeepFront(size_t bytes) {
    if (Size() != 0) return;
    m_text.assign(bytes, ' ');
    m_front = bytes;
    m_windowUsed = 0;
  }
  size_t Front() const { return m_front; }
  // Takes the text back to an earlier size (a refused row or detail leaves no trace).
  void Truncate(size_t size);
  // Room for at least bytes in all, made at once.
  void Reserve(size_t bytes) { m_text.reserve(m_front + bytes); }
  void Append(std::string_view text);
  // "F<n>='<value with the five reserved characters as entities>' ". However long the value, it is written
  // whole. Returns the value's length.
  size_t AppendPiece(int n, const char* value);
  std::string Str() const { return m_text.substr(m_front) + std::string(m_window, m_windowUsed); }
  // The text handed over with its room in front (Front() bytes); this one is empty afterwards.
  std::string Take();

 private:
  static constexpr size_t kWindow = 8192;
  static constexpr size_t kPieceEnd = 2;  // "' "
  // Room for bytes more in the window (bytes at most kWindow); returns where the text ends.
  char* Room(size_t bytes) {
    if (m_windowUsed + bytes > kWindow) Flush();
    return m_window + m_windowUsed;
  }
  void Flush();
  // The piece of any value, however long, whatever it holds, wherever the window stands.
  size_t AppendPieceWhole(int n, const char* value);
  // Ends the piece whose value ends at out ("' "); returns the value's length.
  size_t EndPiece(char* out, std::ptrdiff_t length) {
    out[0] = '\'';
    out[1] = ' ';
    m_windowUsed = static_cast<size_t>(out + kPieceEnd - m_window);
    return static_cast<size_t>(length);
  }

  std::string m_text;  // the room in front, then the text up to the window
  size_t m_front = 0;
  char m_window[kWindow];
  size_t m_windowUsed = 0;
};
