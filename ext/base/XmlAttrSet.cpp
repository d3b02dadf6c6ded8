#include "ext/base/XmlAttrSet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace {

class CXmlAttrSetTree;

// A pugixml handle is one pointer to the library's own node or attribute, and a null one is a null pointer, but
// comparing or testing a handle calls into the library: the attribute lookups of a page set's load compared and
// tested handles a million times. The handle's bits are compared here instead.
template <typename Handle>
std::uintptr_t HandleBits(const Handle& handle) {
  static_assert(sizeof(Handle) == sizeof(std::uintptr_t) && std::is_trivially_copyable_v<Handle>);
  return std::bit_cast<std::uintptr_t>(handle);
}
template <typename Handle>
bool IsNull(const Handle& handle) {
  return HandleBits(handle) == 0;
}
template <typename Handle>
bool SameHandle(const Handle& a, const Handle& b) {
  return HandleBits(a) == HandleBits(b);
}

// Whether two runs of `size` bytes are equal, compared in place: attribute names are a few letters to a few
// dozen, for which a call to the library's memcmp cost more than the comparison. Runs of four bytes or more
// compare as words, the first and the last word overlapping where the size is not a multiple of a word.
bool SameBytes(const char* a, const char* b, size_t size) {
  const auto word4 = [](const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  };
  const auto word8 = [](const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  };
  if (size >= 8) {
    for (size_t at = 0; at + 8 < size; at += 8)
      if (word8(a + at) != word8(b + at)) return false;
    return word8(a + size - 8) == word8(b + size - 8);
  }
  if (size >= 4) return word4(a) == word4(b) && word4(a + size - 4) == word4(b + size - 4);
  for (size_t at = 0; at < size; ++at)
    if (a[at] != b[at]) return false;
  return true;
}

class CXmlAttrSetImpl : public IAttrSet {
 public:
  CXmlAttrSetImpl() = default;
  void Attach(pugi::xml_node node, CXmlAttrSetTree* tree) {
    m_node = node;
    m_tree = tree;
  }

  std::string GetName() const override { return m_node.name(); }

  IAttrSet* GetChild(const std::string& name) override;
  IAttrSet* GetChild(const std::string& name, const std::string& key, int value) override;
  IAttrSet* AppendChild(const std::string& name) override;
  std::vector<IAttrSet*> GetChildren() override;
  void VisitChildren(ChildVisit visit, void* target) override;

  bool HasAttr(std::string_view name) const override;
  bool GetAttrText(std::string_view name, std::string& value) const override;
  bool GetAttrView(std::string_view name, std::string_view& value) const override;
  void SetAttrText(std::string_view name, const std::string& value) override;
  void RemoveAttr(std::string_view name) override;

  std::vector<std::pair<std::string, std::string>> GetAttrs() const override {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute attr : m_node.attributes()) out.emplace_back(attr.name(), attr.value());
    return out;
  }

  std::string GetText() const override { return m_node.text().get(); }
  void SetText(const std::string& text) override { m_node.text().set(text.c_str()); }

  std::string GetXml() const override {
    std::string text;
    WriteXml([&text](std::string_view piece) { text.append(piece); });
    return text;
  }

  void WriteXml(const XmlSink& sink) const override {
    struct SinkWriter : pugi::xml_writer {
      explicit SinkWriter(const XmlSink& to) : sink(to) {}
      void write(const void* data, size_t size) override {
        sink(std::string_view(static_cast<const char*>(data), size));
      }
      const XmlSink& sink;
    } writer(sink);
    // Without indentation: indented text grows with the square of the nesting depth, so a deeply nested
    // element would take memory out of all proportion to its size.
    m_node.print(writer, "", pugi::format_raw);
  }


  void Release() override;

 private:
  // The element's first attribute of that name, through the tree's index.
  pugi::xml_attribute FindAttr(std::string_view name) const;
  // The set over a child element that may have one already.
  CXmlAttrSetImpl* SetOfChild(pugi::xml_node child);
  // The set over a child element just appended, which has none yet.
  CXmlAttrSetImpl* SetOfNewChild(pugi::xml_node child);
  void Link(CXmlAttrSetImpl* child);
  // Puts the sets of the element children first in the list, in document order; their number.
  size_t OrderChildSets();

  pugi::xml_node m_node;
  CXmlAttrSetTree* m_tree = nullptr;
  // The sets handed out over this element's children, in document order as far as the element was walked.
  // Each child's set is found among its siblings' and never in a search of every set of the tree, so handing
  // one out costs no more than finding its element did.
  CXmlAttrSetImpl* m_firstChild = nullptr;
  CXmlAttrSetImpl* m_lastChild = nullptr;
  CXmlAttrSetImpl* m_next = nullptr;
};

// The attributes of the element a tree's sets read or wrote last, found by name through a small hash table:
// loaders ask a settings element for forty names of which many are missing, and a walk over its attributes
// for each would compare every name with every other. Loaders and savers take an element's attributes one
// after another, so one element's attributes are indexed at a time, in a table the tree keeps.
class CAttrIndex {
 public:
  // Of the name as pugixml reads it (up to its first NUL): its length and three of its letters, where the
  // short words that name attributes differ (the Show... names of a quote list in length, middle or end).
  static std::uint32_t Hash(std::string_view name) {
    const size_t length = name.size();
    if (length == 0) return 0;
    const auto at = [name](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])); };
    const std::uint32_t mixed =
        static_cast<std::uint32_t>(length) ^ at(0) << 8 ^ at(length / 2) << 16 ^ at(length - 1) << 24;
    return mixed * 0x9E3779B1u;
  }

  // The element's first attribute of that name, or a null one; `owner` is the set over the element.
  pugi::xml_attribute Find(const void* owner, pugi::xml_node element, std::string_view name, std::uint32_t hash) {
    if (owner != m_owner || !SameHandle(element.last_attribute(), m_last)) Make(owner, element);
    for (size_t i = SlotOf(hash);; i = (i + 1) & (m_slots.size() - 1)) {
      const Slot& slot = m_slots[i];
      if (slot.round != m_round) return pugi::xml_attribute();
      if (slot.hash == hash && slot.length == name.size() && SameBytes(slot.name, name.data(), name.size()))
        return slot.attr;
    }
  }

  // After a Find for the same set that found nothing.
  void Appended(pugi::xml_attribute attr, std::uint32_t hash) {
    Insert(attr, NameOf(attr), hash);
    m_last = attr;
  }

  // The set's element's attributes changed otherwise than by an append.
  void Forget(const void* owner) {
    if (owner == m_owner) m_owner = nullptr;
  }

 private:
  // A slot holds an attribute of the element indexed in its round; the others are empty, so indexing the
  // next element needs no clearing of the table. The name is kept beside the attribute, so a lookup compares
  // it without asking pugixml for it again.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t round = 0;
    pugi::xml_attribute attr;
    const char* name = nullptr;
    size_t length = 0;
  };

  // As pugixml reads a name: up to its first NUL.
  static std::string_view NameOf(pugi::xml_attribute attr) { return attr.name(); }
  static constexpr unsigned kFirstSlotBits = 6;

  // From the hash's high bits, where the multiplication mixed every letter in.
  size_t SlotOf(std::uint32_t hash) const { return hash >> (32 - m_slotBits); }

  void Make(const void* owner, pugi::xml_node element) {
    m_owner = owner;
    if (m_slots.empty()) {
      m_slotBits = kFirstSlotBits;
      m_slots.assign(size_t{1} << m_slotBits, Slot{});
    }
    if (++m_round == 0) {
      // The rounds wrapped: every slot is emptied once.
      m_slots.assign(m_slots.size(), Slot{});
      m_round = 1;
    }
    m_count = 0;
    m_last = pugi::xml_attribute();
    for (pugi::xml_attribute attr = element.first_attribute(); !IsNull(attr); attr = attr.next_attribute()) {
      const std::string_view name = NameOf(attr);
      Insert(attr, name, Hash(name));
      m_last = attr;
    }
  }

  // A name held twice keeps its first attribute, the one a walk from the start finds.
  void Insert(pugi::xml_attribute attr, std::string_view name, std::uint32_t hash) {
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    for (size_t i = SlotOf(hash);; i = (i + 1) & (m_slots.size() - 1)) {
      Slot& slot = m_slots[i];
      if (slot.round != m_round) {
        slot = Slot{hash, m_round, attr, name.data(), name.size()};
        ++m_count;
        return;
      }
      if (slot.hash == hash && std::string_view(slot.name, slot.length) == name) return;
    }
  }

  void Grow() {
    std::vector<Slot> old = std::move(m_slots);
    ++m_slotBits;
    m_slots.assign(size_t{1} << m_slotBits, Slot{});
    for (const Slot& slot : old) {
      if (slot.round != m_round) continue;
      size_t i = SlotOf(slot.hash);
      while (m_slots[i].round == m_round) i = (i + 1) & (m_slots.size() - 1);
      m_slots[i] = slot;
    }
  }

  const void* m_owner = nullptr;
  // The element's last attribute when it was indexed or last added to: an attribute appended past the sets
  // (by the sets of another tree) has the element indexed again.
  pugi::xml_attribute m_last;
  std::vector<Slot> m_slots;
  unsigned m_slotBits = 0;
  std::uint32_t m_round = 0;
  size_t m_count = 0;
};

// What a top-level set shares with every set it hands out: whether missing children are created, the index
// of the attributes last used, and the sets themselves, one per element. The sets lie in blocks, so a set
// handed out costs no allocation of its own and none moves while the tree lives.
class CXmlAttrSetTree {
 public:
  explicit CXmlAttrSetTree(bool create) : m_create(create) {}
  CXmlAttrSetTree(const CXmlAttrSetTree&) = delete;
  CXmlAttrSetTree& operator=(const CXmlAttrSetTree&) = delete;

  bool Creates() const { return m_create; }
  bool IsRoot(const CXmlAttrSetImpl* set) const { return !m_blocks.empty() && set == &m_blocks.front()[0]; }
  CAttrIndex& Attrs() { return m_attrs; }

  CXmlAttrSetImpl* NewSet(pugi::xml_node node) {
    if (m_usedInLast == m_lastBlockSets) {
      m_lastBlockSets = m_blocks.empty() ? kFirstBlockSets : std::min(m_lastBlockSets * 2, kLargestBlockSets);
      m_blocks.push_back(std::make_unique<CXmlAttrSetImpl[]>(m_lastBlockSets));
      m_usedInLast = 0;
    }
    CXmlAttrSetImpl* set = &m_blocks.back()[m_usedInLast++];
    set->Attach(node, this);
    return set;
  }

 private:
  // Blocks double from the first up to the largest, so a set over a small element holds little and no block
  // is so large that the allocator maps it apart.
  static constexpr size_t kFirstBlockSets = 16;
  static constexpr size_t kLargestBlockSets = 1024;

  bool m_create;
  CAttrIndex m_attrs;
  std::vector<std::unique_ptr<CXmlAttrSetImpl[]>> m_blocks;
  size_t m_lastBlockSets = 0;
  size_t m_usedInLast = 0;
};

CXmlAttrSetImpl* CXmlAttrSetImpl::SetOfChild(pugi::xml_node child) {
  for (CXmlAttrSetImpl* set = m_firstChild; set != nullptr; set = set->m_next)
    if (SameHandle(set->m_node, child)) return set;
  return SetOfNewChild(child);
}

CXmlAttrSetImpl* CXmlAttrSetImpl::SetOfNewChild(pugi::xml_node child) {
  CXmlAttrSetImpl* set = m_tree->NewSet(child);
  Link(set);
  return set;
}

void CXmlAttrSetImpl::Link(CXmlAttrSetImpl* child) {
  if (m_lastChild != nullptr)
    m_lastChild->m_next = child;
  else
    m_firstChild = child;
  m_lastChild = child;
}

IAttrSet* CXmlAttrSetImpl::GetChild(const std::string& name) {
  pugi::xml_node child = m_node.child(name.c_str());
  if (!IsNull(child)) return SetOfChild(child);
  if (!m_tree->Creates()) return nullptr;
  return SetOfNewChild(m_node.append_child(name.c_str()));
}

IAttrSet* CXmlAttrSetImpl::GetChild(const std::string& name, const std::string& key, int value) {
  const std::string wanted = std::to_string(value);
  for (pugi::xml_node child = m_node.child(name.c_str()); !IsNull(child); child = child.next_sibling(name.c_str())) {
    pugi::xml_attribute attr = child.attribute(key.c_str());
    if (!IsNull(attr) && wanted == attr.value()) return SetOfChild(child);
  }
  if (!m_tree->Creates()) return nullptr;
  pugi::xml_node child = m_node.append_child(name.c_str());
  child.append_attribute(key.c_str()).set_value(wanted.c_str());
  return SetOfNewChild(child);
}

IAttrSet* CXmlAttrSetImpl::AppendChild(const std::string& name) {
  pugi::xml_node child = m_node.append_child(name.c_str());
  return child ? SetOfNewChild(child) : nullptr;
}

size_t CXmlAttrSetImpl::OrderChildSets() {
  // One walk along the children and their sets together, which puts the sets in document order: a set out of
  // place is looked for among the sets not yet passed and moved to its place, a child without one gets one
  // there. Sets whose elements are gone (removed past the sets) stay at the end.
  size_t count = 0;
  CXmlAttrSetImpl** place = &m_firstChild;
  for (pugi::xml_node child = m_node.first_child(); !IsNull(child); child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    CXmlAttrSetImpl* set = *place;
    if (set == nullptr || !SameHandle(set->m_node, child)) {
      CXmlAttrSetImpl** found = place;
      while (*found != nullptr && !SameHandle((*found)->m_node, child)) found = &(*found)->m_next;
      if (*found != nullptr) {
        set = *found;
        *found = set->m_next;
      } else {
        set = m_tree->NewSet(child);
      }
      set->m_next = *place;
      *place = set;
    }
    ++count;
    place = &set->m_next;
  }
  m_lastChild = nullptr;
  for (CXmlAttrSetImpl* set = m_firstChild; set != nullptr; set = set->m_next) m_lastChild = set;
  return count;
}

std::vector<IAttrSet*> CXmlAttrSetImpl::GetChildren() {
  const size_t count = OrderChildSets();
  std::vector<IAttrSet*> out;
  out.reserve(count);
  CXmlAttrSetImpl* set = m_firstChild;
  for (size_t i = 0; i < count; ++i, set = set->m_next) out.push_back(set);
  return out;
}

void CXmlAttrSetImpl::VisitChildren(ChildVisit visit, void* target) {
  // Only appends can change the list while the visit runs, and they go past the sets counted here.
  const size_t count = OrderChildSets();
  CXmlAttrSetImpl* set = m_firstChild;
  for (size_t i = 0; i < count; ++i, set = set->m_next) visit(target, set);
}

pugi::xml_attribute CXmlAttrSetImpl::FindAttr(std::string_view name) const {
  return m_tree->Attrs().Find(this, m_node, name, CAttrIndex::Hash(name));
}

bool CXmlAttrSetImpl::HasAttr(std::string_view name) const { return !IsNull(FindAttr(name)); }

bool CXmlAttrSetImpl::GetAttrText(std::string_view name, std::string& value) const {
  pugi::xml_attribute attr = FindAttr(name);
  if (IsNull(attr)) return false;
  value = attr.value();
  return true;
}

bool CXmlAttrSetImpl::GetAttrView(std::string_view name, std::string_view& value) const {
  pugi::xml_attribute attr = FindAttr(name);
  if (IsNull(attr)) return false;
  value = attr.value();
  return true;
}

void CXmlAttrSetImpl::SetAttrText(std::string_view name, const std::string& value) {
  CAttrIndex& attrs = m_tree->Attrs();
  const std::uint32_t hash = CAttrIndex::Hash(name);
  pugi::xml_attribute attr = attrs.Find(this, m_node, name, hash);
  if (IsNull(attr)) {
    // pugixml takes names ended by a NUL, which a view need not be.
    attr = m_node.append_attribute(std::string(name).c_str());
    attrs.Appended(attr, hash);
  }
  attr.set_value(value.c_str());
}

void CXmlAttrSetImpl::RemoveAttr(std::string_view name) {
  pugi::xml_attribute attr = FindAttr(name);
  m_tree->Attrs().Forget(this);
  if (!IsNull(attr)) m_node.remove_attribute(attr);
}

void CXmlAttrSetImpl::Release() {
  // Only the top-level set ends the tree; the sets it handed out end with it.
  if (m_tree->IsRoot(this)) delete m_tree;
}

}  // namespace

IAttrSet* CXmlAttrSet::Create(const pugi::xml_node& element, bool createChildren) {
  if (!element) return nullptr;
  auto* tree = new CXmlAttrSetTree(createChildren);
  return tree->NewSet(element);
}
