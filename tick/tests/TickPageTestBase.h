#pragma once
// A real page (offscreen) set up for tick panes: the tick pane and its settings registered, fonts that measure, an
// empty quote store; tearing down puts the placeholder pane and the placeholder kinds back.
#include <string>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

class TickPageTestBase : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CTickPaneWnd::Register());
    ASSERT_TRUE(RegisterTickModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(16);
    CQuoteStore::Clear();
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd));
    for (int kind = kTickKindFirst; kind <= kTickKindLast; ++kind) CTickPaneWnd::RegisterChildClass(kind, nullptr);
    CTickPaneWnd::SetUserValueHook(nullptr);
    CExchAuthUtil::Reset();
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  // A symbol of the exchange and type, its short code the first four letters of its id.
  static void AddPageSymbol(const std::string& id, int exchange, int type) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(exchange, id, id.substr(0, 4), id), CStockAttr(id, exchange, type));
  }
};
