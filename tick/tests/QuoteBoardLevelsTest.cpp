// The quote board's levels by the symbol's extended attributes: the "V1" number an attribute carries, what
// display type 6 (Hong Kong securities) shows for attribute 8's levels and attribute 7's bar row, the levels a
// futures board keeps, and the heights the boards ask of the pane; end to end, the simulated Hong Kong securities
// carry the attributes through the feed.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/MarketFeed.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/tests/TickPageTestBase.h"

namespace {

constexpr const char* kLevelsHkStock = "0700.HK";
constexpr const char* kLevelsFutures = "TXF1.TF";
// The simulated securities showing the first level only and none (their attributes come from the market).
constexpr const char* kLevelsSimFirstOnly = "0001.HK";
constexpr const char* kLevelsSimNone = "0016.HK";

const std::vector<int> kType16Row = {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7};  // row 16 less 22, 32
const std::vector<int> kType1Row = {48, 78, 79, 8, 9, 77, 225, 14, 96, 47, 51, 52, 13, 6, 7, 158, 15, 206};

TEST(TickChildExtendAttrTest, TheV1NumberOfAnAttribute) {
  struct Row {
    const char* what;
    const char* text;  // nullptr: the key has no such attribute
    int value;
  };
  const Row rows[] = {
      {"absent", nullptr, -1},       {"empty text", "", -1},         {"a number", "V1=7", 7},
      {"among others", "V2=a;V1=12", 12}, {"no V1", "V2=3", -1},    {"an empty V1", "V1=;V2=3", -1},
      {"untagged", "5", -1},         {"zero", "V1=0", 0},
  };
  for (const Row& row : rows) {
    CStockKey key(CStockAttr(kLevelsHkStock, 7, 16));
    if (row.text != nullptr) key.SetExtendAttr(kTickExtAttrLevels, row.text);
    std::string text = "stale";
    EXPECT_EQ(CTickChildWnd::GetExtendAttrV1(kTickExtAttrLevels, &key, text), row.value) << row.what;
    EXPECT_EQ(text, row.text != nullptr ? row.text : "") << row.what;
  }
  std::string text = "stale";
  EXPECT_EQ(CTickChildWnd::GetExtendAttrV1(kTickExtAttrLevels, nullptr, text), -1);
  EXPECT_EQ(text, "");
}

class QuoteBoardLevelsTest : public TickPageTestBase {
 protected:
  // A symbol with a quote of every item the boards draw: prices, the five levels, the extra rows.
  static void AddLevelsSymbol(const std::string& id, int exchange, int type, int sub) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(exchange, id, id.substr(0, 4), id), CStockAttr(id, exchange, type, sub));
    const struct {
      int field, value;
    } fields[] = {{6, 5000}, {10, 5500}, {11, 4500}, {48, 5100}, {8, 5000}, {9, 5200}, {14, 300}, {15, 200},
                  {78, 100}, {79, 200}, {80, 6000}, {13, 5000}, {130, 77}, {186, 88}};
    for (const auto& f : fields) CQuoteStore::SetField(id, f.field, f.value, std::to_string(f.value));
    for (int n = 0; n < 5; ++n) {
      CQuoteStore::SetField(id, 17 + n, 5090 - 10 * n, std::to_string(5090 - 10 * n));
      CQuoteStore::SetField(id, 22 + n, 40 + n, std::to_string(40 + n));
      CQuoteStore::SetField(id, 27 + n, 5100 + 10 * n, std::to_string(5100 + 10 * n));
      CQuoteStore::SetField(id, 32 + n, 25 + n, std::to_string(25 + n));
    }
  }
  // faces: the pane's own text and digit font faces, when given (its settings in the page).
  void OpenBoard(const std::string& symbol, const char* textFace = nullptr, const char* digitFace = nullptr) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      if (textFace != nullptr) data->SetTextFontFace(textFace);
      if (digitFace != nullptr) data->SetDigitFontFace(digitFace);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(4);
      data->SetRotatePaneID({3, 5, 6});
      data->SetSubchart(5);
    });
  }
  CTickPaneWnd* Pane() const { return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CTickQuoteWnd* Board() const {
    return Pane() != nullptr ? dynamic_cast<CTickQuoteWnd*>(Pane()->GetChild(kTickKindQuote)) : nullptr;
  }
  // Paints the board into a bitmap of its size; the values it drew, in drawing order.
  std::vector<int> PaintedItems(int width = 420, int height = 600) {
    Board()->MoveWindow(0, 0, width, height);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
    Board()->DrawBackground(&dc, 1);
    std::vector<int> items;
    for (const auto& [rect, item] : Board()->GetClickAreas()) items.push_back(item);
    return items;
  }
  CRect AreaOf(int item) const {
    for (const auto& [rect, shown] : Board()->GetClickAreas())
      if (shown == item) return rect;
    return CRect();
  }
  static bool Has(const std::vector<int>& items, int item) {
    return std::find(items.begin(), items.end(), item) != items.end();
  }
};

// Display type 6 by attribute 8: none (0) and the first level (1) show the symbol's own row, the first level as
// pairs; any other number shows the listed stock's row and that many levels of the table, at most the five the
// board holds; a text without a number shows no table, no attribute five levels. Sub-types 2 and 201-204 add the
// row of items 130 and 186.
TEST_F(QuoteBoardLevelsTest, DisplayType6FollowsTheLevelsOfAttribute8) {
  struct Row {
    const char* what;
    const char* levels;  // attribute 8; nullptr: none
    int sub;
    std::vector<int> upper;
    std::vector<int> extra;
    std::vector<int> lower;
    int tableLevels;
  };
  const Row rows[] = {
      {"no levels", "V1=0", 2, kType16Row, {}, {}, 0},
      {"the first level", "V1=1", 2, kType16Row, {}, {17, 22, 27, 32}, 0},
      {"three levels", "V1=3", 2, kType1Row, {130, 186}, {}, 3},
      {"a deeper book", "V1=10", 1, kType1Row, {}, {}, 5},
      {"no attribute", nullptr, 203, kType1Row, {130, 186}, {}, 5},
      {"a text without a number", "V2=4", 1, kType1Row, {}, {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CQuoteStore::Clear();
    AddLevelsSymbol(kLevelsHkStock, kTickHongKongExchange, kTickHongKongSymbolType, row.sub);
    if (row.levels != nullptr) CQuoteStore::SetExtendAttr(kLevelsHkStock, kTickExtAttrLevels, row.levels);
    OpenBoard(kLevelsHkStock);
    ASSERT_NE(Board(), nullptr);
    const CQuoteType16Layout layout = Board()->GetType16Layout(*Board()->GetStockKey());
    EXPECT_EQ(layout.upper, row.upper);
    EXPECT_EQ(layout.extra, row.extra);
    EXPECT_EQ(layout.lower, row.lower);
    EXPECT_EQ(layout.levels, row.tableLevels);
    EXPECT_TRUE(layout.bar);
    // Painted: the table's level rows exactly as many as the layout says, the header only with a table.
    const std::vector<int> items = PaintedItems();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Has(items, 16 + n), n <= row.tableLevels || (n == 1 && !row.lower.empty())) << n;
    EXPECT_EQ(Has(items, kQuoteItemBidHeader), row.tableLevels > 0);
    EXPECT_EQ(Has(items, 130), !row.extra.empty());
    EXPECT_EQ(Has(items, 225), row.upper == kType1Row);
    page->DestroyWindow();
  }
}

// A board given the height it asks of the pane shows all its levels: the level rows hold digits only and are
// as high as the digit font, below a header row as high as the text font.
TEST_F(QuoteBoardLevelsTest, ABoardOfTheHeightItAsksForShowsEveryLevel) {
  struct Row {
    const char* what;
    const char* id;
    int exchange, type, sub;
    const char* levels;  // attribute 8
  };
  const Row rows[] = {
      {"listed stock", "2330.TW", 1, 1, 0, nullptr},
      {"Hong Kong security", kLevelsHkStock, kTickHongKongExchange, kTickHongKongSymbolType, 1, "V1=5"},
      {"futures", kLevelsFutures, 3, 6, 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CQuoteStore::Clear();
    AddLevelsSymbol(row.id, row.exchange, row.type, row.sub);
    if (row.levels != nullptr) CQuoteStore::SetExtendAttr(row.id, kTickExtAttrLevels, row.levels);
    // Faces of the installed program's kind: a Chinese text face taller than the digit face.
    OpenBoard(row.id, "Noto Sans CJK TC", "DejaVu Sans Mono");
    ASSERT_NE(Board(), nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const int h = std::max(Board()->GetFontHeight(&dc, 0, FALSE, TRUE), Board()->GetFontHeight(&dc, 1, FALSE, TRUE));
    const int d = Board()->GetFontHeight(&dc, 1, FALSE, TRUE);
    ASSERT_GT(h, d) << "the text font is the taller here, so the row heights tell apart";
    const std::vector<int> items = PaintedItems(420, Board()->CalcTextMetrics(&dc));
    for (int n = 1; n <= 5; ++n) {
      EXPECT_TRUE(Has(items, 16 + n) && Has(items, 21 + n) && Has(items, 26 + n) && Has(items, 31 + n)) << n;
      if (n > 1) { EXPECT_EQ(AreaOf(16 + n).top - AreaOf(15 + n).top, d) << n; }
    }
    EXPECT_EQ(AreaOf(17).top - AreaOf(kQuoteItemBidHeader).top, h);
    page->DestroyWindow();
  }
}

// The first level of the symbol named by string 60085 shows its prices alone; attribute 7 "V1" 1 leaves out the
// bar row, so what follows the upper rows moves up by a row.
TEST_F(QuoteBoardLevelsTest, ThePriceOnlySymbolAndTheBarRowOfAttribute7) {
  const std::string priceOnly = LoadString(kTickStrPriceOnlySymbol);
  ASSERT_FALSE(priceOnly.empty());
  AddLevelsSymbol(priceOnly, kTickHongKongExchange, kTickHongKongSymbolType, 2);
  CQuoteStore::SetExtendAttr(priceOnly, kTickExtAttrLevels, "V1=1");
  OpenBoard(priceOnly);
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->GetType16Layout(*Board()->GetStockKey()).lower, (std::vector<int>{17, 27}));
  std::vector<int> items = PaintedItems();
  EXPECT_TRUE(Has(items, 17) && Has(items, 27));
  EXPECT_FALSE(Has(items, 22) || Has(items, 32)) << "no volumes";
  page->DestroyWindow();

  struct Case {
    const char* bar;  // attribute 7
    bool shown;
  };
  int gaps[2] = {0, 0};
  for (const Case c : {Case{"V1=0", true}, Case{"V1=1", false}}) {
    SCOPED_TRACE(c.bar);
    CQuoteStore::Clear();
    AddLevelsSymbol(kLevelsHkStock, kTickHongKongExchange, kTickHongKongSymbolType, 1);
    CQuoteStore::SetExtendAttr(kLevelsHkStock, kTickExtAttrLevels, "V1=5");
    CQuoteStore::SetExtendAttr(kLevelsHkStock, kTickExtAttrNoBar, c.bar);
    OpenBoard(kLevelsHkStock);
    EXPECT_EQ(Board()->GetType16Layout(*Board()->GetStockKey()).bar, c.shown);
    PaintedItems();
    // From the last upper row (items 158 and 206 end the two columns) to the table's header.
    const int upperBottom = std::max(AreaOf(158).bottom, AreaOf(206).bottom);
    gaps[c.shown ? 0 : 1] = AreaOf(kQuoteItemBidHeader).top - upperBottom;
    page->DestroyWindow();
  }
  EXPECT_EQ(gaps[1], 1) << "the table right under the upper rows";
  EXPECT_GT(gaps[0], gaps[1] + 1) << "the bar row between them";
}

// A futures board (display type 4, symbol type 6) shows the levels of its first symbol's attribute 8, five when it
// names none, and keeps that count for the life of the board.
TEST_F(QuoteBoardLevelsTest, AFuturesBoardKeepsTheLevelsItReadFirst) {
  struct Row {
    const char* levels;
    int shown;
  };
  for (const Row row : {Row{"V1=2", 2}, Row{"V2=2", 5}, Row{nullptr, 5}}) {
    SCOPED_TRACE(row.levels != nullptr ? row.levels : "none");
    CQuoteStore::Clear();
    AddLevelsSymbol(kLevelsFutures, 3, 6, 1);
    if (row.levels != nullptr) CQuoteStore::SetExtendAttr(kLevelsFutures, kTickExtAttrLevels, row.levels);
    OpenBoard(kLevelsFutures);
    ASSERT_NE(Board(), nullptr);
    std::vector<int> items = PaintedItems();
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Has(items, 21 + n), n <= row.shown) << n;
    // Another depth reported later changes nothing on this board.
    CStockKey* key = Board()->GetStockKey();
    key->SetExtendAttr(kTickExtAttrLevels, "V1=4");
    EXPECT_EQ(Board()->Type6Levels(*key), row.shown);
    items = PaintedItems();
    EXPECT_EQ(Has(items, 21 + row.shown), true);
    if (row.shown < 5) {
      EXPECT_FALSE(Has(items, 22 + row.shown));
    }
    page->DestroyWindow();
  }
}

// The height a Hong Kong board asks of the pane by its attributes: H the row height, D the digit row height.
TEST_F(QuoteBoardLevelsTest, TheBoardsHeightFollowsTheAttributes) {
  struct Row {
    const char* what;
    const char* levels;  // attribute 8
    const char* bar;     // attribute 7
    const char* id;
    int rows;            // times H
    int digitRows;       // times D
  };
  const std::string priceOnly = LoadString(kTickStrPriceOnlySymbol);
  const Row rows[] = {
      {"no attributes", nullptr, nullptr, kLevelsHkStock, 1 + 2 + 8, 5},
      {"three levels, no bar", "V1=3", "V1=1", kLevelsHkStock, 0 + 2 + 8, 3},
      {"no number", "V2=1", nullptr, kLevelsHkStock, 2 + 8, 0},
      {"no levels", "V1=0", nullptr, kLevelsHkStock, 2 + 7, 0},
      {"the first level", "V1=1", nullptr, kLevelsHkStock, 2 + 9, 0},
      {"the first level's prices alone", "V1=1", nullptr, priceOnly.c_str(), 2 + 9 - 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CQuoteStore::Clear();
    AddLevelsSymbol(row.id, kTickHongKongExchange, kTickHongKongSymbolType, 2);
    if (row.levels != nullptr) CQuoteStore::SetExtendAttr(row.id, kTickExtAttrLevels, row.levels);
    if (row.bar != nullptr) CQuoteStore::SetExtendAttr(row.id, kTickExtAttrNoBar, row.bar);
    OpenBoard(row.id);
    ASSERT_NE(Board(), nullptr);
    // Faces that make real fonts, so that the rows of text and of digits differ in height.
    Pane()->GetTickModeData()->SetTextFontFace("DejaVu Sans");
    Pane()->GetTickModeData()->SetDigitFontFace("DejaVu Sans Mono");
    Pane()->GetTickModeData()->SetFontSize(16);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&dc, 8, 8));
    dc.SelectObject(&surface);
    const int h = std::max(Board()->GetFontHeight(&dc, 0, FALSE, TRUE), Board()->GetFontHeight(&dc, 1, FALSE, TRUE));
    const int d = Board()->GetFontHeight(&dc, 1, FALSE, TRUE);
    ASSERT_GT(h, 1);
    EXPECT_EQ(Board()->CalcTextMetrics(&dc), row.rows * h + row.digitRows * d + 5);
    page->DestroyWindow();
  }
}

// End to end on the simulated market: the feed gives the Hong Kong securities their attributes, which their
// boards follow.
TEST_F(QuoteBoardLevelsTest, SimulatedHongKongSecuritiesCarryTheirAttributes) {
  HQTestReset(7);
  CQuoteStore::Clear();
  ASSERT_TRUE(LoadMarketSymbols(stockMgr));
  struct Row {
    const char* id;
    const char* levels;
    const char* bar;
    const char* quote;
  };
  const Row rows[] = {{"0700.HK", "V1=5", "V1=0", "V1=0"},
                      {kLevelsSimFirstOnly, "V1=1", "V1=0", "V1=0"},
                      {kLevelsSimNone, "V1=0", "V1=1", "V1=1"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    CStockKey key;
    ASSERT_TRUE(key.Setup(row.id, 0, nullptr, "", 0, 0));
    std::string text;
    key.GetExtendAttr(kTickExtAttrLevels, text);
    EXPECT_EQ(text, row.levels);
    key.GetExtendAttr(kTickExtAttrNoBar, text);
    EXPECT_EQ(text, row.bar);
    key.GetExtendAttr(kTickExtAttrNoQuote, text);
    EXPECT_EQ(text, row.quote);
  }
  CStockKey listed;
  ASSERT_TRUE(listed.Setup("2330.TW", 0, nullptr, "", 0, 0));
  std::string text;
  EXPECT_EQ(listed.GetExtendAttr(kTickExtAttrLevels, text), kMissingInt) << "other markets report none";

  HQTestAdvance(5 * 60000);
  ASSERT_TRUE(ApplyMarketQuote(kLevelsSimNone));
  OpenBoard(kLevelsSimNone);
  ASSERT_NE(Board(), nullptr);
  const CQuoteType16Layout layout = Board()->GetType16Layout(*Board()->GetStockKey());
  EXPECT_EQ(layout.upper, kType16Row);
  EXPECT_FALSE(layout.bar);
  EXPECT_EQ(layout.levels, 0);
  const std::vector<int> items = PaintedItems();
  EXPECT_TRUE(Has(items, 48));
  EXPECT_FALSE(Has(items, kQuoteItemBidHeader));
  HQTestReset(7);
}

}  // namespace
