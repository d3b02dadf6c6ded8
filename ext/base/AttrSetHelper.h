#pragma once
// Typed access to the attributes of an attribute set. GetAttr is the required form: a missing or unreadable
// attribute throws CAttrSetError, which loaders catch and turn into a failed load. GetOptionalAttr gives the
// default for a missing (or unreadable) attribute. Text forms: integers in decimal, booleans 1/0, rectangles
// "left,top,right,bottom", sizes "cx,cy", number lists "1,2,3", text lists comma-joined with ',' and '\'
// escaped by a '\'.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ext/base/AttrSet.h"
#include "ext/base/IndexedChildren.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

class CListID;

class CAttrSetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CAttrSetHelper {
 public:
  // A null set makes every get throw and every set throw.
  explicit CAttrSetHelper(IAttrSet* set) : m_set(set) {}

  void GetAttr(std::string_view name, int& value) const;
  void GetAttr(std::string_view name, bool& value) const;
  void GetAttr(std::string_view name, std::string& value) const;
  void GetAttr(std::string_view name, CRect& value) const;
  void GetAttr(std::string_view name, CSize& value) const;
  void GetAttr(std::string_view name, std::vector<std::string>& value) const;
  void GetAttr(std::string_view name, std::vector<UINT>& value) const;

  void GetOptionalAttr(std::string_view name, int& value, int def) const;
  void GetOptionalAttr(std::string_view name, double& value, double def) const;
  void GetOptionalAttr(std::string_view name, bool& value, bool def) const;
  void GetOptionalAttr(std::string_view name, std::string& value, const std::string& def) const;
  void GetOptionalAttr(std::string_view name, CRect& value, const CRect& def) const;
  void GetOptionalAttr(std::string_view name, std::vector<std::string>& value,
                       const std::vector<std::string>& def) const;
  void GetOptionalAttr(std::string_view name, std::vector<UINT>& value, const std::vector<UINT>& def) const;
  // A list of signed integers whose length is the default's: a stored list of at least minCount values (and
  // no more than the default holds) overwrites the leading entries, the rest keep the default's values; a
  // shorter, longer or unreadable list gives the default.
  void GetOptionalAttr(std::string_view name, std::vector<int>& value, const std::vector<int>& def,
                       size_t minCount) const;
  // A symbol-list id stored as "type,text"; the default for a missing or unreadable one.
  void GetOptionalAttr(std::string_view name, CListID& value, const CListID& def) const;
  // The text of an attribute that may be missing: false (the value as it was) for a missing one, so a loader
  // whose default costs something to make makes it only then.
  bool GetPresentAttr(std::string_view name, std::string& value) const;

  void SetAttr(std::string_view name, const std::string& value);
  void SetAttr(std::string_view name, const char* value) { SetAttr(name, std::string(value)); }
  void SetAttr(std::string_view name, int value);
  void SetAttr(std::string_view name, double value);
  void SetAttr(std::string_view name, bool value);
  void SetAttr(std::string_view name, const CRect& value);
  void SetAttr(std::string_view name, const CSize& value);
  void SetAttr(std::string_view name, const std::vector<std::string>& value);
  void SetAttr(std::string_view name, const std::vector<UINT>& value);
  void SetAttr(std::string_view name, const std::vector<int>& value);
  void SetAttr(std::string_view name, const CListID& value);
  // The first `count` entries of an int array.
  void SetAttr(std::string_view name, const int* values, int count);

  // The children named `name` whose `key` attribute holds an index from 0 to count - 1, as GetChild(name, key, i)
  // finds them (the decimal text exactly; the first child of an index wins), in index order. One pass over the
  // children, so the cost follows the element and never the count a file claims.
  CIndexedChildren GetIndexedChildren(std::string_view name, std::string_view key, int count) const;
  // For savers writing children by index: the child of that index in `found` (an answer of GetIndexedChildren),
  // else a new child at the end with the key set, as GetChild(name, key, index) gives it to a set that creates
  // children. A loop over many indexes stays one pass.
  IAttrSet* FoundOrAppendedChild(const CIndexedChildren& found, const std::string& name, const std::string& key,
                                 int index);

  // The parsers behind the typed gets (false for text that is not of the type), for callers holding text.
  static bool ParseInt(std::string_view text, int& value);
  static bool ParseDouble(std::string_view text, double& value);
  static bool ParseBool(std::string_view text, bool& value);
  static bool ParseRect(std::string_view text, CRect& value);
  static bool ParseSize(std::string_view text, CSize& value);
  static bool ParseUIntList(std::string_view text, std::vector<UINT>& value);
  static bool ParseTextList(std::string_view text, std::vector<std::string>& value);
  // Signed integers joined by commas; an empty text is an empty list.
  static bool ParseIntList(std::string_view text, std::vector<int>& value);
  // "type,text" with a type of 0 to 7; the name is not part of the text.
  static bool ParseListID(std::string_view text, CListID& value);
  static std::string FormatListID(const CListID& value);
  static std::string FormatTextList(const std::vector<std::string>& value);
  static std::string FormatUIntList(const std::vector<UINT>& value);

 private:
  // The attribute's text, a view into the set that the typed gets parse at once; throws for a missing one.
  std::string_view Required(std::string_view name) const;
  // False for a missing one.
  bool Optional(std::string_view name, std::string_view& text) const;
  IAttrSet& Set() const;
  [[noreturn]] void Unreadable(std::string_view name, std::string_view text) const;

  IAttrSet* m_set;
};
