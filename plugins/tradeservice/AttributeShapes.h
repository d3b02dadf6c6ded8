#pragma once
// Finds the attributes a field table reads on each row of an answer. The rows of one answer come in a few
// shapes (the same attribute names in the same order), so the position of each table entry's attribute is
// learned once per shape: a row then costs one name compare per attribute, not a search per table entry.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

struct ParseField;

class CAttributeShapes {
 public:
  // Binds the table (its entries up to the one with the empty name); the shapes learned for another table are
  // forgotten.
  void SetTable(const ParseField* table);
  // Reads the element's attributes. Afterwards Value(k) is the value of the attribute that entry k names (the
  // first of that name), or null when the element has none; the values are views of the element's document.
  void Read(pugi::xml_node element);
  const char* Value(size_t k) const {
    const int at = m_current->positions[k];
    return at < 0 ? nullptr : m_values[static_cast<size_t>(at)];
  }
  size_t Entries() const { return m_entryNames.size(); }
  // The same as Value, for a loop over the entries: per entry the index of its attribute (-1: none) in the
  // element's values. Valid until the next Read.
  const int* Positions() const { return m_current->positions.data(); }
  const char* const* Values() const { return m_values.data(); }

 private:
  // Shapes kept at once: rows that leave out one or two optional attributes stay within them.
  static constexpr size_t kMostShapes = 8;
  // One attribute name of a shape, as it is compared: a name of up to 15 bytes with its NUL fits one block, which
  // is compared with the row's name in one step; a longer one is compared byte by byte.
  struct alignas(16) Name {
    char bytes[16] = {};   // the name, its NUL and zeros
    uint32_t compared = 0;  // the bits of the block's bytes that must match (the name's and its NUL's); 0: long
    uint32_t at = 0;       // where the whole name begins in the shape's names
  };
  struct Shape {
    std::string names;           // the attribute names in document order, each ended by a NUL
    std::vector<Name> blocks;    // per attribute, the name as it is compared
    std::vector<int> positions;  // per table entry: the index of its attribute, -1 when the shape lacks it
  };
  static bool SameName(const char* name, const Shape& shape, size_t i);
  bool Matches(const Shape& shape) const;
  void Learn();

  const ParseField* m_table = nullptr;
  std::vector<const char*> m_entryNames;
  std::vector<uint32_t> m_entryHashes;
  std::vector<Shape> m_shapes;     // the most recently matched first
  const Shape* m_current = nullptr;
  // The element's attribute values, in order: the first m_count entries (the room is kept). The names are kept
  // only for an element of another shape than the one before, to match or learn its shape.
  std::vector<const char*> m_names;
  std::vector<const char*> m_values;
  size_t m_count = 0;
};
