/*
 * Lays out, paints and scrolls the price-volume tables. CalcLayout measures the texts with the
 * pane's fonts and yields the groups and the rows per group; UpdateScroll and DrawTable both rely
 * on it, so the scroll range and the painted rows agree. The scroll position is the table row at
 * the head of the first group, and RowBin turns a row into a bin index, which differs between the
 * two tables. Painting notes the drawn rows in m_drawn, which the tips' hit test and texts read
 * afterwards.
 */
#include "tick/pvh/TickPVHTableWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "tick/TickModeData.h"
#include "tick/ScrollSteps.h"
#include "tick/TickPaneWnd.h"
#include "tick/pvh/TickPVHConstants.h"

using namespace tickpvh;

namespace {
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
// The table's content starts 2 pixels in from the left and ends 2 pixels before the button strip.
constexpr int kTableLeftInset = 2;
constexpr int kTableStripGap = 2;
// Room a group takes beyond its two columns when the groups are counted.
constexpr int kGroupRoom = 44;
constexpr int kRowSpacing = 2;
// With fewer rows per group the scroll bar pages by the whole capacity.
constexpr int kRowsPageByGroup = 5;
constexpr int kTypeWarrantLike = 9;
constexpr UINT kCellFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

BOOL Meets(const CRect& a, const CRect& b) {
  CRect meet;
  return meet.IntersectRect(a, b);
}
}  // namespace

CTickPVHTableWnd::CTickPVHTableWnd() = default;
CTickPVHTableWnd::~CTickPVHTableWnd() = default;

// The volume order set here goes with this class's RowBin, which maps a row straight to the bin of
// the same index.
CTickPVHTableWnd1::CTickPVHTableWnd1() { m_sessions.SetPriceOrder(FALSE); }

int CTickPVHTableWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickPVHWnd::OnCreate(createStruct) == -1) return -1;
  if (!CreateScrollBar()) return -1;
  m_tips = std::make_unique<CToolTipCtrl>();
  if (!m_tips->Create(this)) {
    // The table works without its row tips.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickPVHTableWnd: the row tips cannot be made");
    m_tips.reset();
    return 0;
  }
  m_tips->ModifyStyle(0, TTS_NOPREFIX);
  // The hit test answers an index into m_drawn, not a table row, and the text handler below takes
  // that index as its id.
  m_tips->SetHitTest([this](CPoint point, CRect* rect) {
    for (std::size_t i = 0; i < m_drawn.size(); ++i)
      if (m_drawn[i].rect.PtInRect(point)) {
        if (rect != nullptr) *rect = m_drawn[i].rect;
        return static_cast<int>(i);
      }
    return -1;
  });
  // A paint between the hit and this call may have shortened m_drawn, hence the bound check.
  m_tips->SetNeedTextHandler(
      [this](UINT id, CPoint) { return id < m_drawn.size() ? GetRowTip(m_drawn[id].row) : std::string(); });
  return 0;
}

// ---- the tick window -----------------------------------------------------------------------------------------------

void CTickPVHTableWnd::OnSymbolChanged() { ChangeSymbolIfSupported(); }

void CTickPVHTableWnd::OnActivateChild(int flag) {
  if (flag != 0 && IsPVHSupported()) {
    CTickPVHWnd::OnActivateChild(flag);
    RecolorScrollBar();
    return;
  }
  if (!ResetForActivate(flag)) return;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPVHTableWnd::OnSettingsChanged() {
  UpdateScroll(FALSE);
  UpdatePriceRange();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPVHTableWnd::OnPaneRefresh() {
  RecolorScrollBar();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPVHTableWnd::LayoutButtons() { PlaceStrip(GetStripLayout(kTableLeftInset), GetStripScrollBar()); }

void CTickPVHTableWnd::GetButtonRects(StripRects& rects) { rects = GetStripLayout(kTableLeftInset); }

// ---- layout --------------------------------------------------------------------------------------------------------

void CTickPVHTableWnd::MeasureRows(CDC* dc, Layout& layout) {
  std::string price;
  std::string volume;
  // Goes through all the shown bins and not just the visible ones, so the columns keep their width
  // while the table scrolls.
  for (int row = 0; row < m_sessions.GetShowCount(); ++row) {
    if (!GetRowTexts(row, price, volume)) continue;
    layout.priceWidth = std::max(layout.priceWidth, GetTextWidth(dc, kFontDigits, price, FALSE));
    layout.volumeWidth = std::max(layout.volumeWidth, GetTextWidth(dc, kFontDigits, volume, FALSE));
  }
  layout.rowHeight = std::max(layout.rowHeight, GetFontHeight(dc, kFontDigits, FALSE, FALSE));
}

BOOL CTickPVHTableWnd::CalcLayout(CDC* dc, Layout& layout) {
  CTickModeData* data = GetModeData();
  if (FindOwnerPane() == nullptr || data == nullptr || data->GetFontRef(kFontText) == nullptr ||
      data->GetFontRef(kFontDigits) == nullptr)
    return FALSE;
  CDC memory;
  if (dc == nullptr) {
    memory.CreateCompatibleDC(nullptr);
    dc = &memory;
  }
  // The row height only grows by std::max in MeasureRows, so a reused Layout would otherwise keep
  // an old maximum.
  layout = Layout{};
  layout.area = GetDrawArea(kTableLeftInset, kTableStripGap);
  layout.priceWidth = GetTextWidth(dc, kFontText, LoadString(kStrPriceHeader), FALSE);
  layout.volumeWidth = GetTextWidth(dc, kFontText, LoadString(kStrVolumeHeader), FALSE);
  layout.headerHeight = GetFontHeight(dc, kFontText, FALSE, FALSE);
  MeasureRows(dc, layout);
  const int width = layout.area.Width();
  const int pair = layout.priceWidth + layout.volumeWidth;
  // With an area 300 wide and columns of 50 and 40, 300 / (90 + 44) gives 2 groups. The 120 pixels
  // left over are split into two gaps per group, 30 each. One group is kept even when the area is
  // narrower than its columns, and the gap is then negative or 0.
  layout.groups = std::max(1, width / (pair + kGroupRoom));
  layout.gap = (width - pair * layout.groups) / (layout.groups * 2);
  // One spacing goes under the header and one with each row: a height of 200 with a header of 16
  // and rows of 14 gives (200 - 16 - 2) / 16 = 11 rows. Too low an area gives 0.
  layout.rowsPerGroup =
      std::max(0, (layout.area.Height() - layout.headerHeight - kRowSpacing) / (layout.rowHeight + kRowSpacing));
  layout.spacing = kRowSpacing;
  return TRUE;
}

// ---- rows ----------------------------------------------------------------------------------------------------------

int CTickPVHTableWnd::RowBin(int row) const { return m_sessions.GetShowCount() - 1 - row; }

BOOL CTickPVHTableWnd::GetRowTexts(int row, std::string& price, std::string& volume) const {
  price.clear();
  volume.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr || row < 0 || row >= m_sessions.GetShowCount()) return FALSE;
  // In price order the bins rise, so rows count from the end: with 30 bins row 0 shows bin 29, the
  // highest price.
  const CSession& bin = m_sessions.GetShowSession(RowBin(row));
  price = key->GetAttr().GetPriceString(bin.nPrice);
  if (key->GetAttr().GetSymbolType() == CTickPVHSessions::kTypeEmerging)
    volume = bin.dVolume == 0 ? StrFormat("%.0f", bin.dVolume)
                              : key->GetAttr().GetEMGStockFormat(kTickFieldVolume, bin.dVolume);
  else
    FormatStockField(key, volume, bin.dVolume, kTickFieldVolume, nullptr, FALSE);
  return TRUE;
}

CTickPVHTableWnd::RowLook CTickPVHTableWnd::GetRowLook(int row) const {
  RowLook look{kColorBack, kColorLevel, kColorLevel};
  const CStockKey* key = GetStockKey();
  if (key == nullptr || row < 0 || row >= m_sessions.GetShowCount()) return look;
  const CSession& bin = m_sessions.GetShowSession(RowBin(row));
  int price = bin.nPrice;
  if (price == 0 && key->GetAttr().GetSymbolType() == kTypeWarrantLike) price = key->GetField(kFieldLimitDown);
  price = std::max(price, 0);
  const int reference = key->GetField(kFieldReference);
  const int last = GetLastPrice();
  const int up = key->GetField(kFieldLimitUp);
  const int down = key->GetField(kFieldLimitDown);
  int direction = 0;
  BOOL holdsLast = FALSE;
  // The limits are tested first, so a row at a limit keeps its limit colours even when it also
  // holds the last price.
  if (!IsMissingOrZero(up) && price == up) {
    look = {kColorLimitUpBack, kColorLimitUpText, kColorLevel};
    direction = 1;
  } else if (!IsMissingOrZero(down) && price == down) {
    look = {kColorLimitDownBack, kColorLimitDownText, kColorLevel};
    direction = -1;
  } else if (last == -1 || last < bin.nLow || last > bin.nHigh) {
    // A row away from the last price is compared with the reference: at a reference of 1000, a
    // price of 1010 takes the up colour and 990 the down colour. Without a positive reference it
    // stays level.
    if (price == reference || reference <= 0) {
      look.priceText = kColorLevel;
    } else if (reference < price) {
      look.priceText = kColorUp;
      direction = 1;
    } else {
      look.priceText = kColorDown;
      direction = -1;
    }
  } else {
    look.priceText = kColorLastPrice;
  }
  // Worked out apart from the branches above because a limit row skips their range test: such a
  // row can show its price in limit colours and its volume in the last price's colour.
  holdsLast = last != -1 && last >= bin.nLow && last <= bin.nHigh;
  look.volumeText = holdsLast ? kColorLastVolume : direction < 0 ? kColorDown : direction > 0 ? kColorUp : kColorLevel;
  return look;
}

std::string CTickPVHTableWnd::GetRowTip(int row) const {
  const CStockKey* key = GetStockKey();
  std::string price;
  std::string volume;
  if (key == nullptr || !GetRowTexts(row, price, volume)) return std::string();
  const CSession& bin = m_sessions.GetShowSession(RowBin(row));
  const CStockAttr& attr = key->GetAttr();
  // After the zoom's shrink a bin can span several prices, while its row shows just nPrice; the
  // tip then gives both ends of the span.
  if (bin.nLow == bin.nHigh)
    return FormatResource(LoadString(kStrTipSinglePrice), {attr.GetPriceString(bin.nLow), volume});
  return FormatResource(LoadString(kStrTipPriceRange),
                        {attr.GetPriceString(bin.nLow), attr.GetPriceString(bin.nHigh), volume});
}

// ---- scrolling -----------------------------------------------------------------------------------------------------

int CTickPVHTableWnd::GetCentredTopRow(int capacity) {
  m_bCentred = TRUE;
  const int count = m_sessions.GetShowCount();
  const int last = GetLastPrice();
  int index = 0;
  if (GetStockKey() != nullptr)
    for (int i = 0; i < count; ++i) {
      const CSession& bin = m_sessions.GetShowSession(i);
      if (bin.nLow <= last && last <= bin.nHigh) {
        index = i;
        break;
      }
    }
  // The search ran over bin indexes, so price order mirrors the result as RowBin does: of 50 bins,
  // bin 35 is row 14.
  if (m_sessions.IsPriceOrder()) index = count - 1 - index;
  // Half a capacity goes above the found row, then the ends limit it: row 14 with room for 22
  // gives 14 - 11 = 3, and the top never passes 50 - 22 = 28, where the last row stands at the
  // foot.
  return std::max(0, std::min(index - capacity / 2, count - capacity));
}

void CTickPVHTableWnd::UpdateScroll(BOOL recentre) {
  CFlatScrollbar* scroll = GetStripScrollBar();
  if (scroll == nullptr || scroll->GetSafeHwnd() == nullptr) return;
  Layout layout;
  if (!CalcLayout(nullptr, layout)) return;
  const int capacity = layout.groups * layout.rowsPerGroup;
  const int count = m_sessions.GetShowCount();
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  if (count > capacity && count > 0 && layout.groups > 0 && layout.rowsPerGroup > 0) {
    int position = recentre ? std::max(0, GetCentredTopRow(capacity)) : scroll->GetScrollPos();
    // Fewer bins or a larger capacity can put the old position past the last full page; it is
    // pulled back so that the final rows fill the groups.
    if (scroll->GetPageSize() != capacity || position + capacity - 1 > count - 1)
      position = std::min(position, count - capacity);
    info.nMin = 0;
    // Both forms let the bar travel as far as count - capacity. With 50 rows and 2 groups of 11, a
    // page of 11 and nMax = 50 - 11 - 1 = 38 end at 38 - 11 + 1 = 28, which is 50 - 22. A change
    // to one of page and range therefore needs the other changed too.
    if (layout.rowsPerGroup >= kRowsPageByGroup) {
      info.nPage = static_cast<UINT>(layout.rowsPerGroup);
      info.nMax = count - (layout.groups - 1) * layout.rowsPerGroup - 1;
    } else {
      info.nPage = static_cast<UINT>(capacity);
      info.nMax = count - 1;
    }
    info.nPos = position;
    scroll->SetScrollInfo(&info, TRUE);
    scroll->EnableWindow(TRUE);
  } else {
    scroll->SetScrollInfo(&info, TRUE);
    scroll->EnableWindow(FALSE);
  }
}

void CTickPVHTableWnd::OnVScroll(UINT code, int position) {
  CFlatScrollbar* scroll = GetStripScrollBar();
  if (scroll == nullptr) return;
  SCROLLINFO info;
  if (!scroll->GetScrollInfo(&info, SIF_ALL)) return;
  const int next = PVHScrollTarget(info, code, static_cast<int>(info.nPage), position);
  if (next == info.nPos) return;
  scroll->SetScrollPos(next, TRUE);
  Invalidate();
}

void CTickPVHTableWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  UINT code = 0;
  if (!ScrollCodeOfKey(ch, code)) {
    CTickPVHWnd::OnKeyDown(ch, repeat, flags);
    return;
  }
  // Keys take the same path as the bar: the code travels in the low word and the position stays 0.
  // The message is sent and not posted, so the scroll is done when this returns.
  SendMessage(WM_VSCROLL, code,
              GetStripScrollBar() != nullptr ? reinterpret_cast<LPARAM>(GetStripScrollBar()->GetSafeHwnd()) : 0);
}

LRESULT CTickPVHTableWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickPVHWnd::WindowProc(message, wParam, lParam);
}

// ---- drawing -------------------------------------------------------------------------------------------------------

void CTickPVHTableWnd::DrawHeader(CDC* dc, const CRect& price, const CRect& volume) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kFontText) : CFontRef();
  if (colours == nullptr || font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  const COLORREF oldText = dc->SetTextColor(colours->GetColor(kColorHeaderText));
  const COLORREF oldBack = dc->SetBkColor(colours->GetColor(kColorBack));
  CRect p = price;
  CRect v = volume;
  dc->DrawText(LoadString(kStrPriceHeader), p, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  if (!v.IsRectEmpty()) dc->DrawText(LoadString(kStrVolumeHeader), v, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
  if (old != nullptr) dc->SelectObject(old);
}

void CTickPVHTableWnd::DrawRow(CDC* dc, const CRect& price, const CRect& volume, int row) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kFontDigits) : CFontRef();
  std::string priceText;
  std::string volumeText;
  if (colours == nullptr || font == nullptr || !GetRowTexts(row, priceText, volumeText)) return;
  const RowLook look = GetRowLook(row);
  CFont* old = dc->SelectObject(&font->GetFont());
  const COLORREF oldText = dc->GetTextColor();
  const COLORREF oldBack = dc->GetBkColor();
  const int oldMode = dc->SetBkMode(OPAQUE);
  // The whole cell is filled first, since the text's opaque background covers only the box around
  // its glyphs and a limit colour would not reach the cell's edges.
  dc->FillSolidRect(price, colours->GetColor(look.priceBack));
  dc->SetBkColor(colours->GetColor(look.priceBack));
  dc->SetTextColor(colours->GetColor(look.priceText));
  CRect p = price;
  dc->DrawText(priceText, p, kCellFormat);
  if (!volume.IsRectEmpty()) {
    dc->SetBkColor(colours->GetColor(kColorBack));
    dc->SetTextColor(colours->GetColor(look.volumeText));
    CRect v = volume;
    dc->DrawText(volumeText, v, kCellFormat);
  }
  // One rectangle runs from the price to the volume, so the gap between them answers the tip as
  // well.
  m_drawn.push_back(
      {row, CRect(price.left, price.top, volume.IsRectEmpty() ? price.right : volume.right, price.bottom)});
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
  dc->SetBkMode(oldMode);
  if (old != nullptr) dc->SelectObject(old);
}

void CTickPVHTableWnd::DrawTable(CDC* dc, const CRect& paint) {
  CFlatScrollbar* scroll = GetStripScrollBar();
  m_drawn.clear();
  Layout layout;
  if (GetModeData() == nullptr || !CalcLayout(dc, layout)) return;
  const int position = scroll != nullptr ? scroll->GetScrollPos() : 0;
  const int count = m_sessions.GetShowCount();
  const CRect& area = layout.area;
  const int pair = layout.priceWidth + layout.volumeWidth;
  for (int k = 0; k < layout.groups; ++k) {
    // Groups are placed from the right edge, each pair + 2 * gap wide: in an area from 0 to 300
    // with a pair of 90 and a gap of 30, the right edges are 150 and 300.
    const int right = area.right - (pair + 2 * layout.gap) * (layout.groups - 1 - k);
    CRect price;
    CRect volume;
    BOOL hasVolume = TRUE;
    if (pair + layout.gap < right - area.left) {
      volume = CRect(right - layout.volumeWidth, 0, right, 0);
      price = CRect(volume.left - layout.gap - layout.priceWidth, 0, volume.left - layout.gap, 0);
    } else {
      // Only the first group can be cramped: the price at the left edge, the volume after it while it fits.
      price = CRect(area.left, 0, area.left + layout.priceWidth, 0);
      if (pair < right - area.left) {
        volume = CRect(price.right + layout.gap, 0, right, 0);
      } else {
        // Too narrow for both columns: the price column is cut at the area's edge and the volume
        // is dropped, for the cells and the header alike.
        price.right = std::min(price.right, right);
        hasVolume = FALSE;
      }
    }
    const int headerBottom = area.top + layout.headerHeight;
    const CRect priceHeader(price.left, area.top, price.right, headerBottom);
    const CRect volumeHeader = hasVolume ? CRect(volume.left, area.top, volume.right, headerBottom) : CRect();
    if (Meets(priceHeader, paint) || Meets(volumeHeader, paint)) DrawHeader(dc, priceHeader, volumeHeader);
    for (int o = 0; o < layout.rowsPerGroup; ++o) {
      // Rows run on from group to group: with the position at 3 and 11 rows per group, the second
      // group's first row is 3 + 11 = 14.
      const int t = o + position + k * layout.rowsPerGroup;
      // This leaves only the inner loop, so groups past the last row still get their header.
      if (t >= count) break;
      const int top = headerBottom + o * (layout.rowHeight + layout.spacing) + layout.spacing;
      const CRect priceCell(price.left, top, price.right, top + layout.rowHeight);
      const CRect volumeCell = hasVolume ? CRect(volume.left, top, volume.right, top + layout.rowHeight) : CRect();
      if (Meets(priceCell, paint) || Meets(volumeCell, paint)) DrawRow(dc, priceCell, volumeCell, t);
    }
  }
}

void CTickPVHTableWnd::DrawContent(CDC* dc, const CRect& paint) {
  // What a paint drew last answers the tips: a caption or the unsupported text leaves nothing to point at.
  m_drawn.clear();
  CTickPaneWnd* pane = FindOwnerPane();
  if (pane == nullptr || !pane->IsReady()) return;
  const CRect area = GetDrawArea(kTableLeftInset, kTableStripGap);
  if (ShowsMarketClosed() && DrawMarketClosed(dc, area)) return;
  if (IsPVHSupported())
    DrawTable(dc, paint);
  else
    DrawUnsupported(dc, area, kStrUnsupportedTable);
}

void CTickPVHTableWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [this](CDC* target, const CRect&, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    // The clip is wiped before anything else, because DrawContent may leave early and DrawRow
    // fills neither the gaps nor the volume cell beyond its text.
    target->FillSolidRect(clip, colours->GetColor(kColorBack));
    DrawContent(target, clip);
  });
}

// Draws the full client area straight on the caller's DC, without PaintThroughPaneDC. DrawContent
// leaves out the button strip, so PrintStrip adds it at the end.
void CTickPVHTableWnd::DrawBackground(CDC* dc, int scale) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(kColorBack));
  DrawContent(dc, client);
  PrintStrip(dc, scale, GetStripScrollBar());
}
