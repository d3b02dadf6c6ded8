#pragma once
// The window fixture of the quote pane tests: a page of one quote pane in a main frame, with the quote pane
// class in mode 4's row as at start-up, symbols in the quote store and the pane's settings adjusted before the
// page opens.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"

class QuotePaneTestBase : public PageWindowTestBase {
 protected:
  // The stock manager reads its lists and column sets from these folders (none: it starts empty).
  void SetUpQuotePane(const std::string& userDataFolder = std::string(),
                      const std::string& systemFolder = std::string()) {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(stockMgr.Init(userDataFolder, systemFolder));
    ASSERT_TRUE(CQuotePaneWnd::Register());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CQuoteStore::Clear();
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_QUOTE, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
  }
  // A symbol of exchange 1 whose code is its id's first four characters, at a last price of 600.
  static void AddQuoteSymbol(const std::string& id) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), CStockAttr(id, 1, 1));
    CQuoteStore::SetField(id, 48, 60000, "600.00");
  }
  // Symbols <prefix>000.TW, <prefix>001.TW ... without quotes; their ids comma-joined, in order.
  static std::string AddNumberedSymbols(const char* prefix, int count) {
    std::string ids;
    for (int i = 0; i < count; ++i) {
      char id[16];
      std::snprintf(id, sizeof(id), "%s%03d.TW", prefix, i);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 1));
      ids += (ids.empty() ? "" : ",") + std::string(id);
    }
    return ids;
  }
  // Opens the page over the list and column set, with the quote settings adjusted.
  void OpenQuotePage(const CListID& list, const std::string& titles,
                     const std::function<void(CQuoteModeData&)>& adjust) {
    Open({{PM_QUOTE}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CQuoteModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_QUOTE));
      ASSERT_NE(data, nullptr);
      data->SetListID(list);
      data->SetTitleListID(titles);
      adjust(*data);
      // As the page model does after loading a pane's settings.
      data->Validate();
    });
  }
  // A login-service record as the login manager relays it: an int32 first, the kind at byte 72 and a text at
  // byte 76.
  static void SendServiceKvs(CQuotePaneWnd& pane, int type, std::int32_t kind, const std::string& text) {
    std::vector<char> record(kQuoteKvsRecordSize, 0);
    std::memcpy(record.data() + kQuoteKvsKindOffset, &kind, sizeof(kind));
    std::memcpy(record.data() + kQuoteKvsTextOffset, text.data(), text.size());
    pane.SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(record.data()));
  }
  CQuotePaneWnd* Pane() const { return dynamic_cast<CQuotePaneWnd*>(page->Frame(0)->GetCurPane()); }
  // The data service reports the pane's whole-list fetch (started by a sort) finished: the sort then runs.
  static void FinishBackFetch(CQuotePaneWnd& pane) {
    const int request = pane.GetBackRequest();
    ASSERT_NE(request, 0) << "a sort waits for its whole-list fetch";
    const int total = static_cast<int>(pane.GetRows().size());
    const std::int32_t payload[4] = {total, total, request, 1};
    pane.SendMessage(WM_HQ_DATA_NOTIFY, kQuoteNotifyBackProc, reinterpret_cast<LPARAM>(payload));
  }
};
