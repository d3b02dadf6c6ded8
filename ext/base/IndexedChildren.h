#pragma once
// The children of an element that carry an index, in index order, as loaders and savers of indexed elements
// (the pages of a set, the tabs of a pane) take them. A pane has a few and a page set thousands: the first few
// lie in the object itself, so a pane's load takes no memory for them, and only a larger set takes a block.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

class IAttrSet;

class CIndexedChildren {
 public:
  using Entry = std::pair<int, IAttrSet*>;

  const Entry* begin() const { return Entries(); }
  const Entry* end() const { return Entries() + m_count; }
  size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  // The entry of the highest index; only for a set that is not empty.
  const Entry& back() const { return Entries()[m_count - 1]; }
  // The child of that index, or null.
  IAttrSet* Find(int index) const;

  // Children are added in document order; Finish puts them in index order, the first child of an index kept.
  void Add(int index, IAttrSet* child);
  void Finish();

 private:
  static constexpr size_t kInlineEntries = 8;

  const Entry* Entries() const { return m_count <= kInlineEntries ? m_inline.data() : m_more.data(); }

  std::array<Entry, kInlineEntries> m_inline{};
  std::vector<Entry> m_more;
  size_t m_count = 0;
  bool m_ordered = true;
};
