/*
 * Paints the quote board as caption and value pairs, a bar row and a table of price levels, and
 * keeps the trade flow behind the bar current. A symbol change rebuilds the flow and notifications
 * extend or rebuild it; drawing only reads the stored m_flowValues, so data handlers must finish
 * their update before the repaint they request. DrawAll chooses the parts by display type and
 * stacks them, each starting below the bottom edge of the one before. OnSize discards the cached
 * column widths and places the two market buttons, and is also called directly when the symbol or
 * settings change. Drawing a value records its rectangle in m_clickAreas, which HitTestItem
 * searches, so hit tests answer for the last paint.
 */
#include "ext/symbols/FieldNumbers.h"
#include "tick/QuoteBoardWnd.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"


namespace {

// DT_VCENTER takes effect only together with DT_SINGLELINE. DT_NOPREFIX keeps an ampersand in a
// text from being drawn as an underline, and DT_END_ELLIPSIS marks a text cut short by its cell.
constexpr UINT kQuoteTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr DWORD kQuoteButtonStyle = 0x54020300;
// Colours of the level bars, bid and ask.
constexpr int kQuoteColorBidBar = 307;
constexpr int kQuoteColorAskBar = 308;
// Upper limit for the level rows DrawLevels paints. Its column widths and bar scale are measured
// over all five even when fewer rows are shown.
constexpr int kQuoteLevels = 5;
constexpr int kQuoteTableColumns = 6;
// In pixels. With less room, DrawBarRow stops after the left caption and share and draws neither
// the bar nor the right side.
constexpr int kQuoteMinBarWidth = 30;

// Fixed item lists of display type 4 by symbol type.
const std::vector<int> kQuoteDisplay4Type1 = {48, 78, 79, 8, 9, 77, 225, 14, 96, 47, 51, 52, 13, 6, 7, 158, 15, 206};
// DrawPairs puts the first half of a list into the left column and the rest into the right, so
// order is position: these 14 entries make seven rows, 48 down to 77 on the left and 47 down to 7
// on the right.
const std::vector<int> kQuoteDisplay4Type6 = {48, 78, 79, 217, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7};
// DrawAll takes this list for every symbol type of display 4 other than 1 and 6. It differs from
// the type 6 list only in its fourth entry.
const std::vector<int> kQuoteDisplay4Type9 = {48, 78, 79, 114, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7};

// Selects a font of the settings into the DC for the life of the object.
class QuoteFontScope {
 public:
  // Without settings or without a font the DC keeps the font it has, and the destructor then
  // restores nothing.
  QuoteFontScope(CDC* dc, CTickModeData* data, int kind) : m_dc(dc) {
    if (data == nullptr) return;
    m_ref = data->GetFontRef(kind);
    if (m_ref != nullptr) m_old = dc->SelectObject(&m_ref->GetFont());
  }
  // This body runs before m_ref is destroyed, so the font leaves the DC while its reference is
  // still held.
  ~QuoteFontScope() {
    if (m_ref != nullptr) m_dc->SelectObject(m_old);
  }
  // A copy would put the old font back a second time, possibly in the middle of another scope.
  QuoteFontScope(const QuoteFontScope&) = delete;
  QuoteFontScope& operator=(const QuoteFontScope&) = delete;

 private:
  CDC* m_dc;
  CFontRef m_ref;
  CFont* m_old = nullptr;
};

// Measures in the settings' font of the given kind: callers pass 0 for captions and 1 for values.
// Empty text and missing settings measure as 0.
int QuoteTextWidth(CDC* dc, CTickModeData* data, int kind, const std::string& text) {
  if (data == nullptr || text.empty()) return 0;
  CFontRef font = data->GetFontRef(kind);
  const int width = font != nullptr ? font->CalcTextSizeCached(dc, text).cx : 0;
  // Settings whose font cannot be made draw in the DC's own font: measure in it too.
  return width > 0 ? width : dc->GetTextExtent(text).cx;
}

}  // namespace

// The limits start as missing, so the first kHqsQuoteOrTick notification that brings a real limit
// counts as a change and repaints.
CTickQuoteWnd::CTickQuoteWnd()
    : m_items(std::make_unique<CQuoteBoardModel>()), m_lastLimits{kMissingInt, kMissingInt} {}

CTickQuoteWnd::~CTickQuoteWnd() = default;

// A window created before its symbol is known gets no buttons here; OnSymbolChanged creates them
// later.
int CTickQuoteWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CTickChildWnd::OnCreate(cs) == -1) return -1;
  if (GetStockKey() != nullptr) CreateMarketButtons();
  return 0;
}

// Reached from OnCreate and from each symbol change, so it returns at once when both buttons
// exist. Creating them again would replace the live ones.
void CTickQuoteWnd::CreateMarketButtons() {
  if (m_viewButtons[0] != nullptr && m_viewButtons[1] != nullptr) return;
  // Any stored setting other than 1 counts as view 2, which keeps the model's view to the two
  // values the buttons can show.
  if (CTickModeData* data = GetModeData()) m_items->SetMarketView(data->GetTSEMarket() == 1 ? 1 : 2);
  for (int i = 0; i < 2; ++i) {
    m_viewButtons[i] = std::make_unique<CKVTwoStateBtn>();
    // Created hidden and with an empty rectangle: OnSize decides whether they are shown and where,
    // since only some symbols have the button row.
    m_viewButtons[i]->Create(kQuoteButtonStyle & ~WS_VISIBLE, CRect(0, 0, 0, 0), this,
                             i == 0 ? kQuoteCmdMarketView1 : kQuoteCmdMarketView2);
  }
  // The two tests are opposites, so exactly one button starts in state 1.
  m_viewButtons[0]->SetState(m_items->GetMarketView() != 2 ? 1 : 0);
  m_viewButtons[1]->SetState(m_items->GetMarketView() == 2 ? 1 : 0);
}

// Views count from 1 and the array from 0. The result is null for any other view and also before
// the buttons are created.
CKVTwoStateBtn* CTickQuoteWnd::GetMarketButton(int view) const {
  return view == 1 || view == 2 ? m_viewButtons[view - 1].get() : nullptr;
}

// Handles the two market buttons and passes other commands to the base class.
BOOL CTickQuoteWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  if (id != kQuoteCmdMarketView1 && id != kQuoteCmdMarketView2) return CTickChildWnd::OnCommand(wParam, lParam);
  const int view = id == kQuoteCmdMarketView1 ? 1 : 2;
  // Both states are set before the test for an unchanged view, so a click on the button already
  // chosen still leaves it at 1 and the other at 0.
  if (m_viewButtons[0] != nullptr && m_viewButtons[1] != nullptr) {
    m_viewButtons[0]->SetState(view == 1 ? 1 : 0);
    m_viewButtons[1]->SetState(view == 2 ? 1 : 0);
  }
  if (m_items->GetMarketView() == view) return TRUE;
  m_items->SetMarketView(view);
  // Stored in the mode data as well, where CreateMarketButtons looks for the view to start with.
  if (CTickModeData* data = GetModeData()) data->SetTSEMarket(view);
  Invalidate();
  return TRUE;
}

int CTickQuoteWnd::MeasureText(CDC* dc, int kind, const std::string& text) {
  return QuoteTextWidth(dc, GetModeData(), kind, text);
}

// Captions and values share a row, so the taller of their two fonts decides. The result is at
// least 2, and rows stacked by it always advance. Painting and OnSize must both use this height or
// the buttons leave their row.
int CTickQuoteWnd::RowHeight(CDC* dc) {
  const int h = std::max(GetFontHeight(dc, 0, FALSE, TRUE), GetFontHeight(dc, 1, FALSE, TRUE));
  if (h > 1) return h;
  // Settings whose fonts cannot be made: the rows take the height of the DC's own font.
  return std::max(dc->GetTextExtent("國").cy + 1, 2);
}

// A null row hides both buttons. With row.left at 1 the first button spans 3 to 35 and the second
// 39 to 103, each one pixel inside the row's top and bottom.
void CTickQuoteWnd::ShowMarketButtons(const CRect* row) {
  for (int i = 0; i < 2; ++i) {
    if (m_viewButtons[i] == nullptr || m_viewButtons[i]->GetSafeHwnd() == nullptr) continue;
    if (row == nullptr) {
      m_viewButtons[i]->ShowWindow(SW_HIDE);
      continue;
    }
    const CRect place = i == 0 ? CRect(row->left + 2, row->top + 1, row->left + 34, row->bottom - 1)
                               : CRect(row->left + 38, row->top + 1, row->left + 102, row->bottom - 1);
    m_viewButtons[i]->MoveWindow(place, FALSE);
    m_viewButtons[i]->ShowWindow(SW_SHOW);
  }
}

// Computes the flow from the day's first trade. The excluded series is not refreshed here: both
// callers update kQuoteFreqExcluded beforehand, and LoadExcludedTicks reads the key after that.
void CTickQuoteWnd::RebuildFlow() {
  m_flow.Clear();
  CStockKey* key = GetStockKey();
  if (key == nullptr) {
    // Without a symbol the values go back to zero, so a bar painted later does not show the
    // previous symbol's amounts.
    m_flowValues = {};
    return;
  }
  key->UpdateTick(kTickFreqTrade, 0, 0);
  m_excluded = CQuoteBoardFlow::LoadExcludedTicks(*key);
  const int frequency = CQuoteBoardFlow::GetFlowFrequency(key->GetAttr().GetSymbolType());
  // Brought up to date before the flow is computed from the key, for the symbol types whose flow
  // uses this series.
  if (frequency == kQuoteFreqSided) key->UpdateTick(kQuoteFreqSided, 0, 0);
  m_flow.AddTicks(*key, 0, key->GetTickCurrentIndex(kTickFreqTrade), m_excluded);
  m_flowValues = m_flow.ComputeFlowValues(*key);
  // Symbol, revision and exclusions record what the flow was built from. ContinueFlow compares all
  // three before it adds to the flow, so they must be stored whenever it is rebuilt.
  m_flowSymbol = key->GetSymbolID();
  m_flowRevision = key->GetTickRevision(kTickFreqTrade);
  m_flowExcluded = m_excluded;
}

// Adds only the new trades and returns false when the stored flow cannot be continued; the caller
// then rebuilds it. Index symbols are always refused, because their last trade may be restated. A
// refusal leaves m_flow and its values untouched.
bool CTickQuoteWnd::ContinueFlow(CStockKey& key) {
  if (key.GetAttr().GetSymbolType() == kQuoteIndexSymbolType || key.GetSymbolID() != m_flowSymbol ||
      m_excluded != m_flowExcluded)
    return false;
  // The series is refreshed before its count and revision are read, otherwise the comparison would
  // be made against old data.
  key.UpdateTick(kTickFreqTrade, 0, 0);
  const int count = key.GetTickCurrentIndex(kTickFreqTrade);
  // Another revision means the trades already counted may have changed, and a count below the
  // flow's end means the series became shorter. Either way the sums no longer match the series.
  if (key.GetTickRevision(kTickFreqTrade) != m_flowRevision || count < m_flow.GetEndIndex()) return false;
  // With the flow ending at 100 and a count of 103 this adds the range from 100 to 103. An equal
  // count adds an empty range, and the values are still computed again.
  m_flow.AddTicks(key, m_flow.GetEndIndex(), count, m_excluded);
  m_flowValues = m_flow.ComputeFlowValues(key);
  return true;
}

// The order matters: the series are updated before the info data and the flow are read from them,
// and the buttons exist before OnSize places them. With no symbol it still runs on, to empty the
// flow and repaint.
void CTickQuoteWnd::OnSymbolChanged() {
  CStockKey* key = GetStockKey();
  if (key != nullptr) {
    key->UpdateTick(kQuoteFreqExcluded, 0, 0);
    if (HasInfoData(key->GetAttr().GetSymbolType())) key->UpdateTick(kQuoteFreqInfo, 0, 0);
    CreateMarketButtons();
  }
  UpdateInfoData();
  RebuildFlow();
  // Forgets the old symbol's limits, so equal limits on the new symbol are not mistaken for
  // unchanged ones.
  m_lastLimits[0] = m_lastLimits[1] = kMissingInt;
  if (GetSafeHwnd() != nullptr) {
    CRect client;
    GetClientRect(&client);
    // The window size is the same, but the button row and the measured widths depend on the
    // symbol, so the layout is redone as if the size had changed.
    OnSize(0, client.Width(), client.Height());
    Invalidate();
  }
}

// The counter goes up even when there is no window to invalidate.
void CTickQuoteWnd::RequestRepaint() {
  ++m_repaintRequests;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Updates the stored flow, info data and limits, then asks for at most one repaint. When concerned
// is 0 the flow is left alone and only changed limits can cause a repaint.
void CTickQuoteWnd::OnDataNotify(int type, const void* payload, int concerned) {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  key->UpdateTick(kQuoteFreqExcluded, 0, 0);
  // Loaded before the switch because each flow branch uses it. A list that differs from the one
  // the flow was built with makes ContinueFlow refuse, so the trades are counted anew.
  m_excluded = CQuoteBoardFlow::LoadExcludedTicks(*key);
  bool repaint = false;
  if (concerned != 0) {
    repaint = true;
    const int symbolType = key->GetAttr().GetSymbolType();
    if (CQuoteBoardFlow::GetFlowFrequency(symbolType) == kQuoteFreqSided) key->UpdateTick(kQuoteFreqSided, 0, 0);
    switch (type) {
      case kHqsSymbolTable:
      case kTickNotifySymbol:
        RebuildFlow();
        break;
      case kHqsQuote:
        // The feed announces each trade with a quote notification: the flow takes the new trades, or starts
        // again from the day's trades, so the bar never shows an empty flow between trades.
        if (!ContinueFlow(*key)) RebuildFlow();
        break;
      case kHqsQuoteOrTick:
      case kHqsTick:
      case kHqsListQuote: {
        // The payload is read as a symbol ID here. A null payload or another symbol adds no
        // trades, though the values below are still computed again.
        const bool own = payload != nullptr && static_cast<const char*>(payload) == key->GetSymbolID();
        const int count = key->GetTickCurrentIndex(kTickFreqTrade);
        if (own && count > m_flow.GetEndIndex()) {
          // Index trades may restate the last one; other symbols go on after the newest record.
          const int from = symbolType == kQuoteIndexSymbolType ? std::max(0, count - 1) : m_flow.GetEndIndex();
          // With 50 trades, an index whose flow ends at 49 adds 49 to 50; another symbol whose
          // flow ends at 47 adds 47 to 50.
          m_flow.AddTicks(*key, from, count, m_excluded);
        }
        m_flowValues = m_flow.ComputeFlowValues(*key);
        break;
      }
      default:
        break;
    }
    // The brokers' records follow their series on quotes, trades and information notices.
    if (HasInfoData(symbolType) && (type == kHqsQuote || type == kHqsQuoteOrTick || type == kHqsTick ||
                                    type == kHqsListQuote || type == kTickNotifyInfoData)) {
      // The series is updated first, since UpdateInfoData takes its records from it.
      key->UpdateTick(kQuoteFreqInfo, 0, 0);
      UpdateInfoData();
    }
  }
  // Stands outside the test of concerned on purpose: new limits repaint the board even when the
  // notification is otherwise ignored. Storing them keeps later notifications with the same limits
  // from repainting.
  if (type == kHqsQuoteOrTick) {
    const int limits[2] = {key->GetField(kFieldLimitUp), key->GetField(kFieldLimitDown)};
    if (limits[0] != m_lastLimits[0] || limits[1] != m_lastLimits[1]) {
      m_lastLimits[0] = limits[0];
      m_lastLimits[1] = limits[1];
      repaint = true;
    }
  }
  if (repaint) RequestRepaint();
}

// New fonts change the row height and text widths, so this goes through OnSize, which clears the
// cached widths and moves the buttons, before repainting.
void CTickQuoteWnd::OnSettingsChanged() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  OnSize(0, client.Width(), client.Height());
  Invalidate();
}

void CTickQuoteWnd::OnPaneRefresh() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Activation reloads everything as a symbol change does. Deactivation needs nothing, as an
// inactive pane paints only its background.
void CTickQuoteWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

// Shows the market buttons only for display type 3 with symbol type 2, and hides them in every
// other case, including an empty window or no symbol.
void CTickQuoteWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  // Widths are measured again at the next paint.
  m_pairColumns.clear();
  // DrawLevels only ever widens this value, so this reset is what lets the volume columns become
  // narrower again.
  m_tableVolumeWidth = 0;
  CStockKey* key = GetStockKey();
  int display = 0;
  if (key == nullptr || cx <= 0 || cy <= 0 || !CQuoteBoardModel::HasBoard(key->GetAttr()) ||
      !CQuoteBoardModel::GetDisplayType(&key->GetAttr(), display) || display != 3 ||
      key->GetAttr().GetSymbolType() != 2) {
    ShowMarketButtons(nullptr);
    return;
  }
  // The button row sits under the upper part and the bar row, where the lower part begins.
  CDC dc;
  // A memory DC is enough here, since it serves only to measure the row height outside a paint.
  dc.CreateCompatibleDC(nullptr);
  const int h = RowHeight(&dc);
  const int upperRows = m_items->GetRow(CQuoteBoardModel::GetLayoutRow(key->GetAttr())).upperCount / 2;
  // Repeats the stacking of DrawAll and must change with it. With 8 upper rows of height 20 the
  // pairs end at 161, the bar row runs from 162 to 182, and the buttons start at 1 + 160 + 1 + 20
  // + 1 = 183.
  CRect row(1, 1 + upperRows * h + 1 + h + 1, cx - 1, 0);
  row.bottom = row.top + std::max(kQuoteButtonRowHeight, h);
  // A row that would be cut off at the bottom is not shown at all, and DrawAll then keeps no room
  // for it.
  if (row.bottom <= cy - 1)
    ShowMarketButtons(&row);
  else
    ShowMarketButtons(nullptr);
}

// Returns 0 when no value lies under the point, so 0 cannot serve as an item number. PtInRect
// leaves out the right and bottom edges, so cells that touch do not both match.
int CTickQuoteWnd::HitTestItem(CPoint point) const {
  for (const auto& [rect, item] : m_clickAreas)
    if (rect.PtInRect(point)) return item;
  return 0;
}

void CTickQuoteWnd::OnDraw(CDC* dc) {
  // Cleared before the activity test, so an inactive pane keeps no areas from its last active
  // paint.
  m_clickAreas.clear();
  CRect client;
  GetClientRect(&client);
  CColorSet* colours = GetColorSet();
  dc->FillSolidRect(client, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  if (!IsPaneActive()) return;
  CRect inner = client;
  inner.DeflateRect(1, 1);
  DrawAll(dc, inner, client);
}

// Paints the same board over the base class's background. The scale goes to the base class only;
// the board is laid out by the client rectangle. The areas are cleared so that they are replaced
// and not added twice.
void CTickQuoteWnd::DrawBackground(CDC* dc, int scale) {
  CTickChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || !IsPaneActive()) return;
  m_clickAreas.clear();
  CRect client;
  GetClientRect(&client);
  CRect inner = client;
  inner.DeflateRect(1, 1);
  DrawAll(dc, inner, client);
}

void CTickQuoteWnd::DrawAll(CDC* dc, const CRect& inner, const CRect& /*clip*/) {
  CStockKey* key = GetStockKey();
  int display = 0;
  // DrawPairs uses the colour set without testing it, so this check has to stay ahead of the
  // drawing.
  if (key == nullptr || GetModeData() == nullptr || GetColorSet() == nullptr) return;
  const CStockAttr& attr = key->GetAttr();
  if (!CQuoteBoardModel::HasBoard(attr) || !CQuoteBoardModel::GetDisplayType(&attr, display) || display == 0) return;
  const int h = RowHeight(dc);
  const int row = CQuoteBoardModel::GetLayoutRow(attr);
  CRect part = inner;
  // Draws the bar row one pixel below the pairs and returns what is left under it. When the bar
  // does not fit, the result is an empty rectangle and the callers draw nothing further.
  const auto barAndBelow = [&](int upperBottom) {
    CRect bar(inner.left, upperBottom + 1, inner.right, upperBottom + 1 + h);
    if (bar.bottom > inner.bottom) return CRect();
    DrawBarRow(dc, bar);
    return CRect(inner.left, bar.bottom + 1, inner.right, inner.bottom);
  };
  switch (display) {
    case 1:
    case 2:
      DrawPairs(dc, part, m_items->GetUpperItems(row));
      break;
    case 7: {
      const int upperBottom = DrawPairs(dc, part, m_items->GetUpperItems(row));
      DrawInfoLines(dc, CRect(inner.left, upperBottom + 1, inner.right, inner.bottom));
      break;
    }
    case 3: {
      const CRect lower = barAndBelow(DrawPairs(dc, part, m_items->GetUpperItems(row)));
      if (lower.IsRectEmpty()) break;
      CRect pairs = lower;
      // Tests the button's real visibility, because OnSize hides it when the row does not fit.
      // When it is shown, the pairs start below the button row and one further text row.
      if (attr.GetSymbolType() == 2 && m_viewButtons[0] != nullptr && m_viewButtons[0]->IsWindowVisible())
        pairs.top += std::max(kQuoteButtonRowHeight, h) + h + 1;
      DrawPairs(dc, pairs, m_items->GetLowerItems(row));
      break;
    }
    case 4: {
      const int type = attr.GetSymbolType();
      const std::vector<int>& items =
          type == 1 ? kQuoteDisplay4Type1 : type == 6 ? kQuoteDisplay4Type6 : kQuoteDisplay4Type9;
      const CRect lower = barAndBelow(DrawPairs(dc, part, items));
      if (!lower.IsRectEmpty()) DrawLevels(dc, lower, type == 6 ? Type6Levels(*key) : kQuoteLevels);
      break;
    }
    case 5: {
      const CRect lower = barAndBelow(DrawPairs(dc, part, m_items->GetUpperItems(row)));
      if (!lower.IsRectEmpty()) DrawLevels(dc, lower, kQuoteLevels);
      break;
    }
    case 6:
      DrawQDT_6(dc, inner, *key);
      break;
    default:
      break;
  }
}

// A negative m_type6Levels means the attribute has not been read. A negative answer is stored as
// five, so the stored value is never negative and later paints skip the lookup.
int CTickQuoteWnd::Type6Levels(const CStockKey& key) {
  if (m_type6Levels < 0) {
    std::string text;
    const int levels = GetExtendAttrV1(kTickExtAttrLevels, &key, text);
    m_type6Levels = levels < 0 ? kQuoteLevels : levels;
  }
  return m_type6Levels;
}

// Chooses between two layouts: for 0 or 1 levels the symbol's own pairs with any first level as
// pairs below, otherwise the items of row 1 with a level table. It only decides; DrawQDT_6 draws.
CQuoteType16Layout CTickQuoteWnd::GetType16Layout(const CStockKey& key) const {
  CQuoteType16Layout layout;
  std::string levelText;
  const int levels = GetExtendAttrV1(kTickExtAttrLevels, &key, levelText);
  std::string barText;
  // The bar is left out only when the attribute is exactly 1; any other answer keeps it.
  layout.bar = GetExtendAttrV1(kTickExtAttrNoBar, &key, barText) != 1;
  if (levels == 0 || levels == 1) {
    // The symbol's own row without the level items: the first level, when shown, comes as pairs below it.
    for (int item : m_items->GetUpperItems(kTickHongKongSymbolType))
      if (item != kFieldBookBidVolume && item != kFieldBookAskVolume && item != kFieldBid && item != kFieldAsk)
        layout.upper.push_back(item);
    if (levels == 1) {
      // A symbol whose ID equals this resource string shows just the best bid and ask, not the
      // whole lower list.
      if (key.GetAttr().GetID() == LoadString(kTickStrPriceOnlySymbol))
        layout.lower = {kQuoteItemBestBid, kQuoteItemBestAsk};
      else
        layout.lower = m_items->GetLowerItems(kTickHongKongSymbolType);
    }
    return layout;
  }
  // Reached for two or more levels and for a negative answer. An attribute of 3 gives three level
  // rows and one of 10 gives five.
  layout.upper = m_items->GetUpperItems(1);
  const int sub = key.GetAttr().GetSubType();
  if (sub == 2 || (sub >= 201 && sub <= 204)) layout.extra = {130, 186};
  // L levels when the attribute names them, five when the symbol has no such attribute, none when its text
  // names no levels. The board holds five levels: a deeper book shows its first five.
  if (levelText.empty())
    layout.levels = kQuoteLevels;
  else if (levels > 0)
    layout.levels = std::min(levels, kQuoteLevels);
  return layout;
}

// Stacks the parts from the top, each beginning where the previous one ended. GetType16Layout
// fills the lower pairs and the level count in different branches, so one rectangle serves for
// either.
void CTickQuoteWnd::DrawQDT_6(CDC* dc, const CRect& inner, const CStockKey& key) {
  const CQuoteType16Layout layout = GetType16Layout(key);
  int bottom = DrawPairs(dc, inner, layout.upper);
  // Starts right at the bottom of the upper pairs, with no extra pixel, so the two extra items
  // read as one more row of the same list.
  if (!layout.extra.empty()) bottom = DrawPairs(dc, CRect(inner.left, bottom, inner.right, inner.bottom), layout.extra);
  CRect lower(inner.left, bottom + 1, inner.right, inner.bottom);
  if (layout.bar) {
    const int h = RowHeight(dc);
    const CRect bar(inner.left, bottom + 1, inner.right, bottom + 1 + h);
    if (bar.bottom > inner.bottom) return;
    DrawBarRow(dc, bar);
    lower.top = bar.bottom + 1;
  }
  if (lower.IsRectEmpty()) return;
  if (!layout.lower.empty()) DrawPairs(dc, lower, layout.lower);
  if (layout.levels > 0) DrawLevels(dc, lower, layout.levels);
}

// Caches the fitted columns by item list. The width is not part of the key, so the cache is right
// only because OnSize clears it.
QuotePairColumns CTickQuoteWnd::MeasurePairColumns(CDC* dc, int width, const std::vector<int>& items) {
  CStockKey* key = GetStockKey();
  // Widths measured before the quote arrived are measured again once it is there.
  const bool quoteValid = key != nullptr && key->IsQuoteValid();
  if (quoteValid && !m_pairColumnsWithQuote) m_pairColumns.clear();
  m_pairColumnsWithQuote = quoteValid;
  if (const auto found = m_pairColumns.find(items); found != m_pairColumns.end()) return found->second;
  CTickModeData* data = GetModeData();
  // Rounds up: five items make three rows, three items in the left column and two in the right.
  const int rows = static_cast<int>(items.size() + 1) / 2;
  std::array<int, 4> measured{};
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const int item = items[static_cast<size_t>(i)];
    if (item == 0) continue;
    const int column = i < rows ? 0 : 2;
    measured[column] = std::max(measured[column], QuoteTextWidth(dc, data, 0, m_items->GetItemCaption(key, item)));
    std::string text;
    const int value = m_items->GetItemValue(key, item, text);
    // DrawItemValue draws the text this call leaves behind, so the width must be taken after it
    // and not straight from GetItemValue.
    m_items->GetItemColors(key, nullptr, item, text);
    int valueWidth = QuoteTextWidth(dc, data, item == kBoardFieldText ? 0 : 1, text);
    if (item == kFieldLast) {
      // The value's cell holds the status mark too.
      const QuoteStatusMark mark = CQuoteBoardModel::GetLastPriceMark(key, key->GetField(kFieldLast));
      if (mark.kind == QuoteStatusMark::kText) valueWidth += QuoteTextWidth(dc, data, 1, std::string(1, mark.text));
      // Arrow and even marks are given the width of an "s" in the value font, the same measure
      // DrawItemValue uses to place them.
      if (mark.kind != QuoteStatusMark::kNone && mark.kind != QuoteStatusMark::kText)
        valueWidth += QuoteTextWidth(dc, data, 1, "s");
    }
    if (item == kFieldOpenInterest && value != kMissingInt && value > 0) valueWidth += QuoteTextWidth(dc, data, 0, "+");
    measured[column + 1] = std::max(measured[column + 1], valueWidth + 1);
  }
  const QuotePairColumns columns = FitPairColumns(width, measured);
  m_pairColumns[items] = columns;
  return columns;
}

// Returns the bottom of the lowest row drawn, or part.top when none was, and callers place the
// next part from it. Rows that do not fit whole are dropped, and an item of 0 leaves its place
// blank.
int CTickQuoteWnd::DrawPairs(CDC* dc, const CRect& part, const std::vector<int>& items) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  const int h = RowHeight(dc);
  const int rows = static_cast<int>(items.size() + 1) / 2;
  const QuotePairColumns fit = MeasurePairColumns(dc, part.Width(), items);
  // The space between the columns is one wide character. In a part 200 wide with a gap of 16, the
  // left column ends at 92 and the right one begins at 108. Fitted columns use their own gaps
  // instead.
  const int gap = QuoteTextWidth(dc, data, 0, "國");
  const int middle = part.left + (part.Width() - gap) / 2;
  const CRect columns[2] = {CRect(part.left, part.top, middle, part.bottom),
                            CRect(middle + gap, part.top, part.right, part.bottom)};
  int bottom = part.top;
  bool outgrown = false;
  for (int column = 0; column < 2; ++column) {
    const int first = column * rows;
    const int last = std::min(static_cast<int>(items.size()), first + rows);
    // Unfitted, the captions of a column line up: its widest caption decides where the values begin.
    int captionWidth = 0;
    for (int i = first; i < last && !fit.fitted; ++i)
      captionWidth = std::max(captionWidth, QuoteTextWidth(dc, data, 0, m_items->GetItemCaption(key, items[i])));
    int captionLeft = columns[column].left;
    int valueRight = columns[column].right;
    if (fit.fitted) {
      captionWidth = fit.widths[column * 2];
      // The widths run caption, value, caption, value. With widths 40, 60, 40, 50 and gaps 4, 10,
      // 4, the left values end at 104 and the right captions start at 114.
      captionLeft = part.left + (column == 0 ? 0 : fit.widths[0] + fit.gaps[0] + fit.widths[1] + fit.gaps[1]);
      valueRight = column == 0 ? part.left + fit.widths[0] + fit.gaps[0] + fit.widths[1] : part.right;
    }
    const int valueGap = fit.fitted ? fit.gaps[column * 2] : kQuoteCellGap;
    for (int i = first; i < last; ++i) {
      const int top = part.top + (i - first) * h;
      if (top + h > part.bottom) break;
      if (items[i] == 0) continue;
      CRect caption(captionLeft, top, captionLeft + captionWidth + (fit.fitted ? 0 : kQuoteCellGap), top + h);
      caption.right = std::min<int>(caption.right, valueRight);
      {
        // The inner block ends this font's scope before DrawItemValue selects its own.
        QuoteFontScope font(dc, data, 0);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(colours->GetColor(kQuoteColorCaption));
        dc->DrawText(m_items->GetItemCaption(key, items[i]), caption, kQuoteTextFormat | DT_LEFT);
      }
      const CRect value(caption.right + valueGap, top, valueRight, top + h);
      if (!value.IsRectEmpty() && !DrawItemValue(dc, value, items[i])) outgrown = true;
      bottom = std::max(bottom, top + h);
    }
  }
  // The market goes on after the widths were measured: a value grown past its column has them measured again at
  // the next paint rather than staying cut short for the rest of the day.
  if (outgrown) m_pairColumns.erase(items);
  return bottom;
}

// Returns false when the text or a status glyph did not fit, which makes DrawPairs drop the
// measured widths. Cases with nothing to draw return true, so they do not cause a new measurement
// at each paint.
bool CTickQuoteWnd::DrawItemValue(CDC* dc, const CRect& cell, int item) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || colours == nullptr) return true;
  // The whole cell becomes clickable, including the empty space left of the text. The composite
  // item is a ratio of two volumes and gets no area.
  if (item != kQuoteItemComposite) m_clickAreas.emplace_back(cell, item);
  std::string text;
  QuoteItemColors c;
  if (item == kQuoteItemComposite) {
    if (key->GetAttr().GetSymbolType() != 2) return true;
    std::string buy;
    std::string sell;
    m_items->GetItemValue(key, kTickFieldBidOrderVolume, buy);
    m_items->GetItemValue(key, kTickFieldAskOrderVolume, sell);
    const double divisor = std::atof(sell.c_str());
    // Orders of 1500 against 1200 show as 1.25. A missing side or a zero divisor shows as "--",
    // which also avoids the division by zero.
    text = buy == "--" || sell == "--" || divisor == 0 ? std::string("--")
                                                       : StrFormat("%.2f", std::atof(buy.c_str()) / divisor);
    c.textIndex = kQuoteColorFlat;
    c.text = colours->GetColor(kQuoteColorFlat);
  } else {
    c = m_items->GetItemColors(key, colours, item, text);
  }
  // Must be the same choice of font as in MeasurePairColumns, or the measured widths do not fit
  // the drawn text.
  QuoteFontScope font(dc, data, item == kBoardFieldText ? 0 : 1);
  CRect box = cell;
  if (item == kFieldLast) {
    // The status mark stands at the right end of the cell and the price left of it.
    const QuoteStatusMark mark = CQuoteBoardModel::GetLastPriceMark(key, key->GetField(kFieldLast));
    if (mark.kind != QuoteStatusMark::kNone) {
      const bool glyph = mark.kind != QuoteStatusMark::kText;
      const int width = dc->GetTextExtent(glyph ? std::string("s") : std::string(1, mark.text)).cx;
      // In a cell narrower than its mark a glyph gives up the whole value and asks for new widths,
      // while a text mark is just left out and the price drawn alone.
      if (cell.Width() < width) {
        if (glyph) return false;
      } else {
        const CRect markBox(cell.right - width, cell.top, cell.right, cell.bottom);
        const COLORREF colour = colours->GetColor(mark.colour);
        if (mark.kind == QuoteStatusMark::kText) {
          dc->SetBkMode(TRANSPARENT);
          dc->SetTextColor(colour);
          CRect textBox = markBox;
          dc->DrawText(std::string(1, mark.text), textBox, kQuoteTextFormat | DT_RIGHT);
        } else if (mark.kind == QuoteStatusMark::kEven) {
          CDrawFunc::DrawEven(dc, markBox, colour);
        } else {
          CDrawFunc::DrawArrow(dc, markBox, mark.kind == QuoteStatusMark::kUpArrow ? TRUE : FALSE, colour);
        }
        // Takes the mark's width off the price's box, so the right-aligned price ends where the
        // mark begins.
        box.right -= width;
      }
    }
  }
  if (c.opaque) {
    const int width = std::min(cell.Width(), dc->GetTextExtent(text).cx);
    dc->FillSolidRect(CRect(cell.right - width, cell.top, cell.right, cell.bottom), c.back);
  }
  if (item == kFieldChange && text != "--") {
    const int value = key->GetField(kFieldChange);
    const int mark = std::min(cell.Height() - 4, 9);
    const int textWidth = dc->GetTextExtent(text).cx;
    // The triangle is drawn only when it fits beside the text. With a cell 20 high ending at 100
    // and a text 30 wide, the mark is 9 pixels and spans 59 to 68, so the cell must be wider than
    // 41.
    if (value != 0 && value != kMissingInt && cell.Width() > textWidth + mark + 2) {
      const CRect triangle(cell.right - textWidth - mark - 2, cell.top + (cell.Height() - mark) / 2,
                           cell.right - textWidth - 2, cell.top + (cell.Height() - mark) / 2 + mark);
      CDrawFunc::DrawTriangle(dc, triangle, value > 0 ? TRUE : FALSE, c.text);
    }
  }
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(c.text);
  dc->DrawText(text, box, kQuoteTextFormat | DT_RIGHT);
  // Compares with the box after any mark was taken off, so a price squeezed by its mark also
  // counts as not fitting.
  return dc->GetTextExtent(text).cx <= box.Width();
}

// Lays out the left caption and share from the left edge, the right pair against the right edge,
// and the bar in the space between.
void CTickQuoteWnd::DrawBarRow(CDC* dc, const CRect& row) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || colours == nullptr) return;
  std::string right;
  const int share = key->GetFieldString(kFieldOuterShare, right, 1);
  std::string left = "0.00%";
  // With no flow yet both sides read 0.00%; otherwise the left share would come out as 100% beside
  // an empty right one.
  if (m_flowValues.day1 + m_flowValues.day2 == 0 || share == kMissingInt || right.empty() || right == "--") {
    right = "0.00%";
  } else {
    std::string number = right;
    if (!number.empty() && number.back() == '%') number.pop_back();
    // The left share is the remainder: "62.35%" on the right gives 37.65% on the left, so the two
    // add up to 100.
    left = StrFormat("%.2f%%", 100 - std::atof(number.c_str()));
  }
  dc->FillSolidRect(row, colours->GetColor(CLR_BACKGROUND));
  dc->SetBkMode(TRANSPARENT);
  const std::string captions[2] = {LoadString(kQuoteStrBarLeft), LoadString(kQuoteStrBarRight)};
  const int widths[4] = {QuoteTextWidth(dc, data, 0, captions[0]), QuoteTextWidth(dc, data, 1, left),
                         QuoteTextWidth(dc, data, 0, captions[1]), QuoteTextWidth(dc, data, 1, right)};
  int x = row.left;
  const auto piece = [&](const std::string& text, int kind, int width, int colour, int limit) {
    // A piece that would pass the limit is not drawn and x stays where it is. The callers stop at
    // the first such piece.
    if (x + width > limit) return false;
    QuoteFontScope font(dc, data, kind);
    dc->SetTextColor(colours->GetColor(colour));
    CRect box(x, row.top, x + width, row.bottom);
    dc->DrawText(text, box, kQuoteTextFormat | DT_LEFT);
    x += width;
    return true;
  };
  // Measured back from the right edge, so the right caption and share end kQuoteCellGap short of
  // it.
  const int rightStart = row.right - widths[2] - widths[3] - kQuoteCellGap;
  if (!piece(captions[0], 0, widths[0], kQuoteColorCaption, row.right)) return;
  if (!piece(left, 1, widths[1], kQuoteColorDown, row.right)) return;
  const CRect bar(x + kQuoteCellGap, row.top + 2, rightStart - kQuoteCellGap, row.bottom - 2);
  if (bar.Width() < kQuoteMinBarWidth) return;
  // The bar compares the inner (left, down colour) and outer (right, up colour) amounts: the day's in the upper
  // half, the last 16 minutes' in the lower half.
  const auto split = [&](const CRect& half, long long outer, long long inner) {
    const long long total = outer + inner;
    dc->FillSolidRect(half, colours->GetColor(kQuoteColorFlat));
    // Without any amount the half stays in the flat colour, and the division below is never by
    // zero.
    if (total <= 0) return;
    // For a half 200 wide with 100 inner and 300 outer, the inner part takes 50 pixels. The outer
    // part begins exactly there, so rounding leaves no gap.
    const int innerWidth = static_cast<int>(half.Width() * inner / total);
    dc->FillSolidRect(CRect(half.left, half.top, half.left + innerWidth, half.bottom), colours->GetColor(kQuoteColorDown));
    dc->FillSolidRect(CRect(half.left + innerWidth, half.top, half.right, half.bottom), colours->GetColor(kQuoteColorUp));
  };
  // An odd height gives the extra pixel to the lower half: 15 splits into 7 and 8.
  const int middle = bar.top + bar.Height() / 2;
  split(CRect(bar.left, bar.top, bar.right, middle), m_flowValues.day1, m_flowValues.day2);
  split(CRect(bar.left, middle, bar.right, bar.bottom), m_flowValues.recent1, m_flowValues.recent2);
  x = rightStart;
  if (!piece(captions[1], 0, widths[2], kQuoteColorCaption, row.right)) return;
  piece(right, 1, widths[3], kQuoteColorUp, row.right);
}

// Draws a best bid or ask caption, or with measureOnly just returns the width it needs plus a
// spare pixel. DrawLevels has already checked the symbol and colours used here.
int CTickQuoteWnd::DrawLevelCaption(CDC* dc, const CRect& cell, int item, bool measureOnly) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  const std::string caption = m_items->GetItemCaption(key, item);
  const int textWidth = QuoteTextWidth(dc, data, 0, caption);
  // The direction of the best bid or ask beside its caption (field 12: 49 down, 50 up).
  const int direction = key->GetField(kFieldPhase);
  const bool marked = direction != kMissingInt && direction != kQuoteBestDirectionNone &&
                      key->GetAttr().GetSymbolType() != kQuoteEmergingSymbolType;
  const int markWidth = marked ? QuoteTextWidth(dc, data, 1, "s") : 0;
  if (measureOnly) return textWidth + markWidth + 1;
  const bool bid = item == kQuoteItemBestBid;
  CRect text = cell;
  // The arrow stands on the outer side of the text. In a cell 60 wide with a text of 30 and a mark
  // of 8, it spans 22 to 30 for the bid and 30 to 38 for the ask. Without room for both, the
  // caption is drawn alone.
  if (marked && markWidth + textWidth <= cell.Width()) {
    CRect mark = bid ? CRect(cell.right - textWidth - markWidth, cell.top, cell.right - textWidth, cell.bottom)
                     : CRect(cell.left + textWidth, cell.top, cell.left + textWidth + markWidth, cell.bottom);
    // Other direction values keep the space for a mark but draw no arrow.
    if (direction == kQuoteBestDirectionDown || direction == kQuoteBestDirectionUp) {
      const bool up = direction == kQuoteBestDirectionUp;
      CDrawFunc::DrawArrow(dc, mark, up ? TRUE : FALSE, colours->GetColor(up ? kQuoteColorUp : kQuoteColorDown));
    }
    if (!bid) text.right = mark.left;
  }
  QuoteFontScope font(dc, data, 0);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(kQuoteColorCaption));
  dc->DrawText(caption, text, kQuoteTextFormat | (bid ? DT_RIGHT : DT_LEFT));
  return textWidth + markWidth;
}

// Measures the columns at each paint, then draws the header row and up to the given number of
// levels. Rows that do not fit whole are left out.
void CTickQuoteWnd::DrawLevels(CDC* dc, const CRect& part, int levels) {
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  if (key == nullptr || colours == nullptr) return;
  const int h = RowHeight(dc);
  levels = std::clamp(levels, 0, kQuoteLevels);
  // Measure: the volumes and their header values, the prices and their header captions.
  const auto shownText = [&](int item) {
    std::string text;
    m_items->GetItemValue(key, item, text);
    m_items->GetItemColors(key, nullptr, item, text);
    // One pixel more than the measured width: text widths are whole pixels, glyph advances are not.
    return QuoteTextWidth(dc, data, 1, text) + 1;
  };
  // Each volume column is widened by this on both sides, and volumeCell takes it off again before
  // drawing.
  const int paren = QuoteTextWidth(dc, data, 1, ")");
  int volumes[2] = {shownText(kQuoteItemBidHeader), shownText(kQuoteItemAskHeader)};
  int prices[2] = {DrawLevelCaption(dc, part, kQuoteItemBestBid, true),
                   DrawLevelCaption(dc, part, kQuoteItemBestAsk, true)};
  int largest = 0;
  // For level n, 16 + n is the bid price, 21 + n the bid volume, 26 + n the ask price and 31 + n
  // the ask volume. Both sides share one largest volume, so their bars can be compared.
  for (int n = 1; n <= kQuoteLevels; ++n) {
    std::string unused;
    largest = std::max({largest, m_items->GetItemValue(key, 21 + n, unused), m_items->GetItemValue(key, 31 + n, unused)});
    volumes[0] = std::max(volumes[0], shownText(21 + n));
    volumes[1] = std::max(volumes[1], shownText(31 + n));
    prices[0] = std::max(prices[0], shownText(16 + n));
    prices[1] = std::max(prices[1], shownText(26 + n));
  }
  // Grows only, until OnSize resets it, so the columns do not jump about as volumes get shorter.
  m_tableVolumeWidth = std::max({m_tableVolumeWidth, volumes[0] + 2 * paren, volumes[1] + 2 * paren});
  const CStockAttr& attr = key->GetAttr();
  // Decides only whether bars are painted. The columns are fitted without it, so their places do
  // not depend on the authorisation.
  const bool barsAllowed = !(attr.GetSymbolType() == kTickHongKongSymbolType &&
                             attr.GetExchID() == kTickHongKongExchange &&
                             !CTickPaneWnd::IsRealtimeAuthorised(kTickHongKongExchange));
  const QuoteTableColumns table =
      FitQuoteTableColumns(part.Width(), m_tableVolumeWidth, prices[0], prices[1], largest > 0);
  if (!(table == m_lastTable)) {
    dc->FillSolidRect(part, colours->GetColor(CLR_BACKGROUND));
    m_lastTable = table;
  }
  // Column edges from the left: bid volume, gap, bid bar, bid price, gap, ask price, ask bar, gap, ask volume.
  CRect cells[kQuoteTableColumns];
  int x = part.left + (table.bars ? kQuoteTableMargin / 2 : 0);
  const int gapAfter[kQuoteTableColumns] = {table.gaps[0], 0, table.gaps[1], 0, table.gaps[2], 0};
  for (int i = 0; i < kQuoteTableColumns; ++i) {
    cells[i] = CRect(x, part.top, x + table.widths[static_cast<size_t>(i)], part.top + h);
    x = cells[i].right + gapAfter[i];
  }
  // The header row holds captions and is one row high; the level rows hold digits only and are as high as the
  // digit font, as the board's preferred height (CalcTextMetrics) counts them, so every level fits in it.
  const int digitRow = GetFontHeight(dc, 1, FALSE, TRUE);
  // With a row height of 20 and digits 16 high, the levels start at 20 below the top and the fifth
  // ends at 20 + 5 * 16 = 100, not 120.
  const int levelHeight = digitRow > 1 ? std::min(digitRow, h) : h;
  const auto rowOf = [&](int column, int n) {
    CRect r = cells[column];
    if (n > 0) {
      r.top += h + (n - 1) * levelHeight;
      r.bottom = r.top + levelHeight;
    }
    return r;
  };
  const auto volumeCell = [&](int column, int n) {
    CRect r = rowOf(column, n);
    r.DeflateRect(paren, 0);
    return r;
  };
  if (rowOf(0, 0).bottom > part.bottom) return;
  DrawItemValue(dc, volumeCell(0, 0), kQuoteItemBidHeader);
  DrawItemValue(dc, volumeCell(5, 0), kQuoteItemAskHeader);
  DrawLevelCaption(dc, rowOf(2, 0), kQuoteItemBestBid, false);
  DrawLevelCaption(dc, rowOf(3, 0), kQuoteItemBestAsk, false);
  for (int n = 1; n <= levels; ++n) {
    if (rowOf(0, n).bottom > part.bottom) break;
    std::string unused;
    const int amounts[2] = {m_items->GetItemValue(key, 21 + n, unused), m_items->GetItemValue(key, 31 + n, unused)};
    // The results are ignored here, because the table is measured again at each paint and has no
    // cached fit to drop.
    DrawItemValue(dc, volumeCell(0, n), 21 + n);
    DrawItemValue(dc, rowOf(2, n), 16 + n);
    DrawItemValue(dc, rowOf(3, n), 26 + n);
    DrawItemValue(dc, volumeCell(5, n), 31 + n);
    if (!table.bars || !barsAllowed) continue;
    // Bars grow from the price columns towards the volumes, 10 pixels short of a volume in a wide column.
    for (int side = 0; side < 2; ++side) {
      // A positive amount is among those that made up largest, so largest is above zero whenever
      // the division below is reached.
      if (amounts[side] == kMissingInt || amounts[side] <= 0) continue;
      CRect bar = rowOf(side == 0 ? 1 : 4, n);
      if (bar.Width() > kQuoteBarRoomMin) {
        if (side == 0)
          bar.left += kQuoteBarRoom;
        else
          bar.right -= kQuoteBarRoom;
      }
      bar.DeflateRect(0, 2);
      // A volume of 250 against a largest of 1000 fills 20 of 80 pixels. The product is formed in
      // 64 bits, since a width of 100 times 30 million would overflow an int.
      const int length = static_cast<int>(static_cast<long long>(bar.Width()) * std::min(amounts[side], largest) / largest);
      if (side == 0)
        bar.left = bar.right - length;
      else
        bar.right = bar.left + length;
      dc->FillSolidRect(bar, colours->GetColor(side == 0 ? kQuoteColorBidBar : kQuoteColorAskBar));
    }
  }
}
