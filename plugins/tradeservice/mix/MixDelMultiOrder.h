#pragma once
// Cancellations of domestic stock, futures and Hong Kong orders for several accounts in one post (page
// "eXMultiCancelOrder.aspx").

#include "plugins/tradeservice/mix/MixOrderBase.h"

class CXMLParser_MixDelMultiOrder : public CXMLParser_MixOrderBase {
 public:
  CXMLParser_MixDelMultiOrder() : CXMLParser_MixOrderBase(true) {}
  std::string GetPageName() const override { return "eXMultiCancelOrder.aspx"; }
  std::string GetApiName() const override { return "eXMultiCancelOrder"; }
};
