// The mini trade dialog's quote pages and their detail window, on a quote tab inside a frame with the program's
// colours: the page made for each kind (nothing outside 1 to 5), the window filling the page below its tool bar
// and hidden with it, Enter that closes nothing; the detail window's symbol from the page's box (an empty text
// changes nothing), skip-next after a typed symbol and its clearing by the synchronisation switch, the buy order
// at the last price for the trade pane of the symbol's kind, the spread ordered only by two traded legs, the
// time-and-sales view by the real-time rights, and the header's row: marks, the limit box, hidden and cut fields;
// the list pages: their combo box of lists, a list chosen into the table, a picked symbol ordered, a double-clicked
// one shown on the detail page, and the login service's list notices.
#include <gtest/gtest.h>

#include "platform/ui/ImageList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "config/SysParam.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/AppHooks.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wait.h"
#include "testsupport/PictureFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "testsupport/TempFolder.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "trade/minitrade/MiniQuoteSearchWnd.h"
#include "trade/minitrade/MiniTradeDlg.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteDlg.h"
#include "trade/minitrade/MiniTradeQuoteTab.h"
#include "trade/minitrade/MiniTradeQuoteWnd.h"
#include "trade/minitrade/MiniTradeTabQuoteBase.h"
#include "trade/minitrade/MiniTradeUDQuoteWnd.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/QuoteConstants.h"
#include <cstdint>
#include <cstring>
#include "trade/quickreport/QuickReportPane.h"
#include "trade/quickreport/QuickReportWnd.h"
#include "trade/tests/OneTradeService.h"

namespace mini_quote_pages_test {

constexpr UINT kPagesStockMgrId = 7011;
constexpr int kColourResource = 141;
constexpr const char* kPagesTsid = "MQ1";

// The top window: a main frame with the program's colours; it keeps the trade requests the pages pass on.
class PagesFrame : public CWnd, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return const_cast<CColorSet*>(&colors); }
  CColorSet colors;
  std::vector<COrder> orders;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_VIEW_COMMAND && static_cast<int>(static_cast<INT_PTR>(wParam)) ==
                                                static_cast<int>(kTradeViewCmdOrderEntry)) {
      if (const auto* order = reinterpret_cast<const COrder*>(lParam)) orders.push_back(*order);
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class MiniQuotePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousData_ = GetDataFolder();
    ASSERT_TRUE(CConfig::SetBaseFolder(folder_.Path()));
    SetDataFolder(folder_.Path());
    ASSERT_TRUE(CreateFolderTree(CConfig::GetUserDataPath()));
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // The windows' pictures, which the K-line window cannot be made without.
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    // The settings' fonts take the system parameters' faces, as start-up sets them from the string table.
    g_pSysParam->GetDefaultFontFacesOf(previousTextFace_, previousDigitFace_);
    g_pSysParam->SetDefaultFontFaces(LoadString(IDS_DEFAULT_TEXT_FACE), LoadString(IDS_DEFAULT_DIGIT_FACE));
    SetModalResponder([](const ModalRequest&) { return IDCANCEL; });
    CQuoteStore::Clear();
    AddSymbol(1, "2330.TW", "2330", "TSMC", CStockAttr("2330.TW", 1, 1));
    AddSymbol(2, "TXF00.TF", "TXF00", "TXF", CStockAttr("TXF00.TF", 2, 6));
    AddSymbol(2, "TXF00/TXF01.TF", "TXF00/TXF01", "TXF spread", CStockAttr("TXF00/TXF01.TF", 2, 6, 1));
    AddSymbol(2, "TXF00/NOPE.TF", "TXF00/NOPE", "TXF bad spread", CStockAttr("TXF00/NOPE.TF", 2, 6, 1));
    AddSymbol(7, "0700.HK", "0700", "Tencent", CStockAttr("0700.HK", 7, 16));
    AddSymbol(1, "9999.TW", "9999", "Related", CStockAttr("9999.TW", 1, 1));
    AddSymbol(1, "0050.TW", "0050", "ETF", CStockAttr("0050.TW", 1, 3));
    CQuoteStore::SetField("9999.TW", 184, 50, "0050");
    CQuoteStore::SetField("2330.TW", 48, 58500, "585.00");
    CQuoteStore::SetField("2330.TW", 6, 58000, "580.00");
    userValues_ = {{"REALTIMEEXCHAUTH", ""}};
    SetDataAppHooks({[this](const std::string& name) { return userValues_[name]; }, {}, {}});
    CreateStockMgr();
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kPagesStockMgrId));
    ASSERT_TRUE(g_pStockMgr->Init());
    for (const char* id : {"2330.TW", "TXF00.TF", "TXF00/TXF01.TF", "TXF00/NOPE.TF", "0700.HK", "9999.TW", "0050.TW"})
      g_pStockMgr->GetSymbolTableMgr()->AddSymbol(id, id);
    CHQLibrary::Get().SetRTConnected(true);
    ASSERT_TRUE(service_.Start(kPagesTsid, 0x7));
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kColourResource));
    ASSERT_TRUE(frame_.colors.LoadScheme(0));
    ASSERT_TRUE(frame_.Create(std::string(), "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr, 0));
    ASSERT_TRUE(tab_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 680, 480), &frame_, kMiniQuoteTabId));
  }
  void TearDown() override {
    SetResBitmapFolder(std::string());
    pages_.clear();
    if (tab_.GetSafeHwnd() != nullptr) tab_.DestroyWindow();
    if (frame_.GetSafeHwnd() != nullptr) frame_.DestroyWindow();
    CHQLibrary::Get().SetRTConnected(false);
    DestroyStockMgr();
    ClearDataAppHooks();
    CQuoteStore::Clear();
    SetModalResponder(nullptr);
    g_pSysParam->SetDefaultFontFaces(previousTextFace_, previousDigitFace_);
    kvRCFileFini();
    SetDataFolder(previousData_);
  }
  static void AddSymbol(int exch, const char* id, const char* code, const char* name, const CStockAttr& attr) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(exch, id, code, name), attr);
  }
  // A page of the kind on the tab, its trade requests going to the frame.
  CMiniTradeTabQuoteBase* MakePage(int kind) {
    std::unique_ptr<CMiniTradeTabQuoteBase> page = CMiniTradeQuoteTab::CreatePage(&tab_, kind);
    if (page == nullptr) return nullptr;
    tab_.InsertView(tab_.GetItemCount(), "page", page.get());
    tab_.SetCurSel(tab_.GetItemCount() - 1);
    page->SetOwnerWindow(&frame_);
    pages_.push_back(std::move(page));
    return pages_.back().get();
  }
  // The detail page and its window.
  void MakeDetail() {
    page_ = dynamic_cast<CMiniTradeQuoteDlg*>(MakePage(kMiniQuotePageDetail));
    ASSERT_NE(page_, nullptr);
    detail_ = dynamic_cast<CMiniTradeQuoteWnd*>(page_->GetQuoteWnd());
    ASSERT_NE(detail_, nullptr);
  }
  // The trade side switching to a symbol.
  LRESULT HandOver(const std::string& symbol, int dealType = kDealTypeStock) {
    COrder order;
    order.symbolId = symbol;
    order.dealType = dealType;
    return detail_->SendMessage(WM_MINITRADE_ORDER_SYMBOL, 0, reinterpret_cast<LPARAM>(&order));
  }
  void Type(const std::string& text) {
    detail_->SendMessage(WM_MINIQUOTE_SET_SYMBOL, reinterpret_cast<WPARAM>(text.c_str()), 0);
  }
  // A list page of the kind and its window.
  CMiniTradeUDQuoteWnd* MakeListPage(int kind) {
    CMiniTradeTabQuoteBase* page = MakePage(kind);
    if (page == nullptr) return nullptr;
    page->MoveWindow(CRect(0, 0, 600, 400), TRUE);
    return dynamic_cast<CMiniTradeUDQuoteWnd*>(page->GetQuoteWnd());
  }
  static std::vector<std::string> ComboItems(const CMiniTradeUDQuoteWnd& window) {
    std::vector<std::string> items;
    if (CKVCustomizeComboBox* combo = window.GetListCombo())
      for (int i = 0; i < combo->GetCount(); ++i) items.push_back(combo->GetLBText(i));
    return items;
  }
  static std::vector<std::string> TableRows(CMiniTradeUDQuoteWnd& window) {
    std::vector<std::string> rows;
    for (const QuoteRow& row : window.GetQuotePane().GetRows()) rows.push_back(row.name);
    return rows;
  }
  // The login service's notice of changed lists, as its relay hands it to every window.
  static void ListNotice(CWnd& window, const std::string& text) {
    std::vector<char> record(kQuoteKvsRecordSize, 0);
    const std::int32_t kind = kQuoteKvsKindLists;
    std::memcpy(record.data() + kQuoteKvsKindOffset, &kind, sizeof(kind));
    std::memcpy(record.data() + kQuoteKvsTextOffset, text.data(), text.size());
    window.SendMessage(WM_KVS_NOTIFY, kQuoteKvsUpdate, reinterpret_cast<LPARAM>(record.data()));
  }
  static CKVSymbolListMgr& Lists() { return *g_pStockMgr->GetSymbolListMgr(); }
  std::string Shown() const {
    return detail_->GetStockKey() != nullptr ? detail_->GetStockKey()->GetSymbolID() : std::string();
  }

  TempFolder folder_{"miniquotepages"};
  std::string previousData_;
  std::string previousTextFace_;
  std::string previousDigitFace_;
  std::map<std::string, std::string> userValues_;
  OneTradeService service_;
  PagesFrame frame_;
  CMiniTradeQuoteTab tab_;
  std::vector<std::unique_ptr<CMiniTradeTabQuoteBase>> pages_;
  CMiniTradeQuoteDlg* page_ = nullptr;
  CMiniTradeQuoteWnd* detail_ = nullptr;
};

TEST_F(MiniQuotePagesTest, EachKindMakesItsPageWithItsWindowFillingThePageBelowItsToolBar) {
  struct Row {
    int kind;
    UINT windowId;
    bool toolBar;
  };
  for (const Row& row : {Row{kMiniQuotePageDetail, kMiniQuoteDetailWndId, true},
                         Row{kMiniTradeTabOrders, kMiniTradeTabOrdersId, false},
                         Row{kMiniTradeTabFills, kMiniTradeTabFillsId, false}}) {
    CMiniTradeTabQuoteBase* page = MakePage(row.kind);
    ASSERT_NE(page, nullptr) << row.kind;
    EXPECT_EQ(page->GetKind(), row.kind);
    CMiniTradeBaseWnd* window = page->GetQuoteWnd();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetDlgCtrlID(), static_cast<int>(row.windowId));
    EXPECT_EQ(page->GetHostDialog(), nullptr) << "the tab's parent here is a frame, no dialog";
    page->MoveWindow(CRect(0, 0, 400, 300), TRUE);
    CRect placed;
    window->GetWindowRect(&placed);
    CRect pageRect;
    page->GetWindowRect(&pageRect);
    EXPECT_EQ(placed.Width(), 400);
    EXPECT_EQ(placed.bottom, pageRect.bottom);
    if (row.toolBar)
      EXPECT_GT(placed.top, pageRect.top) << "below the tool bar";
    else
      EXPECT_EQ(placed.top, pageRect.top);

    page->ShowWindow(SW_HIDE);
    EXPECT_FALSE(window->IsWindowVisible()) << "a hidden page's window does not paint";
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(window->IsWindowVisible());
    page->SendMessage(WM_COMMAND, IDOK, 0);
    page->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_NE(page->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(page->IsWindowVisible()) << "Enter and Escape close no page";
  }
  for (int kind : {0, -1, 6}) EXPECT_EQ(CMiniTradeQuoteTab::CreatePage(&tab_, kind), nullptr) << kind;
}

TEST_F(MiniQuotePagesTest, AnEmptyBoxTextChangesNoSymbolAndATypedSymbolIsShownAndOrderedAtItsLastPrice) {
  MakeDetail();
  CNUXSymbolComboBox* box = page_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("   ");
  box->Execute();
  EXPECT_EQ(box->GetEditText(), "");
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(detail_->GetSkipNext()) << "nothing went to the window";

  ASSERT_TRUE(detail_->GetSync());
  box->SetEditText(" 2330.TW ");
  box->Execute();
  EXPECT_EQ(Shown(), "2330.TW");
  EXPECT_EQ(box->GetEditText(), "2330.TW");
  EXPECT_EQ(detail_->GetTitle().GetSearchText(), "2330.TW");
  ASSERT_EQ(frame_.orders.size(), 1u) << "with synchronisation on the symbol is ordered";
  EXPECT_EQ(frame_.orders[0].symbolId, "2330.TW");
  EXPECT_EQ(frame_.orders[0].dealType, kDealTypeStock);
  EXPECT_EQ(frame_.orders[0].side, kOrderSideBuy);
  EXPECT_DOUBLE_EQ(frame_.orders[0].price, 585.0) << "quote field 48";
  EXPECT_TRUE(detail_->GetSkipNext());
}

TEST_F(MiniQuotePagesTest, SkipNextIgnoresOneHandOverAndTheSyncSwitchClearsIt) {
  MakeDetail();
  Type("NOSUCH");
  EXPECT_EQ(Shown(), "") << "a text that does not resolve changes no symbol";
  EXPECT_TRUE(detail_->GetSkipNext());
  EXPECT_EQ(HandOver("2330.TW"), 1);
  EXPECT_EQ(Shown(), "") << "the first hand-over is ignored";
  EXPECT_FALSE(detail_->GetSkipNext());
  EXPECT_EQ(HandOver("2330.TW"), 1);
  EXPECT_EQ(Shown(), "2330.TW");
  EXPECT_EQ(page_->GetSymbolBox()->GetEditText(), "2330.TW");
  EXPECT_TRUE(frame_.orders.empty()) << "a hand-over orders nothing";
  EXPECT_EQ(HandOver("NOPE.TW"), 0) << "an unknown symbol";

  detail_->SendMessage(WM_MINIQUOTE_TOGGLE_SYNC, 0, 0);
  EXPECT_FALSE(detail_->GetSync());
  EXPECT_FALSE(tab_.GetSyncSetting()) << "the switch is kept in the settings file";
  EXPECT_FALSE(page_->GetToolBar().IsButtonChecked(kMiniQuoteCmdSync));
  EXPECT_EQ(HandOver("TXF00.TF", kDealTypeFutures), 0) << "without synchronisation";
  EXPECT_EQ(Shown(), "2330.TW");
  Type("NOSUCH");
  ASSERT_TRUE(detail_->GetSkipNext());
  detail_->SendMessage(WM_MINIQUOTE_TOGGLE_SYNC, 0, 0);
  EXPECT_TRUE(detail_->GetSync());
  EXPECT_FALSE(detail_->GetSkipNext()) << "switching on clears a pending skip";
  EXPECT_EQ(HandOver("TXF00.TF", kDealTypeFutures), 1);
  EXPECT_EQ(Shown(), "TXF00.TF");

  // A hand-over of deal kind 3 shows the related symbol: here the code of text field 184 in the symbol's market;
  // without a related one, the symbol itself.
  EXPECT_EQ(HandOver("9999.TW", 3), 1);
  EXPECT_EQ(Shown(), "0050.TW");
  EXPECT_EQ(page_->GetSymbolBox()->GetEditText(), "0050.TW");
  EXPECT_EQ(HandOver("2330.TW"), 1);
  EXPECT_EQ(HandOver("0050.TW", 3), 1);
  EXPECT_EQ(Shown(), "0050.TW");
}

// The font buttons step the detail window's size; the quote tab keeps it in the settings file and hands it to
// the other pages' windows.
TEST_F(MiniQuotePagesTest, TheFontButtonsStepTheSizeAndTheTabKeepsIt) {
  MakeDetail();
  const int start = detail_->GetModeData()->GetFontSize();
  ASSERT_TRUE(page_->GetToolBar().ClickButton(kMiniQuoteCmdFontUp));
  const int larger = detail_->GetModeData()->GetFontSize();
  EXPECT_EQ(larger, CFontMgr2::GetOffsetSize(start, 1));
  EXPECT_GT(larger, start);
  EXPECT_EQ(tab_.GetFontSize(), larger);
  CMiniTradeQuoteTab reread;
  EXPECT_EQ(reread.GetFontSize(), larger) << "saved in the settings file";
  ASSERT_TRUE(page_->GetToolBar().ClickButton(kMiniQuoteCmdFontDown));
  ASSERT_TRUE(page_->GetToolBar().ClickButton(kMiniQuoteCmdFontDown));
  EXPECT_EQ(detail_->GetModeData()->GetFontSize(), CFontMgr2::GetOffsetSize(start, -1));
  EXPECT_EQ(tab_.GetFontSize(), detail_->GetModeData()->GetFontSize());

  // A list page's font step reaches the tab, which tells the detail window; the list's table takes its new font.
  ASSERT_TRUE(Lists().AddSymbolList("L1", kListUser, "Semis", "2330.TW", 0));
  CMiniTradeUDQuoteWnd* list = MakeListPage(kMiniQuotePageSystemList);
  ASSERT_NE(list, nullptr);
  const int listStart = list->GetModeData()->GetFontSize();
  const int fontBefore = list->GetQuotePane().GetQuoteTextFont()->GetHeight();
  ASSERT_TRUE(list->GetToolBar().ClickButton(kMiniQuoteCmdFontUp));
  const int listLarger = CFontMgr2::GetOffsetSize(listStart, 1);
  EXPECT_EQ(list->GetModeData()->GetFontSize(), listLarger);
  EXPECT_EQ(tab_.GetFontSize(), listLarger);
  EXPECT_EQ(detail_->GetModeData()->GetFontSize(), listLarger) << "the other page's window follows";
  EXPECT_GT(list->GetQuotePane().GetQuoteTextFont()->GetHeight(), fontBefore) << "the table's font grew";
}

TEST_F(MiniQuotePagesTest, ASpreadIsOrderedByItsLegsOnlyWhenBothAreTraded) {
  MakeDetail();
  struct Row {
    const char* symbol;
    bool ordered;
  };
  for (const Row& row : {Row{"TXF00/TXF01.TF", true}, Row{"TXF00/NOPE.TF", false}}) {
    frame_.orders.clear();
    ASSERT_EQ(detail_->ApplySymbol(row.symbol), 1) << row.symbol;
    EXPECT_EQ(Shown(), row.symbol);
    ASSERT_EQ(frame_.orders.size(), row.ordered ? 1u : 0u) << row.symbol;
    if (!row.ordered) continue;
    EXPECT_EQ(frame_.orders[0].dealType, kDealTypeFuturesCombo);
    EXPECT_EQ(frame_.orders[0].symbolId, "TXF00.TF");
    EXPECT_EQ(frame_.orders[0].symbolId2, "TXF01.TF");
  }
  CHQLibrary::Get().SetRTConnected(false);
  frame_.orders.clear();
  EXPECT_EQ(detail_->ApplySymbol("2330.TW"), 1);
  EXPECT_TRUE(frame_.orders.empty()) << "nothing is ordered while the market data is not connected";
}

TEST_F(MiniQuotePagesTest, TheTimeAndSalesViewFollowsTheRealTimeRightsAndHongKongNeedsItsOwn) {
  MakeDetail();
  struct Row {
    const char* symbol;
    const char* realTime;
    bool shown;
  };
  for (const Row& row : {Row{"2330.TW", "", true}, Row{"0700.HK", "", false}, Row{"0700.HK", "1,17", false},
                         Row{"2330.TW", "", true}, Row{"0700.HK", "1,7", true}, Row{"TXF00.TF", "", true}}) {
    userValues_["REALTIMEEXCHAUTH"] = row.realTime;
    ASSERT_EQ(detail_->ApplySymbol(row.symbol), 1);
    EXPECT_EQ(detail_->GetTabContainer().IsTimeSalesShown() != FALSE, row.shown) << row.symbol << " " << row.realTime;
  }
  EXPECT_EQ(detail_->GetTabContainer().GetTabText(2), LoadString(IDS_MQ_TICK_TS)) << "back at its place";
}

TEST_F(MiniQuotePagesTest, TheHeaderRowMarksTheStateBoxesALimitPriceAndLeavesOutWhatDoesNotFit) {
  MakeDetail();
  ASSERT_EQ(detail_->ApplySymbol("2330.TW"), 1);
  CMiniQuoteSearchWnd& title = detail_->GetTitle();
  const auto paint = [&] {
    CBitmap bitmap;
    ASSERT_TRUE(RenderWindowToBitmap(&title, &bitmap));
  };
  title.MoveWindow(CRect(0, 0, 600, 24), TRUE);
  // States 49, 50 and 52 mark the price; state 50 (code '2') also has a trading-state icon with its tip.
  struct Row {
    int state;
    const char* mark;
    bool icon;
  };
  for (const Row& row : {Row{49, "s", false}, Row{50, "!", true}, Row{52, "*", false}}) {
    CQuoteStore::SetField("2330.TW", 5, row.state);
    detail_->GetStockKey()->UpdateQuote();
    paint();
    EXPECT_EQ(title.GetDrawnMark(), row.mark) << row.state;
    EXPECT_EQ(!title.GetStateIconRect().IsRectEmpty(), row.icon) << row.state;
    EXPECT_EQ(!title.GetStateTipText().empty(), row.icon) << row.state;
    ASSERT_NE(title.GetToolTips(), nullptr);
    const CPoint inIcon = row.icon ? title.GetStateIconRect().CenterPoint() : CPoint(1, 1);
    EXPECT_EQ(title.GetToolTips()->GetTipTextAt(inIcon), title.GetStateTipText()) << "the icon's tip";
    if (row.icon && !title.GetDrawnFields().empty()) {
      EXPECT_GE(title.GetDrawnFields()[0].rect.left, title.GetStateIconRect().right) << "the name follows the icon";
    }
  }
  ASSERT_GE(title.GetDrawnFields().size(), 2u);
  EXPECT_EQ(title.GetDrawnFields()[0].field, 2u) << "the name first";
  EXPECT_EQ(title.GetLimitBoxColor(), 0u);

  CQuoteStore::SetField("2330.TW", 10, 58500, "585.00");
  detail_->GetStockKey()->UpdateQuote();
  paint();
  EXPECT_EQ(title.GetLimitBoxColor(), frame_.colors.GetColor(31)) << "a limit-up price sits on its box";
  EXPECT_EQ(title.GetDrawnMark(), "*") << "and keeps its mark";

  // Between the limits the price takes the colour of its move from the reference, the even colour without one.
  CQuoteStore::SetField("2330.TW", 10, 64000, "640.00");
  struct Colour {
    int reference;
    int index;
  };
  for (const Colour& row : {Colour{58000, CLR_UP}, Colour{59000, 29}, Colour{58500, 27}, Colour{0, 27}}) {
    CQuoteStore::SetField("2330.TW", 6, row.reference);
    detail_->GetStockKey()->UpdateQuote();
    paint();
    ASSERT_GE(title.GetDrawnFields().size(), 2u);
    EXPECT_EQ(title.GetDrawnFields()[1].color, frame_.colors.GetColor(row.index)) << row.reference;
  }
  // A non-zero change has its triangle: up for a rise, down for a fall, none without a change.
  for (const std::pair<int, int>& change : {std::pair<int, int>{500, 1}, {-500, -1}, {0, 0}}) {
    CQuoteStore::SetField("2330.TW", 78, change.first);
    detail_->GetStockKey()->UpdateQuote();
    paint();
    EXPECT_EQ(title.GetDrawnTriangle(), change.second) << change.first;
  }
  title.SetHiddenFields({2});
  paint();
  ASSERT_FALSE(title.GetDrawnFields().empty());
  EXPECT_EQ(title.GetDrawnFields()[0].field, 48u) << "with the name hidden the row starts with the price";

  title.SetHiddenFields({});
  title.MoveWindow(CRect(0, 0, 130, 24), TRUE);
  paint();
  for (const auto& drawn : title.GetDrawnFields())
    EXPECT_LE(drawn.rect.right, title.GetDrawRect().right) << drawn.field << " drawn past the row's end";
  EXPECT_LT(title.GetDrawnFields().size(), 5u) << "what does not fit is not drawn";
}

// The dialog makes its quote pages; a trade login or logout gives the two report pages the accounts the service
// has then (the securities account), or none.
TEST_F(MiniQuotePagesTest, TheDialogsReportPagesFollowTheTradeLoginsAccounts) {
  CMiniTradeDlg dialog(&frame_);
  ASSERT_TRUE(dialog.Create(IDD_MINITRADE_DLG, &frame_));
  EXPECT_EQ(dialog.GetQuoteTab().GetItemText(0), LoadString(IDS_MINIQUOTE_PAGE_BASE + kMiniQuotePageDetail));
  const auto accountsOf = [&](int kind) {
    CMiniTradeTabQuoteBase* page = dialog.GetQuotePage(kind);
    auto* report = page != nullptr ? dynamic_cast<CQuickReportWnd*>(page->GetQuoteWnd()) : nullptr;
    std::vector<std::string> ids;
    if (report == nullptr || report->GetPanel() == nullptr) return std::vector<std::string>{"no report"};
    for (const AccInfo& account : report->GetPanel()->GetQuickImpl()->GetAccounts()) ids.emplace_back(account.tradeId);
    return ids;
  };
  for (int kind : {kMiniTradeTabOrders, kMiniTradeTabFills}) EXPECT_TRUE(accountsOf(kind).empty()) << kind;

  ITSObject* object = CDealMgr::GetTSObject(kPagesTsid);
  ASSERT_NE(object, nullptr);
  AccInfo account{};
  account.kind = 1;
  std::snprintf(account.tradeId, sizeof account.tradeId, "%s", "A001");
  ASSERT_TRUE(object->AddAccount(&account));
  ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
  dialog.OnTradeLoginChanged(kPagesTsid, TRUE);
  for (int kind : {kMiniTradeTabOrders, kMiniTradeTabFills})
    EXPECT_EQ(accountsOf(kind), (std::vector<std::string>{"A001"})) << "after the login, page " << kind;

  ASSERT_TRUE(object->SetState(HVP_STATE_DISCONNECTED));
  dialog.OnTradeLoginChanged(kPagesTsid, FALSE);
  for (int kind : {kMiniTradeTabOrders, kMiniTradeTabFills}) EXPECT_TRUE(accountsOf(kind).empty()) << "after the logout, page " << kind;
  object->Release();
  dialog.DestroyWindow();
}

}  // namespace mini_quote_pages_test

namespace mini_quote_pages_test {

// The list pages show their kind's lists in the combo box (the table's own list selected), never open narrower
// than 156 pixels and as wide as a long name needs; a chosen list fills the table and its first symbol becomes
// the active one.
TEST_F(MiniQuotePagesTest, TheListPagesComboOffersTheirKindsListsAndAChosenListFillsTheTable) {
  ASSERT_TRUE(Lists().AddSymbolList("L1", kListUser, "Semis", "2330.TW,9999.TW", 0));
  ASSERT_TRUE(Lists().AddSymbolList("L2", kListUser, "Futures", "TXF00.TF,TXF00/TXF01.TF", 0));
  ASSERT_TRUE(Lists().AddSymbolList("H1", kListTrade, "Holdings", "0050.TW", 0));
  CMiniTradeUDQuoteWnd* system = MakeListPage(kMiniQuotePageSystemList);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->GetDlgCtrlID(), static_cast<int>(kMiniQuoteSystemListWndId));
  EXPECT_EQ(dynamic_cast<CMiniTradeTSQuoteWnd*>(system), nullptr);
  EXPECT_EQ(ComboItems(*system), (std::vector<std::string>{"Semis", "Futures"}));
  EXPECT_EQ(system->GetListCombo()->GetDroppedWidth(), 156) << "short names: the least width";
  EXPECT_EQ(system->GetModeData()->GetShowTitle(), 0) << "the tool bar names the list, the table has no header";

  system->OnListChosen(1);
  EXPECT_EQ(system->GetModeData()->GetListID(1)->GetText(), "L2");
  EXPECT_EQ(TableRows(*system), (std::vector<std::string>{"TXF00.TF", "TXF00/TXF01.TF"}));
  std::string active;
  ASSERT_TRUE(system->GetModeData()->GetSymbolID(active));
  EXPECT_EQ(active, "TXF00.TF") << "the chosen list's first symbol is the active one";
  EXPECT_EQ(system->GetListCombo()->GetCurSel(), 1);

  // Refilled on a drop-down and on the table's word: a long name widens the open list, the table's list stays
  // selected.
  ASSERT_TRUE(Lists().AddSymbolList("L3", kListUser, std::string(40, 'W'), "2330.TW", 0));
  system->SendMessage(WM_MINIQUOTE_LISTS_CHANGED, 0, 0);
  EXPECT_EQ(ComboItems(*system).size(), 3u);
  EXPECT_GT(system->GetListCombo()->GetDroppedWidth(), 156);
  EXPECT_EQ(system->GetListCombo()->GetCurSel(), 1);

  CMiniTradeUDQuoteWnd* own = MakeListPage(kMiniQuotePageOwnList);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(dynamic_cast<CMiniTradeTSQuoteWnd*>(own), nullptr);
  EXPECT_EQ(own->GetDlgCtrlID(), static_cast<int>(kMiniQuoteOwnListWndId));
  EXPECT_EQ(own->GetModeData()->GetListID(1)->GetType(), kListTrade);
  EXPECT_EQ(ComboItems(*own), (std::vector<std::string>{"Holdings"}));
  own->OnListChosen(0);
  EXPECT_EQ(TableRows(*own), (std::vector<std::string>{"0050.TW"}));
}

// A symbol picked in a list's table goes to the dialog as an order of its deal kind (a spread by its two traded
// legs, nothing for an untraded leg or without market data); a double click shows the symbol on the detail page,
// which the quote tab then selects, whatever the detail window's synchronisation.
TEST_F(MiniQuotePagesTest, APickedSymbolIsOrderedAndADoubleClickedOneShownOnTheDetailPage) {
  CMiniTradeUDQuoteWnd* list = MakeListPage(kMiniQuotePageSystemList);
  ASSERT_NE(list, nullptr);
  CMiniTradeQuotePaneWnd& pane = list->GetQuotePane();
  EXPECT_FALSE(pane.ShowOnDetailPage("2330.TW")) << "no detail page on the tab yet";

  struct Row {
    const char* symbol;
    int dealType;
    const char* leg1;
    const char* leg2;
  };
  for (const Row& row : {Row{"2330.TW", kDealTypeStock, "2330.TW", ""}, Row{"TXF00.TF", kDealTypeFutures, "TXF00.TF", ""},
                         Row{"TXF00/TXF01.TF", kDealTypeFuturesCombo, "TXF00.TF", "TXF01.TF"},
                         Row{"TXF00/NOPE.TF", -1, "", ""}, Row{"NOSUCH.TW", -1, "", ""}}) {
    frame_.orders.clear();
    pane.OnSymbolChosen(row.symbol, std::string());
    if (row.dealType < 0) {
      EXPECT_TRUE(frame_.orders.empty()) << row.symbol;
      continue;
    }
    ASSERT_EQ(frame_.orders.size(), 1u) << row.symbol;
    EXPECT_EQ(frame_.orders[0].dealType, row.dealType) << row.symbol;
    EXPECT_EQ(frame_.orders[0].symbolId, row.leg1) << row.symbol;
    EXPECT_EQ(frame_.orders[0].symbolId2, row.leg2) << row.symbol;
  }
  CHQLibrary::Get().SetRTConnected(false);
  frame_.orders.clear();
  pane.OnSymbolChosen("2330.TW", std::string());
  EXPECT_TRUE(frame_.orders.empty()) << "nothing is ordered while the market data is not connected";
  CHQLibrary::Get().SetRTConnected(true);

  MakeDetail();
  detail_->SendMessage(WM_MINIQUOTE_TOGGLE_SYNC, 0, 0);
  ASSERT_FALSE(detail_->GetSync());
  tab_.SetCurSel(0);
  frame_.orders.clear();
  pane.OnRowDoubleClicked("TXF00.TF", FALSE);
  EXPECT_EQ(Shown(), "TXF00.TF");
  EXPECT_EQ(tab_.GetCurSel(), 1) << "the detail page is selected";
  EXPECT_EQ(page_->GetSymbolBox()->GetEditText(), "TXF00.TF");
  EXPECT_TRUE(frame_.orders.empty()) << "a double click shows the symbol, it orders nothing";
  HandOver("2330.TW");
  EXPECT_EQ(Shown(), "TXF00.TF") << "the trade side's hand-over still follows the switch, off";
}

// The login service's notice that the lists were counted anew refills the combo box of a window over a user
// list; over a trade list the combo keeps its items, but both tables load their changed lists again.
TEST_F(MiniQuotePagesTest, AListCountNoticeRefillsOnlyAUserListsComboButReloadsEveryTable) {
  ASSERT_TRUE(Lists().AddSymbolList("L1", kListUser, "Semis", "2330.TW", 0));
  ASSERT_TRUE(Lists().AddSymbolList("H1", kListTrade, "Holdings", "0050.TW", 0));
  CMiniTradeUDQuoteWnd* user = MakeListPage(kMiniQuotePageSystemList);
  CMiniTradeUDQuoteWnd* trade = MakeListPage(kMiniQuotePageOwnList);
  ASSERT_NE(user, nullptr);
  ASSERT_NE(trade, nullptr);
  user->OnListChosen(0);
  trade->OnListChosen(0);
  ASSERT_EQ(TableRows(*user), (std::vector<std::string>{"2330.TW"}));
  ASSERT_EQ(TableRows(*trade), (std::vector<std::string>{"0050.TW"}));

  ASSERT_TRUE(Lists().AddSymbolList("L1", kListUser, "Semis", "2330.TW,9999.TW", 0));
  ASSERT_TRUE(Lists().AddSymbolList("L2", kListUser, "More", "TXF00.TF", 0));
  ASSERT_TRUE(Lists().AddSymbolList("H1", kListTrade, "Holdings", "0050.TW,2330.TW", 0));
  ASSERT_TRUE(Lists().AddSymbolList("H2", kListTrade, "Other", "0700.HK", 0));
  for (CMiniTradeUDQuoteWnd* window : {user, trade}) ListNotice(window->GetQuotePane(), "listcntchange");
  EXPECT_EQ(ComboItems(*user), (std::vector<std::string>{"Semis", "More"}));
  EXPECT_EQ(ComboItems(*trade), (std::vector<std::string>{"Holdings"})) << "a trade list's combo is not refilled";
  EXPECT_EQ(TableRows(*user), (std::vector<std::string>{"2330.TW", "9999.TW"}));
  EXPECT_EQ(TableRows(*trade), (std::vector<std::string>{"0050.TW", "2330.TW"})) << "the table loads its list again";
}

// The detail page's symbol box holds a seven-character name beside its drop-down button, and its open list a long
// code beside a ten-character name, in the page's font.
TEST_F(MiniQuotePagesTest, TheSymbolBoxIsMeasuredForASevenCharacterNameAndItsListForALongCodeBesideTen) {
  MakeDetail();
  CNUXSymbolComboBox* box = page_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  CDC measure;
  ASSERT_TRUE(measure.CreateCompatibleDC(nullptr));
  CRect rect;
  box->GetWindowRect(&rect);
  EXPECT_EQ(rect.Width(), measure.GetTextExtent("國國國國國國國").cx + GetSystemMetrics(SM_CXHTHUMB));
  EXPECT_GE(box->GetDropDownWidth(),
            measure.GetTextExtent("XXXXXXXXXXX.XX").cx + measure.GetTextExtent("國國國國國國國國國國").cx);
}

// A list window's tool bar runs from the window's top header colour in its first row to the bottom colour in its
// last; under a window that is no quote page window it is black.
TEST_F(MiniQuotePagesTest, TheListToolBarRunsFromTheHeaderTopColourDownToTheBottomOne) {
  CMiniTradeUDQuoteWnd* list = MakeListPage(kMiniQuotePageSystemList);
  ASSERT_NE(list, nullptr);
  constexpr COLORREF kTop = RGB(200, 40, 40);
  constexpr COLORREF kBottom = RGB(40, 40, 200);
  list->SetHeaderColors(kTop, kBottom, 0.5f);
  CMiniUDToolBar plain;
  ASSERT_TRUE(plain.CreateBar(&frame_, 0xE801));
  plain.MoveWindow(CRect(0, 0, 600, 28), TRUE);
  struct Row {
    CMiniUDToolBar* bar;
    COLORREF top;
    COLORREF bottom;
  };
  for (const Row& row : {Row{&list->GetToolBar(), kTop, kBottom}, Row{&plain, RGB(0, 0, 0), RGB(0, 0, 0)}}) {
    CBitmap picture;
    ASSERT_TRUE(RenderWindowToBitmap(row.bar, &picture));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&picture);
    CRect client;
    row.bar->GetClientRect(&client);
    ASSERT_GT(client.Height(), 2);
    const int x = client.right - 3;  // past the last button
    EXPECT_EQ(dc.GetPixel(x, 0), row.top);
    EXPECT_EQ(dc.GetPixel(x, client.bottom - 1), row.bottom);
    if (row.top != row.bottom) {
      const COLORREF middle = dc.GetPixel(x, client.Height() / 2);
      EXPECT_NE(middle, row.top);
      EXPECT_NE(middle, row.bottom);
    }
  }
  plain.DestroyBar();
  EXPECT_TRUE(RenderToPng(list->GetParent(), (PictureFolder() / "mini-trade-list-toolbar.png").string()));
}

// The table's first paint fits its columns to their texts, once: a width set afterwards stays.
TEST_F(MiniQuotePagesTest, TheFirstPaintFitsTheListTablesColumnsOnce) {
  ASSERT_TRUE(Lists().AddSymbolList("L1", kListUser, "Semis", "2330.TW,9999.TW", 0));
  CKVTitle columns("_1", "List", 0);
  for (int field : {1, 2, 48}) columns.AddColumn(field);
  g_pStockMgr->GetTitleMgr()->Add(columns);
  CMiniTradeUDQuoteWnd* list = MakeListPage(kMiniQuotePageSystemList);
  ASSERT_NE(list, nullptr);
  list->OnListChosen(0);
  std::vector<UINT>& widths = list->GetModeData()->GetColumnWidths();
  ASSERT_TRUE(widths.empty()) << "nothing fitted the columns before the table showed";
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&list->GetQuotePane(), &picture));
  EXPECT_TRUE(PumpMessagesUntil([&] { return !widths.empty(); }, 2000)) << "the first paint fits the columns";
  ASSERT_FALSE(widths.empty());
  for (UINT width : widths) EXPECT_GT(width, 0u);

  constexpr UINT kWide = 400;
  for (UINT& width : widths) width = kWide;
  ASSERT_TRUE(RenderWindowToBitmap(&list->GetQuotePane(), &picture));
  PumpMessagesUntil([] { return false; }, 300);
  for (UINT width : widths) EXPECT_EQ(width, kWide) << "only the first paint fits them";
}

}  // namespace mini_quote_pages_test
