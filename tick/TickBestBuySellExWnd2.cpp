// The five-level board with bars in one or two columns: its kinds, its columns and their fitting, its rows with
// and without bars, and the tip of its view button.
#include "tick/TickBestBuySellExWnd2.h"

#include <algorithm>
#include <array>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bar.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

constexpr UINT kEx2HeadFlags = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
// The symbol type whose volumes are measured for the single column too (emerging stocks).
constexpr int kEx2EmergingType = 12;
constexpr int kEx2PriceSlack = 1;

bool HasBarTable(int type) { return type == 1 || type == 6 || type == 9 || type == 12 || type == kTickHongKongSymbolType; }

}  // namespace

CTickBestBuySellExWnd2::CTickBestBuySellExWnd2()
    : m_tipView3(LoadString(kExStrTipView3)), m_tipView4(LoadString(kExStrTipView4)) {}

CTickBestBuySellExWnd2::~CTickBestBuySellExWnd2() {
  if (m_toolTip) m_toolTip->Destroy();
}

BOOL CTickBestBuySellExWnd2::GetBoardKind(const CStockKey* key, int& kind) {
  if (key == nullptr) return FALSE;
  kind = HasBarTable(key->GetAttr().GetSymbolType()) ? m_view : 0;
  return TRUE;
}

CRect CTickBestBuySellExWnd2::CalcTableRect() {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  return client;
}

int CTickBestBuySellExWnd2::GetScrollRangeMax() const {
  return m_view == kExViewDouble ? kEx2RangeDouble : kEx2RangeSingle;
}

// ---- Columns -----------------------------------------------------------------------------------------------------

void CTickBestBuySellExWnd2::MeasureBarWidths(CDC* dc) {
  std::string text;
  int bid = 0, ask = 0;
  for (int k = 0; k < kBoardLevels; ++k) {
    GetFieldText(kFieldBookBidPrice + k, text);
    bid = std::max(bid, DigitWidth(dc, text));
    GetFieldText(kFieldBookAskPrice + k, text);
    ask = std::max(ask, DigitWidth(dc, text));
  }
  // A measured width is rounded to the pixel, and a text a fraction wider than its cell is drawn cut: the price
  // columns, which fit their texts exactly, take one pixel more.
  m_columns[2] = bid + kEx2PriceSlack;
  m_columns[3] = ask + kEx2PriceSlack;
  m_columns[1] = m_columns[4] = std::max(2 * std::max(bid, ask), kEx2MinBar);
  if (m_view != kExViewDouble) {
    const int price = std::max({m_columns[2], m_columns[3], FaceWidth(dc, LoadString(kExStrPriceHead))});
    m_columns[2] = m_columns[3] = price;
    const CStockKey* key = GetStockKey();
    if (key != nullptr && key->GetAttr().GetSymbolType() == kEx2EmergingType) {
      for (int k = 0; k < kBoardLevels; ++k) {
        GetFieldText(kFieldBookBidVolume + k, text);
        m_columns[0] = std::max(m_columns[0], DigitWidth(dc, text));
        GetFieldText(kFieldBookAskVolume + k, text);
        m_columns[5] = std::max(m_columns[5], DigitWidth(dc, text));
      }
    }
  }
  // The volume columns never narrow: they start from the widest they have been.
  m_columns[0] = m_columns[5] = std::max({m_columns[0], m_columns[5], m_largestVolume});
}

int CTickBestBuySellExWnd2::FitBarsToWidth(int left, int /*top*/, int right, int /*bottom*/, int& gap) {
  const bool single = m_view != kExViewDouble;
  const int gaps = single ? 2 : 3;
  int sum = 0;
  for (int c = 0; c < 6; ++c)
    if (!(single && c == 3)) sum += m_columns[c];
  const int width = right - left;
  while (gaps * gap + sum + 2 * kEx2PriceRoom > width) {
    if (m_columns[1] <= 0 || m_columns[4] <= 0) {
      m_columns[1] = m_columns[4] = 0;
      return 0;
    }
    --m_columns[1];
    --m_columns[4];
    sum -= 2;
  }
  gap = (width - sum - 2 * kEx2PriceRoom) / gaps;
  return 0;
}

// ---- Drawing -----------------------------------------------------------------------------------------------------

void CTickBestBuySellExWnd2::DrawSingleColumn(CDC* dc, const CRect& rect) { DrawBarTable(dc, rect, true); }
void CTickBestBuySellExWnd2::DrawTwoColumns(CDC* dc, const CRect& rect) { DrawBarTable(dc, rect, false); }

void CTickBestBuySellExWnd2::DrawBarTable(CDC* dc, const CRect& rect, bool single) {
  m_drewBars = false;
  CColorSet* colours = GetColorSet();
  CPen pen(PS_SOLID, 1, colours != nullptr ? colours->GetColor(kTickValueUpColor) : RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  ResetMeasuredWidths();
  ResetColumnWidths();
  MeasureAndCopyWidths(dc);
  MeasureBarWidths(dc);
  int gap = kEx2FirstGap;
  FitBarsToWidth(rect.left, rect.top, rect.right, rect.bottom, gap);
  if (m_columns[1] >= kEx2MinBar && m_columns[4] >= kEx2MinBar && GetMaxLevelVolume() > 0) {
    DrawBarRows(dc, rect, single, gap);
  } else {
    ResetMeasuredWidths();
    MeasureFieldWidths(dc);
    MeasurePriceWidths(dc);
    m_measured[0] = m_measured[3] = std::max({m_measured[0], m_measured[3], m_largestVolume});
    int textGap = kEx2TextGap;
    FitColumnsToWidth(rect.left, rect.top, rect.right, rect.bottom, textGap);
    DrawTextRows(dc, rect, single, textGap);
  }
  // What the volume columns reached is kept for the next drawing.
  const int widest = std::max({m_columns[0], m_columns[5], m_largestVolume});
  m_columns[0] = m_columns[5] = m_largestVolume = widest;
  dc->SelectObject(old);
}

int CTickBestBuySellExWnd2::RowTop(const CRect& rect, int row, int height) const {
  const int pos = m_scrollBar->GetSafeHwnd() != nullptr ? m_scrollBar->GetScrollPos() : 0;
  return rect.top + (row - pos) * height;
}

void CTickBestBuySellExWnd2::DrawHeadText(CDC* dc, const CRect& cell) {
  CTickModeData* data = GetModeData();
  CColorSet* colours = GetColorSet();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : nullptr;
  if (font == nullptr || colours == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkColor(colours->GetColor(kTSColorBack));
  dc->SetTextColor(colours->GetColor(kBoardColorText));
  CRect box = cell;
  dc->DrawText(LoadString(kExStrPriceHead), box, kEx2HeadFlags);
  dc->SelectObject(old);
}

void CTickBestBuySellExWnd2::DrawBarRows(CDC* dc, const CRect& rect, bool single, int gap) {
  m_drewBars = true;
  // Left edges: bid volume, bid bar, bid price, ask price, ask bar, ask volume; the single column's one price
  // column stands for both.
  std::array<int, 6> left{};
  left[0] = rect.left;
  left[1] = left[0] + m_columns[0] + gap;
  left[2] = left[1] + m_columns[1] + kEx2PriceRoom;
  left[3] = single ? left[2] : left[2] + m_columns[2] + gap;
  left[4] = left[3] + m_columns[3] + kEx2PriceRoom;
  left[5] = left[4] + m_columns[4] + gap;
  const int h = RowHeight(dc);
  if (h <= 0) return;
  const auto cell = [&](int c, int top) { return CRect(left[c], top, left[c] + m_columns[c], top + h); };
  CTickModeData* data = GetModeData();
  const int barHeight =
      data != nullptr && data->GetFontRef(0) != nullptr ? data->GetFontRef(0)->CalcTextSizeCached(dc, "8").cy : 0;
  CColorSet* colours = GetColorSet();
  const int full = GetMaxLevelVolume();
  const int reach = gap > kEx2ReachGap ? gap - kEx2PriceRoom : 0;
  const int pad = Pad(dc);
  const auto drawBar = [&](bool bid, int level, int top) {
    if (colours == nullptr) return;
    std::string text;
    const int bottom = top + h;
    const CRect bar = bid ? CRect(left[1] - reach, bottom - barHeight, left[1] + m_columns[1], bottom - 1)
                          : CRect(left[4], bottom - barHeight, left[4] + m_columns[4] + reach, bottom - 1);
    const int volume = GetFieldText((bid ? kFieldBookBidVolume : kFieldBookAskVolume) + level - 1, text);
    CBar::DrawBar(dc, bar, volume, full, colours->GetColor(bid ? kBoardColorBidBar : kBoardColorAskBar),
                  bid ? CBar::kGrowLeft : CBar::kGrowRight);
  };
  const auto volumeCell = [&](int c, int top) {
    CRect r = cell(c, top);
    r.DeflateRect(pad, 0);
    return r;
  };
  const auto visible = [&](int top) { return top >= rect.top && top + h <= rect.bottom + 1; };
  if (!single) {
    for (int row = 0; row <= kBoardLevels; ++row) {
      const int top = RowTop(rect, row, h);
      if (!visible(top)) continue;
      if (row == 0) {
        m_rows.push_back(kBoardFieldBidTotal);
        DrawFieldCell(dc, cell(0, top), rect, kBoardFieldBidTotal, 2);
        DrawTitleCell(dc, cell(2, top), rect, kBoardTitleBid, 2, DT_RIGHT, TRUE);
        DrawTitleCell(dc, cell(3, top), rect, kBoardTitleAsk, 2, DT_RIGHT, TRUE);
        DrawFieldCell(dc, cell(5, top), rect, kBoardFieldAskTotal, 2);
        continue;
      }
      m_rows.push_back(kFieldBookBidPrice + row - 1);
      DrawFieldCell(dc, volumeCell(0, top), rect, kFieldBookBidVolume + row - 1, 0);
      drawBar(true, row, top);
      DrawFieldCell(dc, cell(2, top), rect, kFieldBookBidPrice + row - 1, 0);
      DrawFieldCell(dc, cell(3, top), rect, kFieldBookAskPrice + row - 1, 0);
      drawBar(false, row, top);
      DrawFieldCell(dc, volumeCell(5, top), rect, kFieldBookAskVolume + row - 1, 0);
    }
    return;
  }
  // Twelve rows: the head, asks 5 to 1, bids 1 to 5, the bids' total.
  for (int row = 0; row < 2 * kBoardLevels + 2; ++row) {
    const int top = RowTop(rect, row, h);
    if (!visible(top)) continue;
    if (row == 0) {
      m_rows.push_back(kBoardFieldAskTotal);
      DrawHeadText(dc, cell(2, top));
      DrawFieldCell(dc, cell(5, top), rect, kBoardFieldAskTotal, 2);
    } else if (row <= kBoardLevels) {
      const int level = kBoardLevels + 1 - row;
      m_rows.push_back(kFieldBookAskPrice + level - 1);
      DrawFieldCell(dc, cell(2, top), rect, kFieldBookAskPrice + level - 1, 0);
      drawBar(false, level, top);
      DrawFieldCell(dc, volumeCell(5, top), rect, kFieldBookAskVolume + level - 1, 0);
    } else if (row <= 2 * kBoardLevels) {
      const int level = row - kBoardLevels;
      m_rows.push_back(kFieldBookBidPrice + level - 1);
      DrawFieldCell(dc, volumeCell(0, top), rect, kFieldBookBidVolume + level - 1, 0);
      drawBar(true, level, top);
      DrawFieldCell(dc, cell(2, top), rect, kFieldBookBidPrice + level - 1, 0);
    } else {
      m_rows.push_back(kBoardFieldBidTotal);
      DrawFieldCell(dc, cell(0, top), rect, kBoardFieldBidTotal, 2);
    }
  }
}

void CTickBestBuySellExWnd2::DrawTextRows(CDC* dc, const CRect& rect, bool single, int gap) {
  std::array<int, 4> left{};
  left[0] = rect.left;
  for (int c = 1; c < 4; ++c) left[c] = left[c - 1] + m_measured[c - 1] + gap;
  const int h = RowHeight(dc);
  if (h <= 0) return;
  const auto cell = [&](int c, int top) { return CRect(left[c], top, left[c] + m_measured[c], top + h); };
  const int pad = Pad(dc);
  const auto volumeCell = [&](int c, int top) {
    CRect r = cell(c, top);
    r.DeflateRect(pad, 0);
    return r;
  };
  const auto visible = [&](int top) { return top >= rect.top && top + h <= rect.bottom + 1; };
  const int rows = single ? 2 * kBoardLevels + 2 : kBoardLevels + 1;
  for (int row = 0; row < rows; ++row) {
    const int top = RowTop(rect, row, h);
    if (!visible(top)) continue;
    if (!single) {
      if (row == 0) {
        m_rows.push_back(kBoardFieldBidTotal);
        DrawHeaderCells(dc, rect, {cell(0, top), cell(1, top), cell(2, top), cell(3, top)});
      } else {
        m_rows.push_back(kFieldBookBidPrice + row - 1);
        DrawLevelCells(dc, rect, row, pad, {cell(0, top), cell(1, top), cell(2, top), cell(3, top)});
      }
      continue;
    }
    // The single column's prices stand in the middle two columns: the asks' on the right, the bids' on the left.
    if (row == 0) {
      m_rows.push_back(kBoardFieldAskTotal);
      DrawHeadText(dc, CRect(left[1], top, left[2] + m_measured[2], top + h));
      DrawFieldCell(dc, cell(3, top), rect, kBoardFieldAskTotal, 2);
    } else if (row <= kBoardLevels) {
      const int level = kBoardLevels + 1 - row;
      m_rows.push_back(kFieldBookAskPrice + level - 1);
      DrawFieldCell(dc, cell(2, top), rect, kFieldBookAskPrice + level - 1, 0);
      DrawFieldCell(dc, volumeCell(3, top), rect, kFieldBookAskVolume + level - 1, 0);
    } else if (row <= 2 * kBoardLevels) {
      const int level = row - kBoardLevels;
      m_rows.push_back(kFieldBookBidPrice + level - 1);
      DrawFieldCell(dc, volumeCell(0, top), rect, kFieldBookBidVolume + level - 1, 0);
      DrawFieldCell(dc, cell(1, top), rect, kFieldBookBidPrice + level - 1, 0);
    } else {
      m_rows.push_back(kBoardFieldBidTotal);
      DrawFieldCell(dc, cell(0, top), rect, kBoardFieldBidTotal, 2);
    }
  }
}

// ---- The view button's tip and life cycle ------------------------------------------------------------------------

std::string CTickBestBuySellExWnd2::GetViewTip() const { return m_view == kExViewDouble ? m_tipView4 : m_tipView3; }

void CTickBestBuySellExWnd2::RegisterTip() {
  if (m_toolTip && m_toolTip->IsCreated() && m_viewButton->GetSafeHwnd() != nullptr)
    m_toolTip->AddTool(m_viewButton.get(), GetViewTip());
}

int CTickBestBuySellExWnd2::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickBestBuySellExWnd::OnCreate(createStruct) == -1) return -1;
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) {
    // The button works without its tip.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBestBuySellExWnd2: the view button's tip cannot be made");
    m_toolTip.reset();
    return 0;
  }
  RegisterTip();
  return 0;
}

void CTickBestBuySellExWnd2::OnActivateChild(int flag) {
  CTickBestBuySellExWnd::OnActivateChild(flag);
  RegisterTip();
}

void CTickBestBuySellExWnd2::OnViewButton() {
  CTickBestBuySellExWnd::OnViewButton();
  RegisterTip();
}
