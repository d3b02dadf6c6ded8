#pragma once
// CModePS_BidAsk: the settings sheet of the bid/ask statistics pane (pane mode 7) over a copy of its
// CBidAskModeData: market, parts, chart, frequency and table on page 1, the charts offered, title and fonts on
// page 2.

#include <memory>

#include "modes/ModePP_BidAsk_1.h"
#include "modes/ModePP_BidAsk_2.h"
#include "modes/ModePropertySheet.h"

class CBidAskModeData;

class CModePS_BidAsk : public CModePropertySheet {
 public:
  CModePS_BidAsk(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CBidAskModeData* GetBidAskData() const;
  CModePP_BidAsk_1& GetPage1() { return m_page1; }
  CModePP_BidAsk_2& GetPage2() { return m_page2; }

 protected:
  BOOL OnInitDialog() override;

 private:
  CModePP_BidAsk_1 m_page1;
  CModePP_BidAsk_2 m_page2;
};
