#pragma once
// A tick pane on a real page (offscreen) hosting the windows under test in its kinds, with a listed Taiwan stock
// and a Hong Kong stock in the quote store.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "tick/tests/TickPageTestBase.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

constexpr const char* kHostListed = "2330.TW";
constexpr const char* kHostHongKong = "0005.HK";

class TickHostTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kHostListed, "2330", kHostListed), CStockAttr(kHostListed, 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kHostHongKong, "0005", kHostHongKong),
                           CStockAttr(kHostHongKong, kTickHongKongExchange, kTickHongKongSymbolType));
  }
  // A tick page on the symbol in layout 2 whose chart place (kind 1) shows the class under test.
  void OpenWith(const CRuntimeClass* cls, const std::string& symbol) {
    ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindChart, cls));
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(2);
      data->SetRotatePaneID(std::vector<UINT>{3});
      data->SetSubchart(3);
      data->Validate();  // fonts and sizes, as a loaded page has them
    });
  }
  CTickPaneWnd* Pane() const { return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CTickChildWnd* Hosted() const { return Pane() != nullptr ? Pane()->GetChild(kTickKindChart) : nullptr; }
};
