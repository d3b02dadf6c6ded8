#pragma once
// The attribute-set view of one XML element: how every settings object of the terminal loads and saves itself
// (attributes of one element, child elements found by name or by a key attribute such as Index).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class IAttrSet {
 public:
  virtual ~IAttrSet() = default;

  // The element's tag name.
  virtual std::string GetName() const = 0;
  // The child element of that name; a set that creates children makes a missing one, otherwise null.
  virtual IAttrSet* GetChild(const std::string& name) = 0;
  // The child of that name whose key attribute holds the value (a Mode with Index 3); created with that
  // attribute by a set that creates children, otherwise null when missing.
  virtual IAttrSet* GetChild(const std::string& name, const std::string& key, int value) = 0;
  // Always a new child at the end (for writing elements a set holds as they are).
  virtual IAttrSet* AppendChild(const std::string& name) = 0;
  // Every child element in document order.
  virtual std::vector<IAttrSet*> GetChildren() = 0;
  // The same children handed one by one to `visit`, without a list: a page set's load walks the children of
  // every pane, and a list made and freed for each was two of a pane's heap blocks. A child appended while the
  // walk runs is not visited.
  template <typename Visit>
  void ForEachChild(Visit&& visit) {
    using Target = std::remove_reference_t<Visit>;
    VisitChildren([](void* target, IAttrSet* child) { (*static_cast<Target*>(target))(child); },
                  const_cast<std::remove_const_t<Target>*>(&visit));
  }
  using ChildVisit = void (*)(void* target, IAttrSet* child);
  virtual void VisitChildren(ChildVisit visit, void* target) = 0;

  // Attribute names are views: loaders name their attributes with literals, and a name string built and measured
  // for each of a page set's hundreds of thousands of reads was a tenth of its load.
  virtual bool HasAttr(std::string_view name) const = 0;
  // FALSE (false) when the attribute is missing.
  virtual bool GetAttrText(std::string_view name, std::string& value) const = 0;
  // The same without a copy: the view into the set's own text stays valid until the element changes, so a
  // reader that parses the text at once needs no string of its own.
  virtual bool GetAttrView(std::string_view name, std::string_view& value) const = 0;
  // Adds the attribute at the end, or replaces the value of an existing one in place.
  virtual void SetAttrText(std::string_view name, const std::string& value) = 0;
  virtual void RemoveAttr(std::string_view name) = 0;
  // Every attribute, in document order.
  virtual std::vector<std::pair<std::string, std::string>> GetAttrs() const = 0;

  // The element's own text (its first text or CDATA child).
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // The element as XML text (UTF-8, without indentation or a declaration).
  virtual std::string GetXml() const = 0;
  // The same text handed to the sink piece by piece, in order, for a reader that walks it once (a check sum
  // over a whole page file) and so needs no copy of it; a piece may end inside a character.
  using XmlSink = std::function<void(std::string_view)>;
  virtual void WriteXml(const XmlSink& sink) const = 0;

  // Ends the set; the sets it handed out (children) end with it.
  virtual void Release() = 0;
};

struct AttrSetReleaser {
  void operator()(IAttrSet* set) const {
    if (set != nullptr) set->Release();
  }
};
// Owns a top-level set so it is released on every path.
using AttrSetPtr = std::unique_ptr<IAttrSet, AttrSetReleaser>;
