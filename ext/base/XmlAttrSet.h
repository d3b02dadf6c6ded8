#pragma once
// Attribute sets over pugixml elements: the one kind of IAttrSet the terminal uses for its XML files.

#include "ext/base/AttrSet.h"

namespace pugi {
class xml_node;
}  // namespace pugi

class CXmlAttrSet {
 public:
  // A set over the element (null for an empty node). With createChildren, child lookups create missing
  // children (savers); without it they answer null (loaders). The caller releases the set; the child sets it
  // hands out, one per element, belong to it and end with it (their own Release does nothing). While the set
  // lives, its elements' attributes change through its sets or by appends: an attribute removed or put before
  // an element's last one past them may be misread.
  static IAttrSet* Create(const pugi::xml_node& element, bool createChildren);
  static AttrSetPtr CreatePtr(const pugi::xml_node& element, bool createChildren) {
    return AttrSetPtr(Create(element, createChildren));
  }
};
