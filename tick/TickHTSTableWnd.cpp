#include "tick/TickHTSTableWnd.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Bar.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/CellTextWidth.h"
#include "tick/HTCTableRows.h"
#include "tick/ScrollSteps.h"
#include "tick/TickBestBuySellExWnd.h"
#include "tick/TickChartConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TSCellRules.h"

namespace {

// The depth view's caption line above the statistics.
constexpr UINT kStrDepthCaption = 40121;
// The statistics grid's column titles and row labels.
constexpr UINT kStrStatCorner = 40433;
constexpr UINT kStrStatQuantity = 40025;
constexpr UINT kStrStatCount = 39009;
constexpr UINT kStrStatAverage = 40026;
constexpr UINT kStrStatBids = 39011;
constexpr UINT kStrStatAsks = 39012;
constexpr UINT kStrStatDiff = 40443;
constexpr UINT kStrStatLots = 39014;
constexpr UINT kStrStatAverageLots = 39015;
// The trade series' quantity code and the statistics series the depth view reads besides the quote.
constexpr int kQuantityCode = kTickFieldVolume;
constexpr int kTotalCode = kFieldTotalVolume;
constexpr int kTextCode = kBoardFieldText;
// The depth view's header labels name these fields' titles.
constexpr int kBidLabelField = kTickFieldBidOrderVolume;
constexpr int kAskLabelField = kTickFieldAskOrderVolume;
// Quote field 12's two codes whose prices show one digit wider.
constexpr int kWidePhaseA = 49;
constexpr int kWidePhaseB = 50;
constexpr int kColourBack = kChartColorLabelBack;
constexpr int kColourCaption = kTSColorPlain;
constexpr int kColourTitle = kTSColorTitle;
constexpr int kColourDepthHeader = 91;
constexpr int kColourBidBar = 307;
constexpr int kColourAskBar = 308;
constexpr UINT kCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr UINT kLeftFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

CTickHTSTableWnd::CTickHTSTableWnd() {
  for (auto& button : m_viewButtons) button = std::make_unique<CKVTwoStateBtn>();
}

CTickHTSTableWnd::~CTickHTSTableWnd() = default;

UINT CTickHTSTableWnd::ColumnTitleId(int field, int symbolType, bool hasKey) {
  switch (field) {
    case kTickFieldTime: return kTSStrTime;
    case kFieldLast: {
      if (!hasKey) return 0;
      const bool index = symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 11 || symbolType == 15;
      return index ? kTSStrIndexPrice : kTSStrPrice;
    }
    case kFieldBid: case kBidLabelField: return kTSStrBid;
    case kFieldAsk: case kAskLabelField: return kTSStrAsk;
    case kQuantityCode: return kTSStrVolume;
    case kTotalCode: return kTSStrQuantity;
    case kTextCode: return kTSStrText;
    case kFieldBookBidPrice: return kExStrBidLevel1;
    case kFieldBookAskPrice: return kExStrAskLevel1;
    default: return 0;
  }
}

CKVTwoStateBtn* CTickHTSTableWnd::GetViewButton(int view) const {
  return view == kDepthView || view == kTableView ? m_viewButtons[view].get() : nullptr;
}

bool CTickHTSTableWnd::EditSystemPage() const {
  const PaneServices& services = GetPaneServices();
  return services.isEditSystemPage && services.isEditSystemPage();
}

// ---- Rows, layout and scrolling ----------------------------------------------------------------------------------

void CTickHTSTableWnd::RefreshSeries() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  key->UpdateQuote();
  key->UpdateTick(CTickDepthStats::kStatsSeries, 0, 0);
  key->UpdateTick(CHTSTableRows::kSeries, 0, 0);
}

void CTickHTSTableWnd::RebuildTickList(bool reset) { m_rows.Rebuild(GetStockKey(), reset); }

void CTickHTSTableWnd::Layout(int cx, int cy) {
  m_inner = CRect(0, 0, cx, cy);
  m_inner.DeflateRect(1, 1);
  const int top = m_inner.top + kButtonBand;
  const int barBottom = std::max(top, static_cast<int>(m_inner.bottom) - kTSBarWidth);
  const CRect bar(m_inner.right - kTSBarWidth, top, m_inner.right, barBottom);
  PlaceBands(m_inner, top, bar);
  if (m_orderButton->GetSafeHwnd() != nullptr)
    m_orderButton->MoveWindow(CRect(bar.left, barBottom, bar.right, std::max(barBottom, static_cast<int>(m_inner.bottom))));
}

void CTickHTSTableWnd::ResetColumnWidths() { m_widths.assign(CHTSTableRows::ColumnSet(m_set).size(), 0); }

std::string CTickHTSTableWnd::RowWidthText(int entry, int code) const {
  std::string text;
  if ((code == kQuantityCode || code == kTotalCode) &&
      FuturesFeedText(GetStockKey(), CHTSTableRows::kSeries, entry, code, text))
    return text;
  return CHTSTableRows::Cell(GetStockKey(), entry, code, LoadString(kTSStrMissing)).text;
}

bool CTickHTSTableWnd::RecalcColumnWidths() {
  const CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  const std::vector<int>& codes = CHTSTableRows::ColumnSet(m_set);
  if (m_widths.size() != codes.size()) ResetColumnWidths();
  if (key == nullptr || data == nullptr) return false;
  MeasureSurface surface;
  CDC* dc = surface.dc;
  const int type = key->GetAttr().GetSymbolType();
  std::vector<int> titles;
  for (int code : codes) titles.push_back(GetTextWidth(dc, 0, LoadString(ColumnTitleId(code, type, true)), FALSE));
  std::vector<int> rows;
  const CFontRef digits = data->GetSmallerFontRef(1), text = data->GetSmallerFontRef(0);
  ForPaintedRows([&](int row, int) {
    rows.resize(codes.size(), 0);
    const int entry = m_rows.GetShown()[static_cast<size_t>(row)];
    for (size_t c = 0; c < codes.size(); ++c)
      rows[c] = std::max(rows[c], CellTextWidth(dc, codes[c] == kTextCode ? text : digits, RowWidthText(entry, codes[c])));
  });
  return CHTCTableRows::MergeColumnWidths(m_widths, &titles, rows.empty() ? nullptr : &rows);
}

// ---- Views and buttons ---------------------------------------------------------------------------------------

void CTickHTSTableWnd::ShowView(int view) {
  if (view != kDepthView && view != kTableView) return;
  if (m_viewButtons[0]->GetSafeHwnd() != nullptr) m_viewButtons[0]->SetState(view == kDepthView ? 1 : 0);
  if (m_viewButtons[1]->GetSafeHwnd() != nullptr) m_viewButtons[1]->SetState(view == kTableView ? 1 : 0);
  m_tableControls = view == kTableView;
  const int show = m_tableControls ? SW_SHOW : SW_HIDE;
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(m_tableControls && NeedsScroll() ? SW_SHOW : SW_HIDE);
  if (m_orderButton->GetSafeHwnd() != nullptr) m_orderButton->ShowWindow(show);
}

void CTickHTSTableWnd::PlaceViewButtons() {
  if (GetModeData() == nullptr || GetSafeHwnd() == nullptr) return;
  CRect inner;
  GetClientRect(&inner);
  inner.DeflateRect(1, 1);
  for (int b = 0; b < 2; ++b) {
    if (m_viewButtons[b]->GetSafeHwnd() == nullptr) continue;
    const int left = inner.left + b * (kButtonWidth + kButtonSpacing);
    m_viewButtons[b]->MoveWindow(CRect(left, inner.top + kButtonTop, left + kButtonWidth, inner.top + kButtonBottom));
    m_viewButtons[b]->ShowWindow(SW_SHOW);
  }
}

void CTickHTSTableWnd::LoadViewBitmaps() {
  CColorSet* colours = GetColorSet();
  const int style = colours != nullptr ? std::max(colours->GetActiveStyle(), 0) : 0;
  const UINT ids[2] = {kDepthBitmap, kTableBitmap};
  for (int b = 0; b < 2; ++b) {
    m_viewBitmaps[b] = std::make_unique<CBitmap>();
    // A style without pictures of its own shows the first style's.
    if (!m_viewBitmaps[b]->LoadFromFile(GetResBitmapPath(ids[b] + static_cast<UINT>(style))) &&
        !m_viewBitmaps[b]->LoadFromFile(GetResBitmapPath(ids[b]))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHTSTableWnd: the view button's picture %u cannot be read", ids[b]);
      m_viewButtons[b]->SetBitmap(nullptr);
      continue;
    }
    m_viewButtons[b]->SetBitmap(m_viewBitmaps[b].get());
    m_viewButtons[b]->Invalidate();
  }
}

// ---- What the pane calls -----------------------------------------------------------------------------------------

void CTickHTSTableWnd::OnSymbolChanged() {
  if (const CStockKey* key = GetStockKey()) m_set = CHTSTableRows::ColumnSetOfType(key->GetAttr().GetSymbolType());
  ResetColumnWidths();
  RefreshSeries();
  RebuildTickList(true);
  LayoutToClient();
  m_lastIndex = -1;
  UpdateScrollBar(CHTCTableRows::kSymbolChanged);
  PlaceViewButtons();
  RecalcColumnWidths();
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTSTableWnd::OnSettingsChanged() {
  ResetColumnWidths();
  ComputeHeights();
  LayoutToClient();
  UpdateScrollBar(CHTCTableRows::kSettingsChanged);
  RecalcColumnWidths();
  PlaceViewButtons();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTSTableWnd::OnPaneRefresh() {
  CColorSet* colours = GetColorSet();
  if (colours == nullptr || colours->GetActiveStyle() < 0) return;
  LoadViewBitmaps();
  m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTSTableWnd::OnActivateChild(int flag) {
  ApplyLatestAtTop(FALSE, FALSE);
  ResetColumnWidths();
  ComputeHeights();
  if (flag != 0) OnSymbolChanged();
}

void CTickHTSTableWnd::RedrawNow() {
  ResetColumnWidths();
  LayoutToClient();
  UpdateScrollBar(CHTCTableRows::kRedraw);
  RecalcColumnWidths();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickHTSTableWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  CStockKey* key = NotifiedKey(concerned);
  if (key == nullptr) return;
  switch (type) {
    case kHqsSymbolTable:
    case kTickNotifySymbol:
    case kHqsQuote:
      RefreshSeries();
      RebuildTickList(true);
      m_lastIndex = -1;
      UpdateScrollBar(CHTCTableRows::kData);
      RecalcColumnWidths();
      LayoutToClient();
      Invalidate();
      return;
    case kHqsQuoteOrTick:
      RefreshSeries();
      if (!key->IsQuoteUpdated()) return;
      if (m_view == kTableView) {
        const int before = m_lastIndex;
        RebuildTickList(false);
        OnTicksAdded(before, [this] { LayoutToClient(); });
      } else {
        RepaintOrDefer();
      }
      return;
    case kHqsTick:
      RefreshSeries();
      if (m_view == kTableView) {
        if (!key->IsTickUpdated(CHTSTableRows::kSeries)) return;
        const int before = m_lastIndex;
        RebuildTickList(false);
        OnTicksAdded(before, [this] { LayoutToClient(); });
      } else if (key->IsQuoteUpdated() || key->IsTickUpdated(CTickDepthStats::kStatsSeries)) {
        Invalidate();
      }
      return;
    case kHqsListQuote:
      RefreshSeries();
      if (key->IsTickUpdated(CHTSTableRows::kSeries)) {
        RebuildTickList(true);
        LayoutToClient();
        UpdateScrollBar(CHTCTableRows::kData);
        RecalcColumnWidths();
      }
      if (key->IsQuoteUpdated() || key->IsTickUpdated(CTickDepthStats::kStatsSeries) ||
          key->IsTickUpdated(CHTSTableRows::kSeries))
        Invalidate();
      return;
    default:
      return;
  }
}

void CTickHTSTableWnd::SyncToTick(int tick) {
  SCROLLINFO info;
  if (!ReadScrollInfo(info) || tick < 0) return;
  const std::vector<int>& shown = m_rows.GetShown();
  const auto found = std::find(shown.begin(), shown.end(), tick);
  if (found == shown.end()) return;
  const int pos = CHTCTableRows::PositionShowingRow(static_cast<int>(found - shown.begin()), info.nMax,
                                                    static_cast<int>(info.nPage), NewestFirst());
  if (pos == info.nPos) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  CRect client;
  GetClientRect(&client);
  PaintNow(RecalcColumnWidths() ? client : m_rowArea);
}

BOOL CTickHTSTableWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kTSButtonCommand:
      ApplyLatestAtTop(TRUE, TRUE);
      UpdateScrollBar(CHTCTableRows::kOrderToggled);
      RecalcColumnWidths();
      Invalidate();
      return TRUE;
    case kDepthButtonId:
      if (m_view != kDepthView) {
        m_view = kDepthView;
        ShowView(m_view);
        Invalidate();
      }
      return TRUE;
    case kTableButtonId:
      if (m_view != kTableView) {
        m_view = kTableView;
        ShowView(m_view);
        RebuildTickList(true);
        LayoutToClient();
        UpdateScrollBar(CHTCTableRows::kData);
        RecalcColumnWidths();
        Invalidate();
      }
      return TRUE;
    default:
      return CTickChildWnd::OnCommand(wParam, lParam);
  }
}

// ---- Life cycle --------------------------------------------------------------------------------------------------

int CTickHTSTableWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickTableWndBase::OnCreate(createStruct) == -1) return -1;
  if (const CStockKey* key = GetStockKey()) m_set = CHTSTableRows::ColumnSetOfType(key->GetAttr().GetSymbolType());
  ResetColumnWidths();
  ComputeHeights();
  const UINT ids[2] = {kDepthButtonId, kTableButtonId};
  for (int b = 0; b < 2; ++b) {
    if (!m_viewButtons[b]->Create(WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, ids[b])) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickHTSTableWnd: the view button %u cannot be made", ids[b]);
      return -1;
    }
  }
  LoadViewBitmaps();
  if (!CreateTableControls(kTSScrollBarId, kTSButtonId, "CTickHTSTableWnd")) return -1;
  ShowView(m_view);
  return 0;
}

void CTickHTSTableWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) {
    if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
    return;
  }
  PlaceViewButtons();
  Layout(cx, cy);
  UpdateScrollBar(CHTCTableRows::kSize);
  RecalcColumnWidths();
  Invalidate();
}

// ---- Painting ----------------------------------------------------------------------------------------------------

void CTickHTSTableWnd::HideViewButtons() {
  for (auto& button : m_viewButtons)
    if (button->GetSafeHwnd() != nullptr) button->ShowWindow(SW_HIDE);
  m_tableControls = false;
}

void CTickHTSTableWnd::OnDraw(CDC* dc) {
  if (dc == nullptr || GetStockKey() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (DrewNoData(dc, client)) return;
  m_captionDrawn = false;
  ShowView(m_view);
  PlaceViewButtons();
  // A table paint of a band (new rows, a scroll) draws only that band.
  CRect clip;
  dc->GetClipBox(&clip);
  DrawContent(dc, m_view == kTableView && !clip.IsRectEmpty() ? clip : client);
}

bool CTickHTSTableWnd::DrewNoData(CDC* dc, const CRect& client) {
  if (EditSystemPage()) return false;
  HideViewButtons();
  DrawNoData(dc, client);
  return true;
}

void CTickHTSTableWnd::DrawContent(CDC* dc, const CRect& rect) {
  if (dc == nullptr || !IsPaneActive()) return;
  if (m_view == kTableView) {
    if (NeedsScroll() && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_SHOW);
    DrawArea(dc, rect);
    return;
  }
  CRect depth = rect;
  depth.top += kDepthTop;
  CRect meet;
  if (!meet.IntersectRect(depth, rect)) return;
  CDC* mem = CPaneWnd::GetMemDC(rect.right, rect.bottom, TRUE);
  CDC* target = mem != nullptr ? mem : dc;
  target->FillSolidRect(rect, Colour(kColourBack));
  DrawDepthView(target, depth);
  if (mem != nullptr) dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), mem, rect.left, rect.top, SRCCOPY);
}

void CTickHTSTableWnd::DrawArea(CDC* dc, const CRect& rect) {
  CDC* mem = CPaneWnd::GetMemDC(rect.right, rect.bottom, TRUE);
  CDC* target = mem != nullptr ? mem : dc;
  if (GetColorSet() != nullptr) target->FillSolidRect(rect, Colour(kColourBack));
  DrawTable(target, rect);
  if (mem != nullptr) dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), mem, rect.left, rect.top, SRCCOPY);
}

void CTickHTSTableWnd::DrawTable(CDC* dc, const CRect& rect) {
  dc->FillSolidRect(rect, Colour(kColourBack));
  int gap = 0;
  std::vector<int> lefts = CHTCTableRows::ColumnLefts(m_widths, m_rowArea.left, m_rowArea.Width(), gap, kMinColumnGap);
  const int extentRight = lefts.empty() ? m_rowArea.right
                                        : std::min(static_cast<int>(m_rowArea.right), lefts.back() + m_widths.back());
  DrawTitles(dc, lefts, extentRight);
  DrawRows(dc, rect, lefts, extentRight);
}

void CTickHTSTableWnd::DrawTitles(CDC* dc, const std::vector<int>& lefts, int extentRight) {
  CTickModeData* data = GetModeData();
  const CStockKey* key = GetStockKey();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : nullptr;
  if (font == nullptr) return;
  const std::vector<int>& codes = CHTSTableRows::ColumnSet(m_set);
  const int type = key != nullptr ? key->GetAttr().GetSymbolType() : 0;
  for (size_t c = 0; c < codes.size() && c < lefts.size(); ++c) {
    CRect cell(lefts[c], m_titleBand.top, std::min(lefts[c] + m_widths[c], extentRight), m_titleBand.bottom);
    DepthStatCell title{LoadString(ColumnTitleId(codes[c], type, key != nullptr)), kColourTitle, kColourBack, false};
    DrawCell(dc, title, cell, kCellFormat, false, false);
  }
}

void CTickHTSTableWnd::DrawRows(CDC* dc, const CRect& rect, const std::vector<int>& lefts, int extentRight) {
  ClearDrawnRows();
  const CStockKey* key = GetStockKey();
  CRect meet;
  if (GetModeData() == nullptr || key == nullptr || !meet.IntersectRect(rect, m_rowArea)) return;
  const std::vector<int>& codes = CHTSTableRows::ColumnSet(m_set);
  const std::string noPrice = LoadString(kTSStrMissing);
  ForPaintedRows([&](int row, int k) {
    const int entry = m_rows.GetShown()[static_cast<size_t>(row)];
    std::vector<DepthStatCell> drawn;
    const int top = m_rowArea.top + k * m_rowHeight;
    for (size_t c = 0; c < codes.size() && c < lefts.size(); ++c) {
      const DepthStatCell cell = CHTSTableRows::Cell(key, entry, codes[c], noPrice);
      drawn.push_back(cell);
      const CRect box(lefts[c], top, std::min(lefts[c] + m_widths[c], extentRight), top + m_rowHeight);
      CRect part;
      if (part.IntersectRect(box, rect)) DrawCell(dc, cell, box, kCellFormat, codes[c] != kTextCode, true);
    }
    // Only the rows the paint reached count as drawn.
    CRect band(m_rowArea.left, top, m_rowArea.right, top + m_rowHeight), part;
    if (part.IntersectRect(band, rect)) NoteDrawnRow(std::move(drawn));
  });
}

// ---- The depth view ----------------------------------------------------------------------------------------------

void CTickHTSTableWnd::DrawDepthView(CDC* dc, CRect area) {
  m_drawnDepth = DepthLayout();
  m_drawnDepthRows = 0;
  m_drawnStats.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr || GetModeData() == nullptr || !HasDepthView(key->GetAttr().GetSymbolType())) return;
  area.top = DrawDepthBlock(dc, area);
  area.top = DrawCaptionLine(dc, area);
  DrawStatistics(dc, area);
}

int CTickHTSTableWnd::DrawDepthBlock(CDC* dc, const CRect& area) {
  const CStockKey* key = GetStockKey();
  const int rowHeight = std::max(GetFontHeight(dc, 1, FALSE, FALSE), GetFontHeight(dc, 0, FALSE, FALSE)) + 1;
  if (rowHeight <= 0 || area.top + rowHeight > area.bottom + 1) return area.top;
  // The header widths: the totals with their parentheses, the first levels' titles with a digit's room where
  // the symbol's phase widens its prices.
  // A pixel more than the measure: a real display's glyph advances are fractional and the extent rounds them.
  const int paren = GetTextWidth(dc, 1, ")", FALSE) + 1;
  const int phase = key->GetField(kFieldPhase);
  const int zero = phase == kWidePhaseA || phase == kWidePhaseB ? GetTextWidth(dc, 1, "0", FALSE) : 0;
  std::string text;
  CTickDepthStats::DepthFieldText(key, CTickDepthStats::kBidTotalField, text);
  int headers[4] = {GetTextWidth(dc, 1, text, FALSE) + 2 * paren,
                    GetTextWidth(dc, 0, LoadString(kExStrBidLevel1), FALSE) + zero,
                    GetTextWidth(dc, 0, LoadString(kExStrAskLevel1), FALSE) + zero, 0};
  CTickDepthStats::DepthFieldText(key, CTickDepthStats::kAskTotalField, text);
  headers[3] = GetTextWidth(dc, 1, text, FALSE) + 2 * paren;
  headers[0] = headers[3] = std::max(headers[0], headers[3]);
  int widest[2] = {0, 0};
  for (int level = 0; level < CTickDepthStats::kLevels; ++level) {
    CTickDepthStats::DepthFieldText(key, CTickDepthStats::kBidPriceField + level, text);
    widest[0] = std::max(widest[0], GetTextWidth(dc, 1, text, FALSE) + zero);
    CTickDepthStats::DepthFieldText(key, CTickDepthStats::kAskPriceField + level, text);
    widest[1] = std::max(widest[1], GetTextWidth(dc, 1, text, FALSE) + zero);
  }
  const int maxQuantity = CTickDepthStats::MaxDepthQuantity(key);
  const DepthLayout layout = CTickDepthStats::ChooseLayout(area.Width(), headers, widest[0], widest[1], maxQuantity);
  m_drawnDepth = layout;
  // Each column's left edge: the wide layout puts 10 pixels between a bar and its price, the gap elsewhere.
  std::vector<int> lefts;
  int x = area.left;
  for (size_t c = 0; c < layout.widths.size(); ++c) {
    if (c > 0) x += layout.wide && (c == 2 || c == 4) ? CTickDepthStats::kWideStartGap : layout.gap;
    else if (!layout.wide) x += layout.gap;
    lefts.push_back(x);
    x += layout.widths[c];
  }
  const size_t bidQty = 0, bidPrice = layout.wide ? 2 : 1, askPrice = layout.wide ? 3 : 2,
               askQty = layout.wide ? 5 : 3;
  auto cellRect = [&](size_t c, int top) {
    return CRect(lefts[c], top + 1, std::min(lefts[c] + layout.widths[c], static_cast<int>(area.right)), top + rowHeight);
  };
  int top = area.top;
  int rows = 0;
  for (int row = 0; row <= CTickDepthStats::kLevels; ++row, top += rowHeight) {
    if (top + rowHeight > area.bottom + 1) break;
    if (row == 0) {
      DrawCell(dc, CTickDepthStats::DepthTotalCell(key, CTickDepthStats::kBidTotalField), cellRect(bidQty, top),
               kCellFormat, true, false);
      DrawCell(dc, {LoadString(ColumnTitleId(kBidLabelField, 0, true)), kColourDepthHeader, kColourBack, false},
               cellRect(bidPrice, top), kCellFormat, false, false);
      DrawCell(dc, {LoadString(ColumnTitleId(kAskLabelField, 0, true)), kColourDepthHeader, kColourBack, false},
               cellRect(askPrice, top), kCellFormat, false, false);
      DrawCell(dc, CTickDepthStats::DepthTotalCell(key, CTickDepthStats::kAskTotalField), cellRect(askQty, top),
               kCellFormat, true, false);
    } else {
      const int level = row - 1;
      auto quantity = [&](int field, size_t c) {
        DepthStatCell cell{std::string(), kChartColorUnchanged, kColourBack, false};
        CTickDepthStats::DepthFieldText(key, field, cell.text);
        CRect box = cellRect(c, top);
        box.DeflateRect(paren, 0);
        DrawCell(dc, cell, box, kCellFormat, true, false);
      };
      quantity(CTickDepthStats::kBidQtyField + level, bidQty);
      DrawCell(dc, CTickDepthStats::DepthPriceCell(key, CTickDepthStats::kBidPriceField + level),
               cellRect(bidPrice, top), kCellFormat, true, false);
      DrawCell(dc, CTickDepthStats::DepthPriceCell(key, CTickDepthStats::kAskPriceField + level),
               cellRect(askPrice, top), kCellFormat, true, false);
      quantity(CTickDepthStats::kAskQtyField + level, askQty);
      if (layout.wide) {
        // The bars stand on the row's bottom, as tall as a digit, widened outwards when the gap is wide.
        const int barHeight = std::max(GetFontHeight(dc, 0, FALSE, FALSE), 1);
        const int extra = layout.gap > 15 ? layout.gap - CTickDepthStats::kWideStartGap : 0;
        const int bottom = top + rowHeight - 1;
        CRect bid(lefts[1] - extra, bottom - barHeight, lefts[1] + layout.widths[1], bottom);
        CRect ask(lefts[4], bottom - barHeight, lefts[4] + layout.widths[4] + extra, bottom);
        const int bidValue = std::max(key->GetField(CTickDepthStats::kBidQtyField + level), 0);
        const int askValue = std::max(key->GetField(CTickDepthStats::kAskQtyField + level), 0);
        CBar::DrawBar(dc, bid, bidValue, maxQuantity, Colour(kColourBidBar), CBar::kGrowLeft);
        CBar::DrawBar(dc, ask, askValue, maxQuantity, Colour(kColourAskBar), CBar::kGrowRight);
      }
    }
    ++rows;
  }
  m_drawnDepthRows = rows;
  // A blank row parts the block from the caption.
  return area.top + (rows + 1) * rowHeight;
}

int CTickHTSTableWnd::DrawCaptionLine(CDC* dc, const CRect& area) {
  const int height = std::max(GetFontHeight(dc, 1, FALSE, FALSE), GetFontHeight(dc, 0, FALSE, FALSE)) + 1;
  const std::string caption = LoadString(kStrDepthCaption);
  if (!caption.empty() && area.top + height <= area.bottom)
    DrawCell(dc, {caption, kColourCaption, kColourBack, false}, CRect(area.left, area.top, area.right, area.top + height),
             kLeftFormat, false, false);
  return area.top + height;
}

void CTickHTSTableWnd::DrawStatistics(CDC* dc, const CRect& area) {
  const CStockKey* key = GetStockKey();
  const int rowHeight = std::max(GetFontHeight(dc, 1, FALSE, FALSE), GetFontHeight(dc, 0, FALSE, FALSE)) + 1;
  if (rowHeight <= 0) return;
  // The grid: labels in column 0 and in row 0, values of the newest statistics entry below and beside them.
  const UINT headers[4] = {kStrStatCorner, kStrStatQuantity, kStrStatCount, kStrStatAverage};
  const UINT topLabels[4] = {0, kStrStatLots, kStrStatCount, kStrStatAverageLots};
  const UINT rowLabels[4] = {0, kStrStatBids, kStrStatAsks, kStrStatDiff};
  const int values[3][3] = {{CTickDepthStats::kStatBidCount, CTickDepthStats::kStatBidVolume, CTickDepthStats::kStatBidRatio},
                            {CTickDepthStats::kStatAskCount, CTickDepthStats::kStatAskVolume, CTickDepthStats::kStatAskRatio},
                            {CTickDepthStats::kStatCountDiff, CTickDepthStats::kStatVolumeDiff, CTickDepthStats::kStatRatioDiff}};
  std::vector<int> widths(4, 0);
  for (int c = 0; c < 4; ++c) widths[static_cast<size_t>(c)] = GetTextWidth(dc, 0, LoadString(headers[c]), FALSE);
  // The values widen their columns only while the series has an entry.
  if (key->GetTickCurrentIndex(CTickDepthStats::kStatsSeries) > 0)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        widths[static_cast<size_t>(c + 1)] = std::max(widths[static_cast<size_t>(c + 1)],
                                                      GetTextWidth(dc, 1, CTickDepthStats::StatValue(key, values[r][c]).text, FALSE));
  const StatsColumns columns = CTickDepthStats::PlaceStatsColumns(widths, area.left, area.Width());
  for (int r = 0; r < 4; ++r) {
    const int top = area.top + r * rowHeight;
    if (top + rowHeight > area.bottom) break;
    for (size_t c = 0; c < columns.lefts.size(); ++c) {
      const CRect cell(columns.lefts[c], top, columns.lefts[c] + columns.widths[c], top + rowHeight);
      if (r == 0 || c == 0) {
        const UINT id = r == 0 ? topLabels[c] : rowLabels[r];
        DrawCell(dc, {id != 0 ? LoadString(id) : std::string(), kColourCaption, kColourBack, false}, cell,
                 c == 0 ? kLeftFormat : kCellFormat, false, false);
        continue;
      }
      DepthStatCell value = CTickDepthStats::StatValue(key, values[r - 1][c - 1]);
      m_drawnStats.push_back(value);
      DrawCell(dc, value, cell, kCellFormat, true, false);
    }
  }
}

void CTickHTSTableWnd::DrawBackground(CDC* dc, int scale) {
  if (dc == nullptr || GetStockKey() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (DrewNoData(dc, client)) return;
  DrawContent(dc, client);
  for (auto& button : m_viewButtons) PrintControl(dc, scale, button.get());
  // The table view's controls: the order button once a row fits.
  if (m_view == kTableView) PrintTableControls(dc, scale, GetVisibleRowCount() >= 1);
}
