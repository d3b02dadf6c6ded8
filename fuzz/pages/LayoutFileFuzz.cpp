// A layout file from arbitrary bytes, as the layout lists read a user's layout for its thumbnail: the XML
// reader with its code-page conversion, then the layout element.
#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "controls/Layout.h"
#include "ext/base/XMLHelper.h"
#include "ext/base/XmlAttrSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pugi::xml_document doc;
  if (!CXMLHelper::ParseXMLText(std::string(reinterpret_cast<const char*>(data), size), doc)) return 0;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
  CLayout layout;
  if (layout.Load(root.get()) && layout.IsValid()) {
    for (int i = 0; i < layout.GetAreaCount(); ++i) (void)layout.GetArea(i);
  }
  return 0;
}
