#include "plugins/tradeservice/AttributeShapes.h"

#include <algorithm>
#include <cstring>

#include "plugins/interface/BlockReads.h"
#include "plugins/interface/TextCopy.h"
#include "plugins/tradeservice/ParserEngine.h"

namespace {
constexpr size_t kRoomStep = 32;  // attributes of a row made room for at a time

uint32_t NameHash(const char* name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) h = (h ^ *p) * 16777619u;
  return h;
}

// Out of line: a name of the usual length is compared as a block in the reading loop, this only for the others.
__attribute__((noinline)) bool SameName(const char* a, const char* b) { return SameShortText(a, b); }
}  // namespace

void CAttributeShapes::SetTable(const ParseField* table) {
  if (table == m_table) return;
  m_table = table;
  m_entryNames.clear();
  m_entryHashes.clear();
  for (const ParseField* p = table; p && p->name && *p->name; ++p) {
    m_entryNames.push_back(p->name);
    m_entryHashes.push_back(NameHash(p->name));
  }
  m_shapes.clear();
  m_current = nullptr;
}

inline bool CAttributeShapes::SameName(const char* name, const Shape& shape, size_t i) {
  const Name& known = shape.blocks[i];
#if defined(VK_TEXT_BLOCKS)
  if (known.compared != 0 && text_blocks::BlockFitsPage(name)) {
    const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i*>(name));
    const __m128i own = _mm_load_si128(reinterpret_cast<const __m128i*>(known.bytes));
    const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(row, own)));
    return (equal & known.compared) == known.compared;
  }
#endif
  return ::SameName(name, shape.names.data() + known.at);
}

bool CAttributeShapes::Matches(const Shape& shape) const {
  if (shape.blocks.size() != m_count) return false;
  for (size_t i = 0; i < m_count; ++i) {
    if (!SameName(m_names[i], shape, i)) return false;
  }
  return true;
}

void CAttributeShapes::Read(pugi::xml_node element) {
  // The names are checked against the shape of the row before while the values are read: one pass in the common
  // case, and the names are kept only for a row of another shape (read again in a second pass).
  const Shape* last = m_shapes.empty() ? nullptr : &m_shapes.front();
  const size_t lastCount = last ? last->blocks.size() : 0;
  if (m_values.size() < lastCount) m_values.resize(lastCount);
  const char** values = m_values.data();
  size_t n = 0;
  bool same = last != nullptr;
  pugi::xml_attribute a = element.first_attribute();
  for (; same; a = a.next_attribute(), ++n) {
    const char* name = a.name();
    if (*name == '\0') break;  // past the last attribute (a parsed attribute never has an empty name)
    same = n < lastCount && SameName(name, *last, n);
    if (same) values[n] = a.value();
  }
  if (same && n == lastCount) {
    m_count = n;
    m_current = last;
    return;
  }
  n = 0;
  for (a = element.first_attribute();; a = a.next_attribute(), ++n) {
    const char* name = a.name();
    if (*name == '\0') break;
    if (n == m_names.size()) m_names.resize(n + kRoomStep);
    if (n == m_values.size()) m_values.resize(n + kRoomStep);
    m_names[n] = name;
    m_values[n] = a.value();
  }
  m_count = n;
  for (size_t j = 1; j < m_shapes.size(); ++j) {
    if (!Matches(m_shapes[j])) continue;
    std::rotate(m_shapes.begin(), m_shapes.begin() + static_cast<std::ptrdiff_t>(j),
                m_shapes.begin() + static_cast<std::ptrdiff_t>(j) + 1);
    m_current = &m_shapes.front();
    return;
  }
  Learn();
}

void CAttributeShapes::Learn() {
  Shape shape;
  std::vector<uint32_t> hashes(m_count);
  shape.blocks.resize(m_count);
  for (size_t i = 0; i < m_count; ++i) {
    const size_t length = std::strlen(m_names[i]);
    Name& block = shape.blocks[i];
    block.at = static_cast<uint32_t>(shape.names.size());
    if (length < sizeof block.bytes) {
      std::memcpy(block.bytes, m_names[i], length);
      block.compared = (1u << (length + 1)) - 1;
    }
    shape.names.append(m_names[i], length).push_back('\0');
    hashes[i] = NameHash(m_names[i]);
  }
  shape.positions.assign(m_entryNames.size(), -1);
  for (size_t k = 0; k < m_entryNames.size(); ++k) {
    for (size_t i = 0; i < m_count; ++i) {
      // The first attribute of the name, as a search of the element from its start finds it.
      if (hashes[i] == m_entryHashes[k] && ::SameName(m_names[i], m_entryNames[k])) {
        shape.positions[k] = static_cast<int>(i);
        break;
      }
    }
  }
  if (m_shapes.size() == kMostShapes) m_shapes.pop_back();
  m_shapes.insert(m_shapes.begin(), std::move(shape));
  m_current = &m_shapes.front();
}
