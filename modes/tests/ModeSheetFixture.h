#pragma once
// The modes' sheets on a real page set-up (offscreen): the tick pane and its settings registered, the string
// table loaded, a fresh install folder whose user data folder takes def.xml, and no application hooks.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/Config.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "modes/ModeSheetHooks.h"
#include "pages/model/DefaultModeSet.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"
#include "testsupport/TempFolder.h"
#include "tick/tests/TickPageTestBase.h"

class ModeSheetTestBase : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    SetDataFolder(m_folder);
    SetRegistryFolder(m_folder + "/Config");
    ASSERT_TRUE(CConfig::SetBaseFolder(m_folder));
    CConfig::SetUserID("");
    CDefaultModeSet::Install();
    CDefaultModeSet::Get().ResetAll();
    // A frame manager whose trade bar allows the default buttons.
    SetModeSheetHooks({[] { return std::optional<int>(0); }, {}});
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetModeSheetHooks({});
    CConfig::SetDefaultPageHandler({});
    CDefaultModeSet::Get().ResetAll();
    SetRegistryFolder("");
    SetDataFolder("");
    std::error_code ignored;
    TickPageTestBase::TearDown();
  }
  TempFolder m_temp{"vkmodes"};  // removed with what the test left when the fixture goes
  const std::string m_folder = m_temp.Path();
};

// The stock manager started with two user lists of one stock each, the first its default list: the lists the list
// steps and pages name. Null when the manager does not start.
inline CKVSymbolListMgr* StartWithTwoUserLists(CStockMgr& mgr, const char* defaultId, const char* defaultName,
                                                const char* otherId, const char* otherName) {
  if (!mgr.Init(std::string(), std::string())) return nullptr;
  CKVSymbolListMgr* lists = mgr.GetSymbolListMgr();
  if (lists == nullptr || !lists->AddSymbolList(defaultId, kListUser, defaultName, "2330.TW", 1) ||
      !lists->AddSymbolList(otherId, kListUser, otherName, "2882.TW", 1))
    return nullptr;
  lists->SetDefaultListID(defaultId);
  return lists;
}

// The centre of a control of a page, in the page's client coordinates (where a tip is asked); (-1, -1) without it.
inline CPoint CentreOf(CDialog& page, int id) {
  CWnd* control = page.GetDlgItem(id);
  EXPECT_NE(control, nullptr) << id;
  if (control == nullptr) return CPoint(-1, -1);
  CRect rect;
  control->GetWindowRect(&rect);
  ScreenToClient(page.GetSafeHwnd(), &rect);
  return rect.CenterPoint();
}

// The alert groups of the quote table's alert pages: Taiwan's price alerts (marks 2, 0, 1 and 3 in the group's
// order), Hong Kong's volume alert, and a second-family group for users with its feature code.
inline void AddQuoteAlertGroups(CKVSymbolListMgr* lists) {
  lists->AddGroup(kGroupAlert, "ALERT_TW", "PRICE", {"AL1.TW", "AL2.TW", "AL3.TW", "AL4.TW"});
  lists->SetGroupTitle(kGroupAlert, "ALERT_TW", "台股警示");
  lists->AddGroup(kGroupAlert, "ALERT_HK", "VOLUME", {"AL9.HK"});
  lists->SetGroupTitle(kGroupAlert, "ALERT_HK", "港股警示");
  lists->AddGroup(kGroupAlert2, "ALERT_TW_2", "ALL", {"AL1.TW"});
  lists->SetGroupTitle(kGroupAlert2, "ALERT_TW_2", "台股警示(訊號)");
  lists->SetBaseAttrs(kBaseAttrAlerts, {{1, "AL1.TW", "flat", 2}, {1, "AL2.TW", "up", 0}, {1, "AL3.TW", "down", 1},
                                        {1, "AL4.TW", "hidden", 3}, {7, "AL9.HK", "big", 2}});
}

// A step showing a Taiwan symbol through the exchange-table lookup: shown with no table yet (as the symbol library
// knows it) and with a table listing Taiwan, not with one without it. shownText opens the step and reads its edit.
inline void ExpectShownOnlyOnListedExchanges(const std::string& symbol, const std::function<std::string()>& shownText) {
  const struct {
    std::vector<CExchInfo> table;
    bool shown;
  } rows[] = {{{}, true}, {{{7, "HK", "Hong Kong", 1}, {1, "TW", "Taiwan", 1}}, true}, {{{7, "HK", "Hong Kong", 1}}, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.table.size());
    CStockKey::SetExchInfo(row.table);
    const std::string shown = shownText();
    EXPECT_EQ(shown.rfind(symbol, 0) == 0, row.shown) << shown;
    EXPECT_EQ(shown.empty(), !row.shown) << shown;
  }
  CStockKey::SetExchInfo({});
}
