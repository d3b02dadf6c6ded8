#pragma once
// Reads a page file of the demo installation the way the program does, its check sum verified.

#include <fstream>
#include <iterator>
#include <string>

#include <pugixml.hpp>

#include "ext/base/XmlAttrSet.h"
#include "pages/model/MultiPageData.h"

// FALSE when the file is missing, is no XML or the page set refuses it.
inline BOOL LoadShippedPageSet(const std::string& relativePath, CMultiPageData& set) {
  CMultiPageData::SetCheckSanity(TRUE);
  std::ifstream file(std::string(VK_SOURCE_DIR) + "/install/" + relativePath, std::ios::binary);
  if (!file.good()) return FALSE;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  pugi::xml_document xml;
  if (!xml.load_string(text.c_str())) return FALSE;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(xml.document_element(), false);
  return set.LoadFromRoot(root.get(), FALSE);
}
