#include "trade/KvtPropExchangeXMLNode.h"

BOOL CKvtPropExchangeXMLNode::OnBeforeExchange() {
  if (!m_initialized) {
    m_initialized = true;
    if (!HasDocument() || ParentNode() == nullptr) return FALSE;
    SetSectionNode(FindSection());
  }
  return HasDocument() && ParentNode() != nullptr && SectionNode() != nullptr ? TRUE : FALSE;
}
