#pragma once
// Orders of the domestic stock, futures and Hong Kong markets for several accounts in one post (page
// "eXMultiOrder.aspx").

#include "plugins/tradeservice/mix/MixOrderBase.h"

class CXMLParser_MixMultiOrder : public CXMLParser_MixOrderBase {
 public:
  CXMLParser_MixMultiOrder() : CXMLParser_MixOrderBase(false) {}
  std::string GetPageName() const override { return "eXMultiOrder.aspx"; }
  std::string GetApiName() const override { return "eXMultiOrder"; }
};
