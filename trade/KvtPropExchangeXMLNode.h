#pragma once
// The node through which a trade container reads one View element of a group for its view: it never makes a
// section, so a view whose element is missing keeps its defaults.

#include <string>

#include "ext/base/PropExchangeXMLNode.h"

class CKvtPropExchangeXMLNode : public CXTPPropExchangeXMLNode {
 public:
  CKvtPropExchangeXMLNode(BOOL loading, const CXTPPropExchangeXMLNode& parent, const std::string& section)
      : CXTPPropExchangeXMLNode(loading, parent, section) {}

  // Looks the section up on the first call only; TRUE while the document, the parent element and the section
  // all exist.
  BOOL OnBeforeExchange() override;

 private:
  bool m_initialized = false;
};
