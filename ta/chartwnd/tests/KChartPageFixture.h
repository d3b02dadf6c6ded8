#pragma once
// A page of one K-chart pane on a symbol over a two-symbol list (offscreen), with its own install folder so the
// chart styles and settings it saves go to a temporary place; message boxes, dialogs and menus answered by the
// test are reset at the end.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "testsupport/TempFolder.h"

class KChartPageTestBase : public PageWindowTestBase {
 protected:
  static constexpr const char* kFirstSymbol = "2330.TW";
  static constexpr const char* kSecondSymbol = "2317.TW";

  void SetUp() override {
    PageWindowTestBase::SetUp();
    SetDataFolder(m_folder);
    SetRegistryFolder(m_folder + "/Config");
    ASSERT_TRUE(CConfig::SetBaseFolder(m_folder));
    CConfig::SetUserID("");
    ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
    ASSERT_TRUE(CKChartPaneWnd::Register());
    ASSERT_TRUE(RegisterKChartModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    m_keyboardType = g_pSysParam->GetKeyBoardType();
    CQuoteStore::Clear();
    for (const char* id : {kFirstSymbol, kSecondSymbol}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id).substr(0, 4), id), CStockAttr(id, 1, 1));
      CQuoteStore::SetField(id, 48, 60000, "600.00");
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Two",
                                               std::string(kFirstSymbol) + "," + kSecondSymbol, 1);
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    CMenu::SetTrackResponder(nullptr);
    g_pSysParam->SetKeyBoardType(m_keyboardType);
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_KCHART, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
    SetRegistryFolder("");
    SetDataFolder("");
    std::error_code ignored;
  }
  // The page of daily bars of the first symbol over the list.
  void OpenKChartPage() {
    Open({{PM_KCHART}}, [](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CKChartModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_KCHART));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(kFirstSymbol, TRUE, 0);
      data->SetListID(CListID(kListUser, "L1"));
      data->SetFreq(8);
    });
    ASSERT_NE(Pane(), nullptr);
  }
  CKChartPaneWnd* Pane() const { return dynamic_cast<CKChartPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CKChartModeData* Data() const { return Pane()->GetKModeData(); }

  TempFolder m_temp{"vkkpage"};  // removed with what the test left when the fixture goes
  const std::string m_folder = m_temp.Path();
  BOOL m_keyboardType = 0;
};
