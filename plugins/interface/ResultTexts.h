#pragma once
// The texts of one typed result row, kept in one block of the rows' pool: the place and length of each text,
// then the texts themselves, each ended by a NUL. A day's order query makes ten thousand rows of some fifty
// texts each, and one string object per text (32 bytes, most of them holding a few characters) made the rows
// several times larger than the answer they came from: building, reading and freeing them went to memory
// rather than to the caches. Texts are read as views (CResultText) and set through a reference to the slot
// (CResultTextRef), so the request classes still write `row.Text(n) = value`.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "plugins/interface/ResultPool.h"
#include "plugins/interface/TextCopy.h"

// The reads a text offers, as std::string offers them, for a class whose View() is the text.
template <typename Derived>
class CResultTextReads {
 public:
  static constexpr size_t npos = std::string::npos;

  const char* c_str() const { return Self().View().data(); }
  const char* data() const { return Self().View().data(); }
  size_t size() const { return Self().View().size(); }
  size_t length() const { return Self().View().size(); }
  bool empty() const { return Self().View().empty(); }
  char operator[](size_t i) const { return Self().View()[i]; }
  char front() const { return Self().View().front(); }
  char back() const { return Self().View().back(); }
  std::string str() const { return std::string(Self().View()); }
  operator std::string_view() const { return Self().View(); }
  operator std::string() const { return str(); }
  // As std::string::substr: a copy; a start past the end throws std::out_of_range.
  std::string substr(size_t pos = 0, size_t count = npos) const { return str().substr(pos, count); }
  size_t find(std::string_view s, size_t pos = 0) const { return Self().View().find(s, pos); }
  size_t find(char c, size_t pos = 0) const { return Self().View().find(c, pos); }
  size_t rfind(std::string_view s, size_t pos = npos) const { return Self().View().rfind(s, pos); }
  size_t rfind(char c, size_t pos = npos) const { return Self().View().rfind(c, pos); }
  int compare(std::string_view s) const { return Self().View().compare(s); }

  friend bool operator==(const Derived& a, std::string_view b) { return a.View() == b; }
  friend auto operator<=>(const Derived& a, std::string_view b) { return a.View() <=> b; }
  friend std::string operator+(const Derived& a, std::string_view b) {
    std::string out(a.View());
    out += b;
    return out;
  }
  friend std::string operator+(std::string_view a, const Derived& b) {
    std::string out(a);
    out += b.View();
    return out;
  }
  friend std::ostream& operator<<(std::ostream& out, const Derived& t) { return out << t.View(); }

 private:
  const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

// One text of a row as it is read: a view of the row's block, valid until the row's texts change or the row
// is freed. c_str() is always ended by a NUL.
class CResultText : public CResultTextReads<CResultText> {
 public:
  CResultText(const char* data, size_t size) : m_view(data, size) {}
  std::string_view View() const { return m_view; }

 private:
  std::string_view m_view;
};

class CResultTexts {
 public:
  explicit CResultTexts(size_t count) : m_count(static_cast<uint32_t>(count)) {
    Allocate(count * kCharsPerText + 1);
    std::memset(m_block, 0, SpansBytes() + 1);  // every text the empty one at place 0
    m_used = 1;
  }
  // Texts whose first block is room (FirstBlockBytes(count) bytes, aligned for 8, that the owner keeps while these
  // texts live): a row that holds its first block within itself takes one block of the pool, not two, and
  // reads and frees its texts where it reads and frees itself. A block grown later comes from the pool.
  CResultTexts(size_t count, char* room) : m_count(static_cast<uint32_t>(count)) {
    if (count * kCharsPerText + 1 > UINT32_MAX - SpansBytes()) throw std::length_error("result row texts");
    m_block = room;
    m_room = static_cast<uint32_t>(count * kCharsPerText + 1);
    m_borrowed = true;
    m_ownerRoom = static_cast<uint32_t>(BlockBytes(m_room));
    std::memset(m_block, 0, SpansBytes() + 1);
    m_used = 1;
  }
  CResultTexts(const CResultTexts& other) : m_count(other.m_count) {
    Allocate(other.m_room);
    std::memcpy(m_block, other.m_block, SpansBytes() + other.m_used);
    m_used = other.m_used;
  }
  CResultTexts& operator=(const CResultTexts& other) {
    if (this != &other) {
      CResultTexts copy(other);
      Swap(copy);
    }
    return *this;
  }
  ~CResultTexts() {
    if (!m_borrowed) g_resultPool.Deallocate(m_block, BlockBytes(m_room));
  }

  // Bytes of the first block of count texts, as the constructor that is given its room takes it.
  static constexpr size_t FirstBlockBytes(size_t count) { return count * sizeof(Span) + count * kCharsPerText + 1; }

  size_t Count() const { return m_count; }
  // Text i (counted from 0; i below Count()).
  CResultText Get(size_t i) const {
    const Span& s = Spans()[i];
    return CResultText(Chars() + s.at, s.size);
  }
  // Sets text i (below Count()) to a copy of text, which may be a view of any text of this row.
  void Set(size_t i, std::string_view text) {
    Span& s = Spans()[i];
    const size_t size = text.size();
    if (size == 0) {
      s = Span{};
      return;
    }
    if (s.at != 0 && size <= s.size) {
      // Shorter or as long: written over the old text (memmove: the new one may be part of it).
      std::memmove(Chars() + s.at, text.data(), size);
      Chars()[s.at + size] = '\0';
      s.size = static_cast<uint32_t>(size);
      return;
    }
    if (m_used + size + 1 > m_room) {
      Grow(i, text);
      return;
    }
    // Past every text: a view of one of them is not written over.
    CopyTextBytes(Chars() + m_used, text.data(), size);
    Chars()[m_used + size] = '\0';
    s.at = m_used;
    s.size = static_cast<uint32_t>(size);
    m_used += static_cast<uint32_t>(size + 1);
  }
  // Bytes the texts hold: the pool's block they are in, and the owner's room whether they are still in it or not.
  size_t Footprint() const { return sizeof(*this) + (m_borrowed ? 0 : BlockBytes(m_room)) + m_ownerRoom; }

 private:
  // Room for the texts a new row starts with, per text: most of a row's texts are a few characters.
  static constexpr size_t kCharsPerText = 8;
  struct Span {
    uint32_t at = 0;  // place in the texts; 0 is the empty text every unset slot shares
    uint32_t size = 0;
  };

  size_t SpansBytes() const { return size_t{m_count} * sizeof(Span); }
  size_t BlockBytes(size_t room) const { return SpansBytes() + room; }
  Span* Spans() const { return reinterpret_cast<Span*>(m_block); }
  char* Chars() const { return m_block + SpansBytes(); }
  void Allocate(size_t room) {
    if (room > UINT32_MAX - SpansBytes()) throw std::length_error("result row texts");
    m_block = static_cast<char*>(g_resultPool.Allocate(BlockBytes(room)));
    m_room = static_cast<uint32_t>(room);
  }
  void Swap(CResultTexts& other) {
    std::swap(m_block, other.m_block);
    std::swap(m_count, other.m_count);
    std::swap(m_used, other.m_used);
    std::swap(m_room, other.m_room);
    std::swap(m_borrowed, other.m_borrowed);
  }
  // A larger block with the live texts packed and text i set to text (read before the old block is freed). Kept
  // out of line: a row grows a few times at most, and Set stays small enough to be inlined where rows are made.
  __attribute__((noinline)) void Grow(size_t i, std::string_view text) {
    size_t live = 1 + text.size() + 1;
    for (size_t k = 0; k < m_count; ++k) {
      if (k != i && Spans()[k].size != 0) live += Spans()[k].size + 1;
    }
    CResultTexts grown(m_count, live > 2 * size_t{m_room} ? live : 2 * size_t{m_room});
    for (size_t k = 0; k < m_count; ++k) {
      if (k != i && Spans()[k].size != 0) grown.Set(k, Get(k).View());
    }
    grown.Set(i, text);
    Swap(grown);
  }
  CResultTexts(uint32_t count, size_t room) : m_count(count) {
    Allocate(room);
    std::memset(m_block, 0, SpansBytes() + 1);
    m_used = 1;
  }

  char* m_block = nullptr;
  uint32_t m_count = 0;
  uint32_t m_used = 0;  // bytes of the texts taken, the empty text at place 0 included
  uint32_t m_room = 0;  // bytes of the texts the block holds
  uint32_t m_ownerRoom = 0;  // bytes of the room the owner gave (it stays the owner's, so it is not swapped)
  bool m_borrowed = false;  // the block is the owner's room, not the pool's
};

// The room of a row's first texts block within the row: a base the row names before its CResultCache or
// CResultOrderDetail, so the room is there when the texts are made (bases are made in the order they are named).
template <size_t Texts>
class CResultTextsRoom {
 protected:
  static constexpr size_t kRoomTexts = Texts;
  char* TextsRoom() { return m_textsRoom; }

 private:
  alignas(8) char m_textsRoom[CResultTexts::FirstBlockBytes(Texts)];
};

// Text n (counted from 1) of a row of count texts as an index of its texts; out-of-range numbers are a caller error.
inline size_t ResultTextIndex(int n, size_t count) {
  if (n < 1 || static_cast<size_t>(n) > count) throw std::out_of_range("result row text number");
  return static_cast<size_t>(n - 1);
}

// One text of a row as it is written: `row.Text(n) = value` copies the value into the row.
class CResultTextRef : public CResultTextReads<CResultTextRef> {
 public:
  CResultTextRef(CResultTexts& texts, size_t i) : m_texts(texts), m_i(i) {}
  CResultTextRef(const CResultTextRef&) = default;
  std::string_view View() const { return m_texts.Get(m_i).View(); }
  operator CResultText() const { return m_texts.Get(m_i); }

  CResultTextRef& operator=(std::string_view text) {
    m_texts.Set(m_i, text);
    return *this;
  }
  CResultTextRef& operator=(const std::string& text) { return *this = std::string_view(text); }
  CResultTextRef& operator=(const char* text) { return *this = std::string_view(text, TextLength(text)); }
  // The other slot's text is copied (the reference is not rebound).
  CResultTextRef& operator=(const CResultTextRef& other) { return *this = other.View(); }
  CResultTextRef& operator=(const CResultText& other) { return *this = other.View(); }
  CResultTextRef& operator+=(std::string_view text) {
    std::string joined(View());
    joined += text;
    return *this = std::string_view(joined);
  }
  void clear() { m_texts.Set(m_i, std::string_view()); }

 private:
  CResultTexts& m_texts;
  size_t m_i;
};
