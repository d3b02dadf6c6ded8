/*
 * Draws one comparison bar per selected statistic and keeps the bars current as the feed reports
 * changes. The selection in the mode data drives this: Rebuild turns it into feed keys in m_pool,
 * blank records and tick requests, then asks for a repaint. Drawing fills the records with
 * rectangles and tips, which the tooltips and partial repaints read afterwards. A change of the
 * selection must pass through Rebuild before the next draw, because DrawBars indexes the records
 * by a count bounded only by the selection's size.
 */
#include "market/bar/BarPaneWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/FontSize.h"
#include "data/StockMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "pages/model/BarModeData.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"


namespace {

// The character whose width and height measure the bars' room.
constexpr const char* kWideGlyph = "\xe5\x9c\x8b";
// The tick series a key may report as updated.
constexpr int kLastTickSeries = 53;
// A reload of the indices clears and fills their trades again.
constexpr int kReloadBuffers = 1;
// 8272 - 8212 + 1 = 61 commands, so a bar at position 61 or later in the offered list gets no menu
// item and cannot be toggled.
constexpr int kMaxToggled = static_cast<int>(kCmdBarToggleLast - kCmdBarToggleFirst) + 1;

bool HasId(const std::vector<UINT>& ids, UINT id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

CBarPaneWnd::CBarPaneWnd() : m_layoutMode(kBarLayoutBeside) {}
CBarPaneWnd::~CBarPaneWnd() = default;

bool CBarPaneWnd::Register() { return RegisterPaneWndClass(PM_BAR, RUNTIME_CLASS(CBarPaneWnd)); }

CBarModeData* CBarPaneWnd::GetBarModeData() const { return dynamic_cast<CBarModeData*>(GetModeData(PM_BAR)); }

// ---- keys and records ---------------------------------------------------------------------------------------------

void CBarPaneWnd::RebuildKeyPool() {
  // Several bars can read the same source, so a symbol is looked up before it is added and two
  // such bars share one key. Without mode data the pool stays empty.
  m_pool.ClearPoolStockKey();
  CBarModeData* data = GetBarModeData();
  if (data == nullptr) return;
  for (UINT id : data->GetSelection()) {
    const char* symbol = CBarStats::GetSourceSymbol(CBarStats::GetSourceIndex(static_cast<int>(id)));
    // Added, not asked for: only an added key is subscribed to the feed.
    if (m_pool.FindPoolStockKey(symbol) == nullptr) m_pool.AddPoolStockKey(symbol, 0, 1, 1, 0);
  }
}

// The new records are blank: until the next draw fills them, no bar answers a tooltip or a partial
// repaint.
void CBarPaneWnd::MakeBarRecords() {
  m_records.clear();
  if (CBarModeData* data = GetBarModeData()) m_records.resize(data->GetSelection().size());
}

// Needs the keys of RebuildKeyPool. A bar whose tick series is 0 or less requests nothing here.
void CBarPaneWnd::SubscribeTicks() {
  CBarModeData* data = GetBarModeData();
  if (data == nullptr) return;
  for (UINT id : data->GetSelection()) {
    CStockKey* key = SourceKey(CBarStats::GetSourceIndex(static_cast<int>(id)));
    const int series = CBarStats::GetBarTickSeries(static_cast<int>(id));
    if (key != nullptr && series > 0) {
      key->UpdateQuote();
      key->UpdateTick(series, 0, 0);
    }
  }
}

// The order matters: the tick requests go through keys that the first step has just put into the
// pool, and the records must match the selection before the repaint reads them.
void CBarPaneWnd::Rebuild() {
  RebuildKeyPool();
  MakeBarRecords();
  SubscribeTicks();
  Invalidate(FALSE);
}

// Null for a source that no selected bar uses, since the pool holds keys only for the selection;
// callers that walk all the sources have to test for it.
CStockKey* CBarPaneWnd::SourceKey(int source) { return m_pool.FindPoolStockKey(CBarStats::GetSourceSymbol(source)); }

void CBarPaneWnd::InitialUpdate() {
  if (GetBarModeData() != nullptr) Rebuild();
  CPaneWnd::InitialUpdate();
}

void CBarPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!active) {
    // An inactive pane gives up its keys but keeps its records, so tips still show the text of the
    // last draw. Activation builds both afresh.
    m_pool.ClearPoolStockKey();
    return;
  }
  if (GetBarModeData() != nullptr) Rebuild();
}

// Acts only when a suspension ends. However many updates arrived while the splitter was dragged,
// m_pending turns them into a single repaint of the whole pane.
void CBarPaneWnd::OnSuspend(BOOL suspend) {
  if (suspend || !m_pending) return;
  m_pending = FALSE;
  Invalidate(FALSE);
}

// ---- the window ---------------------------------------------------------------------------------------------------

int CBarPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  m_tip = std::make_unique<CToolTipCtrl>();
  if (!m_tip->Create(this)) return -1;
  // The record's index serves as the tool's id, and -1 means no bar under the point. The text
  // handler checks the id against the current size because a rebuild may have shortened the
  // records since the hit.
  m_tip->SetHitTest([this](CPoint point, CRect* rect) {
    for (size_t i = 0; i < m_records.size(); ++i)
      if (m_records[i].rect.PtInRect(point)) {
        if (rect != nullptr) *rect = m_records[i].rect;
        return static_cast<int>(i);
      }
    return -1;
  });
  m_tip->SetNeedTextHandler([this](UINT id, CPoint) {
    return id < m_records.size() ? m_records[id].tip : std::string();
  });
  m_tip->SetMaxTipWidth(kBarTipMaxWidth);
  m_tip->ModifyStyle(0, TTS_NOPREFIX);
  return 0;
}

void CBarPaneWnd::OnDestroy() {
  // The tip is null when the base class's OnCreate failed, as it is made only after that succeeds.
  if (m_tip != nullptr) m_tip->Destroy();
  CPaneWnd::OnDestroy();
  m_pool.ClearPoolStockKey();
}

std::string CBarPaneWnd::GetTipTextAt(CPoint point) const {
  for (const Record& record : m_records)
    if (record.rect.PtInRect(point)) return record.tip;
  return std::string();
}

void CBarPaneWnd::OnDraw(CDC* dc) {
  CBarModeData* data = GetBarModeData();
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || data == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(CLR_BACKGROUND));
  DrawBars(dc);
  // DrawBars starts at row m_drawn and leaves it at the number of bars drawn. Without this reset
  // the next paint would find the count already at the selection's size and draw nothing.
  m_drawn = 0;
}

void CBarPaneWnd::DrawBars(CDC* dc) {
  CBarModeData* data = GetBarModeData();
  const CColorSet* colors = GetWndColorSet(this);
  const CFontRef font = data != nullptr ? data->GetFontRef(kBarTextFont) : nullptr;
  if (data == nullptr || colors == nullptr || font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  const CSize glyph = dc->GetTextExtent(kWideGlyph);
  const int h = font->GetHeight();
  const int charWidth = std::max(1, font->GetEnglishWidth());
  CRect client;
  GetClientRect(&client);
  const std::vector<UINT>& select = data->GetSelection();
  int widest = 0;
  // Label widths are estimated from Big5 bytes, so a double-byte character counts as two English
  // widths. With 8-pixel characters an 8-byte label gives 64, and titles stand beside the bars
  // from a client width of 64 + 22 * 8 = 240; anything narrower puts them above.
  for (UINT id : select)
    widest = std::max(widest, static_cast<int>(CodePageByteLength(LoadString(CBarStats::GetBarLabelID(static_cast<int>(id))),
                                                                  CodePage::Big5)) * charWidth);
  m_layoutMode = widest + kBarLayoutSpareChars * charWidth <= client.Width() ? kBarLayoutBeside : kBarLayoutAbove;
  const BOOL showTitle = data->GetShowTitle();
  dc->SetBkMode(TRANSPARENT);
  // Rows follow the order of the offered bars, not the order in which they were selected. A bar of
  // kind 0 is skipped without using up a row, and the break keeps n inside the records.
  for (UINT id : data->GetBarIDs()) {
    if (m_drawn >= static_cast<int>(select.size())) break;
    if (!HasId(select, id)) continue;
    const int barId = static_cast<int>(id);
    if (CBarStats::GetBarKind(barId) == 0) continue;
    const int n = m_drawn;
    const bool above = showTitle && m_layoutMode == kBarLayoutAbove;
    // With h = 16, titles above their bars start at 2, 38, 74, leaving a line for the bar under
    // each; titles beside them start at 2, 22, 42. With titles off the second form still supplies
    // the bar's top and bottom.
    CRect title = above ? CRect(0, 2 * n * (h + 2) + 2, client.right, 2 * n * (h + 2) + 2 + h)
                        : CRect(0, n * (h + 4) + 2, widest, n * (h + 4) + 2 + h);
    // Every form leaves room at both ends for the one-glyph side labels that DrawComparisonBar
    // puts outside the bar. With widest = 64 and a 16-pixel glyph, a bar beside its title starts
    // at 64 + 24 + 2 = 90.
    CRect bar;
    if (!showTitle)
      bar = CRect(glyph.cx + 2, title.top, client.right - glyph.cx - 2, title.bottom);
    else if (!above)
      bar = CRect(widest + 3 * glyph.cx / 2 + 2, title.top, client.Width() - glyph.cx, title.bottom);
    else
      bar = CRect(glyph.cx + 2, title.bottom + 2, client.Width() - glyph.cx, title.bottom + glyph.cy);
    const std::string text = LoadString(CBarStats::GetBarLabelID(barId));
    if (showTitle) {
      // Starts as authorised, so without a stock manager the title keeps the normal text colour.
      int authorised = 1;
      const char* symbol = CBarStats::GetSourceSymbol(CBarStats::GetSourceIndex(barId));
      if (g_pStockMgr != nullptr) g_pStockMgr->IsAuthorizedSymbol(symbol, &authorised);
      dc->SetTextColor(colors->GetColor(authorised != 0 ? CLR_TEXT : CLR_SYMBOL_NOT_ENTITLED));
      dc->DrawText(text, title, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (above ? DT_CENTER : DT_LEFT));
    }
    Record& record = m_records[static_cast<size_t>(n)];
    record.barId = barId;
    // Stays empty when the bar is too narrow to draw, at most two character widths. The tip text
    // is still stored, but an empty rectangle is never hit or invalidated.
    record.rect.SetRectEmpty();
    const CBarStats::Values values = CBarStats::Compute(SourceKey(CBarStats::GetSourceIndex(barId)), barId);
    record.tip = CBarStats::TipText(text, values);
    if (bar.Width() > 2 * charWidth) DrawComparisonBar(dc, values, bar, record);
    ++m_drawn;
  }
  dc->SelectObject(old);
}

void CBarPaneWnd::DrawComparisonBar(CDC* dc, const CBarStats::Values& values, const CRect& bar, Record& record) {
  const CColorSet* colors = GetWndColorSet(this);
  // The frame is this fill showing around the contents, which are drawn one pixel further in.
  dc->FillSolidRect(bar, colors->GetColor(kBarColorFrame));
  if (std::all_of(values.now.begin(), values.now.end(), [](int v) { return v == 0; })) {
    CRect empty = bar;
    empty.DeflateRect(1, 1);
    dc->FillSolidRect(empty, colors->GetColor(kBarColorEmpty));
  }
  record.rect = bar;
  CRect inner = bar;
  inner.DeflateRect(1, 1);
  // For a bar from 2 to 18, v is 5 and the inner area runs from 3 to 17. Increments give the
  // second row 3 to 8 and the now row 8 to 17; a snapshot gives the now row 3 to 12 and the second
  // row 12 to 17.
  const int v = bar.Height() / 3;
  // The increments take the top third, a snapshot the bottom third; the now values the rest.
  CRect nowRow = inner, secondRow = inner;
  if (values.increments) {
    secondRow.bottom = inner.top + v;
    nowRow.top = secondRow.bottom;
  } else {
    secondRow.top = inner.bottom - v;
    nowRow.bottom = secondRow.top;
  }
  // Both rows use the same colours, so a segment can be compared with its counterpart in the other
  // row. The loop stops at the shorter of segments and colours.
  const std::vector<int> colours = values.type == CBarStats::kTypeTwo
                                       ? std::vector<int>{CLR_LIMIT_DOWN_BACK, CLR_UP}
                                       : std::vector<int>{kBarColorFiveFirst, CLR_LIMIT_DOWN_BACK, kBarColorFiveThird,
                                                          CLR_UP, kBarColorFiveFifth};
  for (const auto& [row, entries] : {std::pair{nowRow, values.now}, std::pair{secondRow, values.second}}) {
    const std::vector<CRect> segments =
        CBarStats::Segments(row, CBarStats::Shares(entries, values.type), values.type);
    for (size_t k = 0; k < segments.size() && k < colours.size(); ++k)
      if (!segments[k].IsRectEmpty()) dc->FillSolidRect(segments[k], colors->GetColor(colours[k]));
  }
  const CSize glyph = dc->GetTextExtent(kWideGlyph);
  dc->SetTextColor(colors->GetColor(kBarColorLabel));
  // These labels lie outside record.rect, so a partial repaint of the bar does not cover them.
  CRect left(bar.left - glyph.cx - 4, bar.top, bar.left - 2, bar.bottom + 2);
  CRect right(bar.right + 2, bar.top, bar.right + glyph.cx + 4, bar.bottom + 2);
  dc->DrawText(LoadString(values.leftLabel), left, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  dc->DrawText(LoadString(values.rightLabel), right, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CBarPaneWnd::InvalidateSourceBars(int source, int series) {
  for (const Record& record : m_records) {
    // Passes over records that no draw has filled and bars too narrow to be drawn.
    if (record.barId == 0 || record.rect.IsRectEmpty()) continue;
    if (CBarStats::GetSourceIndex(record.barId) != source || CBarStats::GetBarTickSeries(record.barId) != series) continue;
    InvalidateRect(&record.rect, FALSE);
    // Painting may happen inside this call and rewrites the records while the loop walks them.
    // That works because drawing changes them in place; it must not resize m_records.
    UpdateWindow();
  }
}

// ---- notifications ------------------------------------------------------------------------------------------------

LRESULT CBarPaneWnd::OnDataNotify(int type, const void* payload) {
  if (!IsReady() || GetBarModeData() == nullptr) return 0;
  // Runs before the loop because it replaces the pool's keys; the loop then looks up the new ones.
  if (type == HQ_NOTIFY_SYMBOL_TABLE) Rebuild();
  LRESULT result = 0;
  for (int source = 0; source < CBarStats::kSourceCount; ++source) {
    CStockKey* key = SourceKey(source);
    if (key == nullptr) continue;
    result = key->OnHQSDataNotify(type, payload);
    if (result == 0) continue;
    switch (type) {
      case HQ_NOTIFY_SYMBOL_CHANGE:
        // The symbol to compare begins four bytes into the payload. Rebuild clears the pool that
        // key came from, so the function returns without touching it again.
        if (payload != nullptr && key->GetSymbolID() == static_cast<const char*>(payload) + 4) {
          Rebuild();
          return result;
        }
        break;
      // The bars read the indices' statistics series alone: a quote repaints the bars whose series it brought,
      // not the whole pane, so a statistics update repaints only its bars.
      case HQ_NOTIFY_QUOTE:
      case HQ_NOTIFY_QUOTE_OR_TICK:
      case HQ_NOTIFY_TICK:
      case HQ_NOTIFY_LIST_QUOTE: {
        key->UpdateQuote();
        CBarModeData* data = GetBarModeData();
        // Requests the series of the selected bars on this source before asking which series were
        // updated. The first key that accepts the notification ends the walk over the sources.
        for (UINT id : data->GetSelection())
          if (CBarStats::GetSourceIndex(static_cast<int>(id)) == source && CBarStats::GetBarTickSeries(static_cast<int>(id)) > 0)
            key->UpdateTick(CBarStats::GetBarTickSeries(static_cast<int>(id)), 0, 0);
        for (int series = 1; series <= kLastTickSeries; ++series) {
          if (!key->IsTickUpdated(series)) continue;
          // Painting is put off while a splitter is dragged; OnSuspend catches up afterwards.
          if (IsSplitterTracking())
            m_pending = TRUE;
          else
            InvalidateSourceBars(source, series);
        }
        return result;
      }
      default:
        break;
    }
  }
  return result;
}

LRESULT CBarPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_PANE_COLORS_CHANGED:
      if (IsReady()) Invalidate(FALSE);
      return 0;
    case WM_PANE_RELOAD:
      if (IsReady())
        for (int source = 0; source < CBarStats::kSourceCount; ++source)
          if (CStockKey* key = SourceKey(source)) {
            key->ClearBuffer(kReloadBuffers);
            key->UpdateData(kReloadBuffers);
          }
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

// ---- commands -----------------------------------------------------------------------------------------------------

void CBarPaneWnd::ToggleBar(int position) {
  CBarModeData* data = GetBarModeData();
  if (data == nullptr || position < 0 || position >= static_cast<int>(data->GetBarIDs().size()) ||
      position >= kMaxToggled)
    return;
  // The position counts in the offered bars, as in BuildBarMenu and OnUpdateBarCommand; these
  // three must keep to the same order. Toggling the only selected bar erases it and puts it back,
  // so the selection stays as it was.
  const UINT id = data->GetBarIDs()[static_cast<size_t>(position)];
  std::vector<UINT>& select = data->GetSelection();
  const auto it = std::find(select.begin(), select.end(), id);
  if (it != select.end())
    select.erase(it);
  else
    select.push_back(id);
  // At least one bar is always shown.
  if (select.empty()) select.push_back(id);
  m_drawn = 0;
  Rebuild();
  SetModified(2, TRUE, FALSE);
}

void CBarPaneWnd::OnFontCommand(UINT id) {
  CBarModeData* data = GetBarModeData();
  if (data == nullptr) return;
  const BOOL changed = ApplyFontCommand(*data, id);
  if (!IsReady() || !changed) return;
  // A repaint is enough: DrawBars measures the font and chooses the layout anew each time, and
  // neither keys nor records depend on it.
  Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

BOOL CBarPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CBarModeData* data = GetBarModeData();
  if (id >= kCmdBarToggleFirst && id <= kCmdBarToggleLast) {
    ToggleBar(static_cast<int>(id - kCmdBarToggleFirst));
    return TRUE;
  }
  switch (id) {
    case ID_PANE_SHOW_TITLE:
      if (data != nullptr) {
        data->SetShowTitle(!data->GetShowTitle());
        Invalidate(FALSE);
        SetModified(2, TRUE, FALSE);
      }
      return TRUE;
    case ID_PANE_SETTINGS: {
      const SheetFactory& factory = GetModeSettingsSheet(PM_BAR);
      // Until the bar-graph pane's settings sheet is handed down, the command does nothing.
      if (data != nullptr && factory && EditModeSettings(factory)) {
        // More than a repaint, so that keys and records match whatever selection the mode data
        // holds after the edit.
        Rebuild();
      }
      return TRUE;
    }
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontCommand(id);
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

BOOL CBarPaneWnd::OnUpdateBarCommand(CCmdUI& cmdUI) {
  CBarModeData* data = GetBarModeData();
  if (data == nullptr) return FALSE;
  const UINT id = cmdUI.m_nID;
  if (id >= kCmdBarToggleFirst && id <= kCmdBarToggleLast) {
    const size_t position = id - kCmdBarToggleFirst;
    // A command past the end of the offered bars is shown unchecked.
    cmdUI.SetCheck(position < data->GetBarIDs().size() && HasId(data->GetSelection(), data->GetBarIDs()[position]));
    return TRUE;
  }
  if (id == ID_PANE_SHOW_TITLE) {
    cmdUI.SetCheck(data->GetShowTitle() ? 1 : 0);
    return TRUE;
  }
  return OnUpdatePaneCommand(cmdUI);
}

std::unique_ptr<CMenu> CBarPaneWnd::BuildBarMenu() {
  CBarModeData* data = GetBarModeData();
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  menu->AppendMenu(MF_STRING, ID_PANE_SHOW_TITLE, LoadString(ID_PANE_SHOW_TITLE));
  auto bars = std::make_unique<CMenu>();
  bars->CreatePopupMenu();
  if (data != nullptr)
    for (size_t i = 0; i < data->GetBarIDs().size() && i < static_cast<size_t>(kMaxToggled); ++i)
      bars->AppendMenu(MF_STRING, kCmdBarToggleFirst + static_cast<UINT>(i),
                       LoadString(CBarStats::GetBarLabelID(static_cast<int>(data->GetBarIDs()[i]))));
  menu->AppendPopup(std::move(bars), LoadString(IDS_BAR_MENU_BARS));
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id : {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_DEFAULT}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_STRING, ID_PANE_SETTINGS, LoadString(ID_PANE_SETTINGS));
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  // Called last, so it receives the menu with all its items in place.
  OnPrepareContextMenu(menu.get());
  return menu;
}

void CBarPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetBarModeData() == nullptr) return;
  CPaneActivator activator(this);
  std::unique_ptr<CMenu> menu = BuildBarMenu();
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateBarCommand(cmdUI); });
  // With TPM_RETURNCMD the choice comes back as the result instead of a posted command, so it is
  // sent on here; 0 means the menu was dismissed. The activator lives until that command has run.
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}
