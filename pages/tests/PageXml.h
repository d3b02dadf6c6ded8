#pragma once
// Helpers of the page-model tests: documents from text, the text a saver writes, fixture files.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ext/base/XmlAttrSet.h"

// The page-model tests' fixture folder (other folders' tests use only the documents below).
#ifdef VK_PAGES_FIXTURES
inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VK_PAGES_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
#endif

// A parsed document; the test fails when the text does not parse.
struct XmlDoc {
  explicit XmlDoc(const std::string& text) { ok = static_cast<bool>(doc.load_string(text.c_str())); }
  XmlDoc() = default;
  AttrSetPtr Reader() { return CXmlAttrSet::CreatePtr(doc.document_element(), false); }
  AttrSetPtr Writer(const char* rootName) {
    if (!doc.document_element()) doc.append_child(rootName);
    return CXmlAttrSet::CreatePtr(doc.document_element(), true);
  }
  std::string Text() const {
    std::ostringstream out;
    doc.document_element().print(out, "\t", pugi::format_default);
    return out.str();
  }
  // Without indentation, which would grow with the square of the nesting depth.
  std::string RawText() const {
    std::ostringstream out;
    doc.document_element().print(out, "", pugi::format_raw);
    return out.str();
  }
  pugi::xml_document doc;
  bool ok = false;
};
