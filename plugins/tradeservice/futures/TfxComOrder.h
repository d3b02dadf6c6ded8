#pragma once
// Rebuilds a futures combination (page "efReBuildOrder.aspx", API "efReBuildOrder"): the answer confirms the order
// with its ids, time and outcome, read as the appointed close's answer is.

#include "plugins/tradeservice/futures/TfxClosedPos.h"

class CXMLParser_TfxComOrder : public CXMLParser_TfxClosedPos {
 public:
  std::string GetPageName() const override { return "efReBuildOrder.aspx"; }
  std::string GetApiName() const override { return "efReBuildOrder"; }
};
