#include "ext/base/IndexedChildren.h"

#include <algorithm>

namespace {

bool IndexBefore(const CIndexedChildren::Entry& a, const CIndexedChildren::Entry& b) { return a.first < b.first; }

}  // namespace

IAttrSet* CIndexedChildren::Find(int index) const {
  const Entry* at = std::lower_bound(begin(), end(), Entry{index, nullptr}, IndexBefore);
  return at != end() && at->first == index ? at->second : nullptr;
}

void CIndexedChildren::Add(int index, IAttrSet* child) {
  // Files keep their children in the order of their indexes, so the order is only checked here and a sort is
  // left to a file that breaks it.
  if (m_count > 0 && index <= back().first) m_ordered = false;
  if (m_count < kInlineEntries) {
    m_inline[m_count++] = Entry{index, child};
    return;
  }
  if (m_count == kInlineEntries) m_more.assign(m_inline.begin(), m_inline.end());
  m_more.push_back(Entry{index, child});
  ++m_count;
}

void CIndexedChildren::Finish() {
  if (m_ordered) return;
  Entry* first = m_count <= kInlineEntries ? m_inline.data() : m_more.data();
  Entry* last = first + m_count;
  // Stable, so of the children of one index the first in the document comes first and is the one kept.
  std::stable_sort(first, last, IndexBefore);
  last = std::unique(first, last, [](const Entry& a, const Entry& b) { return a.first == b.first; });
  const size_t kept = static_cast<size_t>(last - first);
  if (m_count > kInlineEntries && kept <= kInlineEntries) std::copy(first, last, m_inline.begin());
  if (kept > kInlineEntries) m_more.resize(kept);
  m_count = kept;
  m_ordered = true;
}
