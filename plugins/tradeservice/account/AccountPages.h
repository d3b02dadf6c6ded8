#pragma once
// Answers of the account pages that are handed on as documents rather than rows: the Data element copied
// whole, the certificate elements that carry a type, or the page's text in a character-data section.

#include <string>

#include <pugixml.hpp>

class CTarvFmt;

namespace account {

// The XML text of a node and its descendants, attributes included, in document form without declaration.
std::string OuterXml(pugi::xml_node node);
// "<Info>" + the Data element under /Result + "</Info>" into the document's Info element; false without Data.
int CopyDataElement(pugi::xml_node result, CTarvFmt* fmt);
// The text content of /Result (markup removed) as "<Info><Data>" + its character-data section + "</Data></Info>"
// into the document's Records element; false when the text cannot be read.
int CopyTextBlock(pugi::xml_node result, CTarvFmt* fmt);
// The text in a character-data section; a "]]>" inside it is split over two sections so it cannot end the
// section early and break the document.
std::string CData(const std::string& text);

}  // namespace account
