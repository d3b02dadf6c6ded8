#include "ext/base/XmlAttrSet.h"

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace {

class CXmlAttrSetImpl : public IAttrSet {
 public:
  CXmlAttrSetImpl(pugi::xml_node node, bool create, CXmlAttrSetImpl* root)
      : m_node(node), m_create(create), m_root(root == nullptr ? this : root) {}

  std::string GetName() const override { return m_node.name(); }

  IAttrSet* GetChild(const std::string& name) override {
    pugi::xml_node child = m_node.child(name.c_str());
    if (!child) {
      if (!m_create) return nullptr;
      child = m_node.append_child(name.c_str());
    }
    return Wrap(child);
  }

  IAttrSet* GetChild(const std::string& name, const std::string& key, int value) override {
    const std::string wanted = std::to_string(value);
    for (pugi::xml_node child = m_node.child(name.c_str()); child; child = child.next_sibling(name.c_str())) {
      pugi::xml_attribute attr = child.attribute(key.c_str());
      if (attr && wanted == attr.value()) return Wrap(child);
    }
    if (!m_create) return nullptr;
    pugi::xml_node child = m_node.append_child(name.c_str());
    child.append_attribute(key.c_str()).set_value(wanted.c_str());
    return Wrap(child);
  }

  IAttrSet* AppendChild(const std::string& name) override { return Wrap(m_node.append_child(name.c_str())); }

  std::vector<IAttrSet*> GetChildren() override {
    std::vector<IAttrSet*> out;
    for (pugi::xml_node child : m_node.children())
      if (child.type() == pugi::node_element) out.push_back(Wrap(child));
    return out;
  }

  bool HasAttr(const std::string& name) const override { return static_cast<bool>(m_node.attribute(name.c_str())); }

  bool GetAttrText(const std::string& name, std::string& value) const override {
    pugi::xml_attribute attr = m_node.attribute(name.c_str());
    if (!attr) return false;
    value = attr.value();
    return true;
  }

  void SetAttrText(const std::string& name, const std::string& value) override {
    pugi::xml_attribute attr = m_node.attribute(name.c_str());
    if (!attr) attr = m_node.append_attribute(name.c_str());
    attr.set_value(value.c_str());
  }

  void RemoveAttr(const std::string& name) override { m_node.remove_attribute(name.c_str()); }

  std::vector<std::pair<std::string, std::string>> GetAttrs() const override {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute attr : m_node.attributes()) out.emplace_back(attr.name(), attr.value());
    return out;
  }

  std::string GetText() const override { return m_node.text().get(); }
  void SetText(const std::string& text) override { m_node.text().set(text.c_str()); }

  std::string GetXml() const override {
    // Without indentation: indented text grows with the square of the nesting depth, so a deeply nested
    // element would take memory out of all proportion to its size.
    struct StringWriter : pugi::xml_writer {
      void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
      std::string text;
    } writer;
    m_node.print(writer, "", pugi::format_raw);
    return std::move(writer.text);
  }

  void Release() override {
    if (m_root == this) delete this;
  }

 private:
  IAttrSet* Wrap(pugi::xml_node node) {
    if (!node) return nullptr;
    auto& sets = m_root->m_owned;
    auto found = sets.find(node.internal_object());
    if (found != sets.end()) return found->second.get();
    auto set = std::make_unique<CXmlAttrSetImpl>(node, m_create, m_root);
    IAttrSet* raw = set.get();
    sets.emplace(node.internal_object(), std::move(set));
    return raw;
  }

  pugi::xml_node m_node;
  bool m_create;
  CXmlAttrSetImpl* m_root;
  // Only the root owns: every child set handed out below it, one per element.
  std::map<const void*, std::unique_ptr<CXmlAttrSetImpl>> m_owned;
};

}  // namespace

IAttrSet* CXmlAttrSet::Create(const pugi::xml_node& element, bool createChildren) {
  if (!element) return nullptr;
  return new CXmlAttrSetImpl(element, createChildren, nullptr);
}
