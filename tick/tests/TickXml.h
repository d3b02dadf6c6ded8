#pragma once
// Mode elements of the tick tests: a parsed element to read, an empty one to write, its attributes as text.

#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ext/base/XmlAttrSet.h"

struct TickXml {
  explicit TickXml(const std::string& text) { EXPECT_TRUE(doc.load_string(text.c_str())) << text; }
  TickXml() { doc.append_child("Mode"); }
  AttrSetPtr Reader() { return CXmlAttrSet::CreatePtr(doc.document_element(), false); }
  AttrSetPtr Writer() { return CXmlAttrSet::CreatePtr(doc.document_element(), true); }
  bool Has(const char* attr) const { return static_cast<bool>(doc.document_element().attribute(attr)); }
  std::string Text() const {
    std::ostringstream out;
    doc.document_element().print(out, "", pugi::format_raw);
    return out.str();
  }
  pugi::xml_document doc;
};
