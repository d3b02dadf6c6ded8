/*
 * Runs a pane with a comparison chart in the middle, a title line above it and a strip with a
 * range bar below. The settings live in the mode data, which methods fetch afresh, while the main
 * and comparison keys are plain pointers that get reloaded when the symbols change. A change of
 * frequency or range is stored first, then the keys are handed to the chart again and the windows
 * repainted. Market data enters through WindowProc and OnDataNotify, which keeps chart and title
 * in step. Deactivation and destruction drop the keys and clear the pool.
 */
#include "market/panes/EffectPaneWnd.h"

#include <algorithm>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "config/QuoteStatusCaption.h"
#include "config/SysParam.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneActivator.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/ToolTip.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"

namespace {

// Valid frequency codes run from 0 to 5; GetFreqTypeFor clamps to that range.
constexpr int kFreqCodeCount = 6;

// The page's and pane's own items a symbol menu also carries go to the pane, not to the main frame.
bool IsEffectCommand(UINT id) {
  return id == ID_PANE_SETTINGS || id == ID_PANE_SET || id == ID_PAGE_RELOAD_ITEM || id == ID_PANE_DEFAULT_FONTS;
}

}  // namespace

// The chart object exists from here on, but its window comes only in OnCreate. That is why many
// methods test its GetSafeHwnd rather than the pointer.
CEffectPaneWnd::CEffectPaneWnd()
    : m_others(CEffectModeData::kOtherCount), m_chart(std::make_unique<CEffectCompareWnd>()) {
  m_titleBars.Reset();
}

// Gives back the pane's reference to the symbol list. The stock keys are not released here;
// OnDestroy clears their pool.
CEffectPaneWnd::~CEffectPaneWnd() {
  if (m_symbolList != nullptr) m_symbolList->Release();
}

bool CEffectPaneWnd::Register() { return RegisterPaneWndClass(PM_EFFECT, RUNTIME_CLASS(CEffectPaneWnd)); }

CEffectModeData* CEffectPaneWnd::GetEffectModeData() const {
  // Null when the pane has no mode data or data of another type, so a caller must test the result.
  return dynamic_cast<CEffectModeData*>(GetModeData(PM_EFFECT));
}

// An index outside the comparison slots gives null, the same answer as an empty slot.
CStockKey* CEffectPaneWnd::GetOtherKey(int index) const {
  return index >= 0 && index < CEffectModeData::kOtherCount ? m_otherKeys[index] : nullptr;
}

// Turns the stored code into a frequency for one particular key, so two symbols can get different
// ones from the same setting. Without a key or data it answers daily.
int CEffectPaneWnd::GetFreqTypeFor(const CStockKey* key) const {
  CEffectModeData* data = GetEffectModeData();
  if (key == nullptr || data == nullptr) return CFrequencyUtility::kDaily;
  // A stored code outside the range is pulled to the nearest end: 9 becomes 5 and -1 becomes 0.
  const int code = std::clamp(data->GetFreqTypeCode(), 0, kFreqCodeCount - 1);
  int f = kEffectPaneFirstFreq + code;
  // An adjusted frequency the symbol has no adjusted bars of falls back to the plain one.
  if (CFrequencyUtility::IsAdjustDWM(f) && !key->IsAdjustDataAvailable()) f -= CFrequencyUtility::kAdjustOffset;
  return f;
}

void CEffectPaneWnd::GetRangeDates(CTime& start, CTime& end) const {
  CEffectModeData* data = GetEffectModeData();
  // Both dates are set first, so a caller gets empty times rather than old values when there is no
  // mode data.
  start = end = CTime();
  if (data != nullptr) CEffectCompareData::GetDateRange(*data, CTime::GetCurrentTime(), start, end);
}

// Either field is enough: a status of '2', '3' or '7', or a phase of '1' or '2'. DrawTitle relies
// on FALSE for a null key.
BOOL CEffectPaneWnd::IsStatusIconShown(const CStockKey* key) {
  if (key == nullptr) return FALSE;
  const int status = key->GetField(kFieldStatus);
  const int phase = key->GetField(kFieldPhase);
  return status == '2' || status == '3' || status == '7' || phase == '1' || phase == '2' ? TRUE : FALSE;
}

// ---- the framework's operations ----------------------------------------------------------------------------------

void CEffectPaneWnd::InitialUpdate() {
  // The window layer always keeps a parent's painting off its children, so WS_CLIPCHILDREN needs no adding here.
  CEffectModeData* data = GetEffectModeData();
  if (data != nullptr) {
    // The reloads come before HandKeysToChart, so that the chart is given the new keys and not the
    // former ones.
    ReloadSymbolList();
    ReloadSymbolKey();
    ReloadCompareKeys();
    HandKeysToChart();
    ApplyRange();
    if (data->GetRotate() != 0) StartRotation();
  }
  Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
  CPaneWnd::InitialUpdate();
}

// Brings the range bar in line with the stored range. It does nothing until the bar has a window,
// and it changes no setting.
void CEffectPaneWnd::ApplyRange() {
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr || m_rangeBar.GetSafeHwnd() == nullptr) return;
  // A relative range is counted from today's date on each call, so it moves along with the
  // calendar; a fixed one comes from GetRangeDates.
  if (data->GetRangeMode() == CEffectModeData::kRangeRelative) {
    const CTime today = CTime::GetCurrentTime();
    // The bar numbers its presets from 1 and the mode data from 0, so a stored type 0 is sent as
    // 1. OnPresetRange adds the same 1.
    m_rangeBar.SetPresetRange(data->GetRangeType() + 1, today.GetYear(), today.GetMonth(), today.GetDay());
    return;
  }
  CTime start, end;
  GetRangeDates(start, end);
  m_rangeBar.SetRange(start, end);
}

// Null until the chart has a window, so that no tool is sent to a chart that cannot take it.
CToolPaneBase* CEffectPaneWnd::GetToolPane() const {
  return m_chart->GetSafeHwnd() != nullptr ? m_chart.get() : nullptr;
}

BOOL CEffectPaneWnd::GetSymbol(std::string& symbol) {
  // On FALSE the caller's string is left as it was.
  if (m_mainKey == nullptr || m_mainKey->GetSymbolID().empty()) return FALSE;
  symbol = m_mainKey->GetSymbolID();
  return TRUE;
}

CListID* CEffectPaneWnd::GetListID() {
  CEffectModeData* data = GetEffectModeData();
  return data != nullptr ? data->GetListID(0) : nullptr;
}

CPaneWnd* CEffectPaneWnd::HasSymbol(const std::string& symbol) {
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr) return this;
  std::string own;
  data->GetSymbolID(own);
  // An unlocked pane answers for whatever symbol is asked, as it can switch to it. A locked one
  // showing A answers for A and gives null for B.
  return own == symbol || data->GetLockSymbol() == 0 ? this : nullptr;
}

std::string CEffectPaneWnd::GetTitle(BOOL full) {
  const std::string mode = CPaneWnd::GetTitle(full);
  CEffectModeData* data = GetEffectModeData();
  std::string symbol;
  // The symbol is put in front only for the full title, and only when the mode data has one.
  if (!full || data == nullptr || !data->GetSymbolID(symbol)) return mode;
  return GetSymbolDisplayName(symbol, std::string(), FALSE, FALSE) + " " + mode;
}

BOOL CEffectPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  if (msg == nullptr || msg->message != WM_CHAR || g_pSysParam == nullptr) return FALSE;
  const BOOL starKeys = g_pSysParam->GetKeyBoardType();
  // The keyboard type picks the tool key: the space bar when it is zero, the star otherwise. The
  // other character is then ordinary input.
  return (!starKeys && msg->wParam == ' ') || (starKeys && msg->wParam == '*') ? TRUE : FALSE;
}

void CEffectPaneWnd::ActivateData(BOOL active) {
  CPaneWnd::ActivateData(active);
  if (!active) {
    // The pane's pointers and the chart's history go before the pool is cleared, so neither is
    // left holding a key the pool has given up.
    m_mainKey = nullptr;
    std::fill(std::begin(m_otherKeys), std::end(m_otherKeys), nullptr);
    if (m_chart != nullptr) m_chart->ClearHistory();
    m_pool.ClearPoolStockKey();
    return;
  }
  // A pane that is not ready yet skips the loading; InitialUpdate does the same steps.
  if (GetEffectModeData() == nullptr || !IsReady()) return;
  ReloadSymbolKey();
  ReloadCompareKeys();
  HandKeysToChart();
}

// ---- the window ---------------------------------------------------------------------------------------------------

int CEffectPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
  // Both child windows are required: a result of -1 makes the creation of the pane itself fail.
  if (!m_chart->Create(std::string(), std::string(), style, CRect(), this, kEffectPaneChartId) ||
      !m_rangeBar.Create(std::string(), std::string(), style, CRect(), this, kPFTimeWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CEffectPaneWnd: the chart or the range bar could not be made");
    return -1;
  }
  // The tip spelling out the trading state over the title's status icon, as the chart's legend does.
  m_tip = std::make_unique<CToolTipCtrl>();
  if (!m_tip->Create(this)) return -1;
  // -1 means no tip at this point and 1 is the icon's single tip area. The rectangle is read at
  // the time of the call, so it follows the latest title drawing.
  m_tip->SetHitTest([this](CPoint point, CRect* rect) {
    if (!m_statusIconRect.PtInRect(point)) return -1;
    if (rect != nullptr) *rect = m_statusIconRect;
    return 1;
  });
  // The text is fetched when the tip needs it, so it names the current state and not the one at
  // creation.
  m_tip->SetNeedTextHandler([this](UINT, CPoint point) { return GetStatusTipText(point); },
                            compare::kEffectTipMaxChars);
  m_tip->SetMaxTipWidth(compare::kEffectTipMaxWidth);
  m_tip->ModifyStyle(0, TTS_NOPREFIX);
  return 0;
}

void CEffectPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // Minimising keeps the last layout instead of squeezing the children into an empty area.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  RecalcLayout(CRect(0, 0, cx, cy));
}

// Shares out the client area: the strip is cut from the bottom, the title from the top, and the
// chart gets what remains. It must run again after a change of size, title font or title display.
void CEffectPaneWnd::RecalcLayout(CRect rect) {
  CEffectModeData* data = GetEffectModeData();
  // Emptied first, because OnDraw takes an empty title rectangle as no title.
  m_stripRect.SetRectEmpty();
  m_titleRect.SetRectEmpty();
  if (!rect.IsRectEmpty()) {
    m_stripRect = CRect(rect.left, rect.bottom - kEffectStripHeight, rect.right, rect.bottom);
    // Leaves one row free between strip and chart: a strip starting at 280 has the rest end at
    // 279. OnDraw paints that row together with the strip.
    rect.bottom = m_stripRect.top - 1;
    if (m_rangeBar.GetSafeHwnd() != nullptr) {
      const int width = m_rangeBar.GetPreferredWidth();
      // The bar sits at the strip's right end in its preferred width; the pane paints the strip
      // behind it.
      m_rangeBar.MoveWindow(CRect(m_stripRect.right - width, m_stripRect.top, m_stripRect.right, m_stripRect.bottom));
    }
  }
  // The emptiness is tested again, since the strip may have used up the whole height.
  if (!rect.IsRectEmpty() && data != nullptr && data->GetDrawTitle() != 0) {
    const CFontRef digits = data->GetLargerFontRef(kEffectTitleDigitFont);
    const int h = digits != nullptr ? digits->GetHeight() : 0;
    // The height follows the digit font, which is why OnFontCommand lays out anew. Without a font
    // only the fixed extra remains.
    m_titleRect = CRect(rect.left + kEffectTitleInsetX, rect.top + kEffectTitleInsetTop, rect.right - kEffectTitleInsetX,
                        rect.top + h * kEffectTitlePercent / 100 + kEffectTitleExtra);
    rect.top = m_titleRect.bottom + 1;
  }
  m_chartRect = rect;
  // With no room left the chart's window shrinks to nothing, so it cannot cover the strip or the
  // title.
  if (m_chart->GetSafeHwnd() != nullptr) m_chart->MoveWindow(m_chartRect.IsRectEmpty() ? CRect() : m_chartRect);
}

// Paints only the parts the pane owns, the strip and the title band; the chart and range bar paint
// themselves.
void CEffectPaneWnd::OnDraw(CDC* dc) {
  CEffectModeData* data = GetEffectModeData();
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || data == nullptr || colors == nullptr) return;
  CRect strip = m_stripRect;
  strip.top -= 1;
  dc->FillSolidRect(strip, colors->GetColor(CLR_BACKGROUND));
  if (data->GetDrawTitle() == 0 || m_titleRect.IsRectEmpty()) return;
  CRect title = m_titleRect;
  // Undoes the insets of RecalcLayout and takes in the free row below, so the whole band is
  // cleared and no old text stays at its edges.
  title.InflateRect(kEffectTitleInsetX, 0);
  title.top -= kEffectTitleInsetTop;
  title.bottom += 1;
  dc->FillSolidRect(title, colors->GetColor(CLR_BACKGROUND));
  // In a very low pane the title would run into the strip; then the band is cleared but no text
  // drawn.
  if (m_titleRect.bottom <= m_stripRect.top) DrawTitle(dc, colors->GetColor(CLR_TEXT));
}

void CEffectPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr) return;
  const CPoint origin = dc->GetViewportOrg();
  if (m_chart->GetSafeHwnd() != nullptr) {
    // The viewport origin is in device units, so pane offsets are multiplied: a chart 24 below the
    // top at scale 4 starts 96 lower.
    dc->SetViewportOrg(origin.x + m_chartRect.left * scale, origin.y + m_chartRect.top * scale);
    m_chart->DrawTo(dc);
  }
  dc->SetViewportOrg(origin.x, origin.y);
  // Set just around OnDraw, as DrawTitle widens its fit test while it is on. Left set, the next
  // screen paint could drop items that have room.
  m_printing = TRUE;
  OnDraw(dc);
  m_printing = FALSE;
  if (m_rangeBar.GetSafeHwnd() != nullptr) {
    CRect bar;
    m_rangeBar.GetWindowRect(&bar);
    CRect pane;
    GetWindowRect(&pane);
    // Both rectangles are in screen coordinates, so their difference is the bar's place within the
    // pane wherever the window stands.
    dc->SetViewportOrg(origin.x + (bar.left - pane.left) * scale, origin.y + (bar.top - pane.top) * scale);
    m_rangeBar.Print(dc, scale);
  }
  dc->SetViewportOrg(origin.x, origin.y);
}

void CEffectPaneWnd::OnDestroy() {
  // The timer goes first, then the children, and the base class last, because stopping the timer
  // and releasing the alert mark still use this window's handle.
  StopRotation();
  if (m_chart->GetSafeHwnd() != nullptr) {
    // The chart's marks have to be taken away while its window still exists.
    m_chart->RemoveAlertMarks();
    m_chart->DestroyWindow();
  }
  if (m_rangeBar.GetSafeHwnd() != nullptr) m_rangeBar.DestroyWindow();
  if (m_tip != nullptr) m_tip->Destroy();
  ReleaseAlertMark();
  m_pool.ClearPoolStockKey();
  m_mainKey = nullptr;
  std::fill(std::begin(m_otherKeys), std::end(m_otherKeys), nullptr);
  CPaneWnd::OnDestroy();
}

// ---- rotation -----------------------------------------------------------------------------------------------------

void CEffectPaneWnd::StartRotation() {
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr || GetSafeHwnd() == nullptr) return;
  // A cycle time of zero or less becomes one second, so a bad setting cannot make the timer race.
  // A time of 5 gives 5 seconds.
  SetTimer(kEffectRotateTimer, static_cast<UINT>(std::max(1, data->GetCycleTime()) * kEffectMsPerSecond));
  m_rotating = TRUE;
}

void CEffectPaneWnd::StopRotation() {
  // The flag makes the call harmless when no rotation runs, so callers need not ask first.
  if (!m_rotating) return;
  KillTimer(kEffectRotateTimer);
  m_rotating = FALSE;
}

void CEffectPaneWnd::OnTimer(UINT_PTR id) {
  if (id != kEffectRotateTimer) {
    CPaneWnd::OnTimer(id);
    return;
  }
  // In a workspace that is not active the step is skipped but the timer keeps running, so rotation
  // resumes by itself later.
  if (!IsInActiveWorkspace()) return;
  StepSymbol(ID_PANE_NEXT_SYMBOL, FALSE);
  UpdateFrameTabs();
  Invalidate(FALSE);
}

// ---- commands -----------------------------------------------------------------------------------------------------

void CEffectPaneWnd::OnFrequency(int code) {
  CEffectModeData* data = GetEffectModeData();
  // Choosing the current frequency again stops here, before the page is marked as modified.
  if (data == nullptr || code == data->GetFreqTypeCode()) return;
  // Stored before the title and chart are refreshed, because GetFreqTypeFor reads the code from
  // the mode data.
  data->SetFreqTypeCode(code);
  UpdateTitleQuote();
  HandKeysToChart();
  Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
  m_chart->UpdateToolAtLast(1);
  SetModified(2, TRUE, FALSE);
}

void CEffectPaneWnd::OnPresetRange(int type) {
  CEffectModeData* data = GetEffectModeData();
  const CTime today = CTime::GetCurrentTime();
  // A clock showing so early a year gives no usable range, so nothing is stored or changed.
  if (data == nullptr || today.GetYear() <= kEffectEarliestYear) return;
  m_rangeBar.SetPresetRange(type + 1, today.GetYear(), today.GetMonth(), today.GetDay());
  // Choosing a preset also ends a fixed date range: both mode and type must be stored for
  // ApplyRange to repeat the choice later.
  data->SetRangeMode(CEffectModeData::kRangeRelative);
  data->SetRangeType(type);
  HandKeysToChart();
  RedrawWindow();
  m_chart->Invalidate(FALSE);
  m_chart->UpdateToolAtLast(1);
  SetModified(2, TRUE, FALSE);
}

void CEffectPaneWnd::OnFontCommand(UINT id) {
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr) return;
  const BOOL changed = ApplyFontCommand(*data, id);
  // The font is already changed in the data at this point; a pane that is not ready leaves out the
  // layout and repaint.
  if (!IsReady()) return;
  SetModified(2, TRUE, FALSE);
  CRect client;
  GetClientRect(&client);
  // The title's height comes from its font, so title and chart have to share the space anew.
  RecalcLayout(client);
  Invalidate(FALSE);
  if (changed) m_chart->Invalidate(FALSE);
}

void CEffectPaneWnd::EditSettings() {
  const SheetFactory& factory = GetModeSettingsSheet(PM_EFFECT);
  // Until the performance pane's settings sheet is handed down, the command does nothing.
  if (GetEffectModeData() == nullptr || !factory) return;
  EditModeSettings(factory, TRUE);
}

void CEffectPaneWnd::OnModeDataChanged(CModeData* /*copy*/) {
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr) return;
  // Rotation stops first, so that no step falls between old and new settings. It starts again
  // below with the new cycle time if it is still wanted.
  StopRotation();
  m_others = data->GetOthersID();
  ReloadSymbolList();
  // The main key is renewed before the page is told of the symbol, and the comparison keys before
  // the chart receives them.
  ReloadSymbolKey();
  std::string symbol;
  data->GetSymbolID(symbol);
  ShowSymbolInPage(symbol);
  BroadcastListID();
  ReloadCompareKeys();
  if (data->GetRotate() != 0) StartRotation();
  ApplyRange();
  HandKeysToChart();
  UpdateFrameTabs();
  CRect client;
  GetClientRect(&client);
  // New settings may switch the title or change its font, so the layout is worked out before the
  // redraw.
  RecalcLayout(client);
  RedrawWindow();
  m_chart->Invalidate(FALSE);
}

BOOL CEffectPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CEffectModeData* data = GetEffectModeData();
  if (id >= kCmdEffectFreqFirst && id <= kCmdEffectFreqLast) {
    // The position in the ID block is the frequency code itself: the first ID is 0 and the third
    // is 2. The IDs must therefore stay consecutive and in code order.
    OnFrequency(static_cast<int>(id - kCmdEffectFreqFirst));
    return TRUE;
  }
  if (id >= kCmdEffectRangeFirst && id <= kCmdEffectRangeLast) {
    OnPresetRange(static_cast<int>(id - kCmdEffectRangeFirst));
    return TRUE;
  }
  switch (id) {
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      // TRUE marks a step made by the user; the rotation timer passes FALSE here.
      StepSymbol(id, TRUE);
      UpdateFrameTabs();
      Invalidate(FALSE);
      return TRUE;
    case ID_PANE_SETTINGS:
      EditSettings();
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontCommand(id);
      return TRUE;
    case ID_PANE_ADD_TO_LIST:
      AddSymbolToList();
      return TRUE;
    case kCmdEffectAddCompare:
      AddCompareSymbol();
      return TRUE;
    case kCmdEffectRemoveCompare:
      RemoveCompareSymbol();
      return TRUE;
    case kCmdEffectHidePrice:
      if (data != nullptr) {
        // Concerns only the chart, so a repaint is enough, while switching the title below also
        // moves the chart and needs a new layout.
        data->SetHidePrice(data->GetHidePrice() != 0 ? 0 : 1);
        m_chart->Invalidate(FALSE);
      }
      return TRUE;
    case kCmdEffectDrawTitle:
      if (data != nullptr) {
        data->SetKeptInt(CEffectModeData::kAttrDrawTitle, data->GetDrawTitle() != 0 ? 0 : 1);
        CRect client;
        GetClientRect(&client);
        RecalcLayout(client);
        Invalidate(FALSE);
      }
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}

BOOL CEffectPaneWnd::OnUpdateEffectCommand(CCmdUI& cmdUI) {
  CEffectModeData* data = GetEffectModeData();
  const UINT id = cmdUI.m_nID;
  if (data == nullptr) return FALSE;
  if (id >= kCmdEffectFreqFirst && id <= kCmdEffectFreqLast) {
    cmdUI.SetCheck(static_cast<int>(id - kCmdEffectFreqFirst) == data->GetFreqTypeCode() ? 1 : 0);
    return TRUE;
  }
  if (id >= kCmdEffectRangeFirst && id <= kCmdEffectRangeLast) {
    // A preset is ticked only while the range is relative. With fixed dates none is ticked, though
    // the last type is still stored.
    cmdUI.SetCheck(data->GetRangeMode() == CEffectModeData::kRangeRelative &&
                           static_cast<int>(id - kCmdEffectRangeFirst) == data->GetRangeType()
                       ? 1
                       : 0);
    return TRUE;
  }
  switch (id) {
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      // Stepping needs an unlocked symbol and a list with something in it.
      cmdUI.Enable(data->GetLockSymbol() == 0 && !GetListSymbols().empty());
      return TRUE;
    case kCmdEffectHidePrice:
      cmdUI.SetCheck(data->GetHidePrice() != 0 ? 1 : 0);
      return TRUE;
    case kCmdEffectDrawTitle:
      cmdUI.SetCheck(data->GetDrawTitle() != 0 ? 1 : 0);
      return TRUE;
    default:
      return OnUpdatePaneCommand(cmdUI);
  }
}

std::unique_ptr<CMenu> CEffectPaneWnd::BuildPaneMenu() {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  // The command ID is also the ID of its text, so a new item needs a string under the same number.
  const auto add = [&menu](UINT id) { menu->AppendMenu(MF_STRING, id, LoadString(id)); };
  add(ID_PANE_PREV_SYMBOL);
  add(ID_PANE_NEXT_SYMBOL);
  menu->AppendMenu(MF_SEPARATOR);
  add(kCmdEffectAddCompare);
  add(kCmdEffectRemoveCompare);
  menu->AppendMenu(MF_SEPARATOR);
  for (UINT id = kCmdEffectFreqFirst; id <= kCmdEffectFreqLast; ++id) add(id);
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendPopup(CPFTimeWnd::BuildPeriodMenu(), LoadString(IDS_PFTIME_CAPTION));
  menu->AppendMenu(MF_SEPARATOR);
  add(kCmdEffectHidePrice);
  add(kCmdEffectDrawTitle);
  menu->AppendMenu(MF_SEPARATOR);
  add(ID_FONT_LARGER);
  add(ID_FONT_SMALLER);
  add(ID_FONT_DEFAULT);
  add(ID_PANE_SETTINGS);
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  // Runs once all items are in, so that it sees the whole menu.
  OnPrepareContextMenu(menu.get());
  return menu;
}

void CEffectPaneWnd::OnPaneContextMenu(CPoint screen) {
  CPaneActivator activator(this);
  CPoint client = screen;
  ScreenToClient(GetSafeHwnd(), &client);
  std::unique_ptr<CMenu> menu;
  CPoint at = screen;
  // Two menus share this method: the symbol's own when the pointer is on the name, else the
  // pane's. The name's rectangle is in client coordinates, so the screen point is converted first.
  const bool onName = m_mainKey != nullptr && m_nameRect.PtInRect(client);
  if (onName) {
    menu = CreateSymbolMenu(m_mainKey->GetAttr());
    // When the symbol has no menu an empty popup takes its place, so the items below can still be
    // added.
    if (menu == nullptr) {
      menu = std::make_unique<CMenu>();
      menu->CreatePopupMenu();
    }
    AnnounceSymbol(m_mainKey->GetSymbolID(), GetListID());
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(IDS_EFFECT_ADD_TO_LIST));
    AppendSendPriceMenu(menu.get());
    AppendPageMenu(menu.get());
    AppendPaneSetMenu(menu.get());
    OnPrepareContextMenu(menu.get());
    // The symbol menu opens under the name rather than at the pointer; the pane's menu opens at
    // the pointer.
    at = CPoint(m_nameRect.left, m_nameRect.bottom);
    ClientToScreen(GetSafeHwnd(), &at);
  } else {
    if (GetEffectModeData() == nullptr) return;
    menu = BuildPaneMenu();
  }
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateEffectCommand(cmdUI); });
  // TPM_RETURNCMD hands back the chosen ID instead of sending a command, which lets the code below
  // pick the receiver; 0 means the menu was closed without a choice.
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
  if (id == 0) return;
  if (onName && id != ID_PANE_ADD_TO_LIST && !IsEffectCommand(id))
    OnPopupCommand(id, m_mainKey);
  else
    SendMessage(WM_COMMAND, id, 0);
}

// ---- mouse, keys, focus -------------------------------------------------------------------------------------------

void CEffectPaneWnd::OnMouseMove(UINT flags, CPoint point) {
  const BOOL hover = m_mainKey != nullptr && m_nameRect.PtInRect(point) ? TRUE : FALSE;
  // Repaints only on entering or leaving the name, not on every move; DrawTitle then adds or drops
  // the underline.
  if (hover != m_hover) {
    m_hover = hover;
    InvalidateRect(&m_nameRect, FALSE);
  }
  CPaneWnd::OnMouseMove(flags, point);
}

void CEffectPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  CEffectModeData* data = GetEffectModeData();
  std::string symbol;
  // A click on the name passes the symbol on to SyncSymbol; the base class still gets the click
  // afterwards.
  if (m_mainKey != nullptr && data != nullptr && m_nameRect.PtInRect(point) && data->GetSymbolID(symbol))
    SyncSymbol(symbol);
  CPaneWnd::OnLButtonDown(flags, point);
}

void CEffectPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  // The chart's tool is asked first. If it takes the Delete key, the comparison symbol below is
  // not removed.
  if (m_chart->GetSafeHwnd() != nullptr && m_chart->OnToolKeyMessage(WM_KEYDOWN, ch, repeat, flags)) return;
  if (ch == VK_DELETE) {
    RemoveCompareSymbol();
    return;
  }
  CPaneWnd::OnKeyDown(ch, repeat, flags);
}

void CEffectPaneWnd::OnKillFocus(CWnd* newWnd) {
  // Losing the focus in the middle of a tool action cancels it and frees the mouse capture, which
  // would otherwise stay with the chart.
  if (m_chart->GetSafeHwnd() != nullptr && m_chart->IsToolCapture()) {
    m_chart->SendMessage(WM_CANCELMODE, 0, 0);
    m_chart->ReleaseToolCapture();
    Invalidate(FALSE);
  }
  CPaneWnd::OnKillFocus(newWnd);
}

std::string CEffectPaneWnd::GetStatusTipText(CPoint point) const {
  if (m_mainKey == nullptr || !m_statusIconRect.PtInRect(point)) return std::string();
  std::string text;
  // A state without a caption gives an empty text, and so does a point off the icon.
  if (!GetQuoteStatusCaption(static_cast<char>(m_mainKey->GetField(kFieldStatus)),
                             static_cast<char>(m_mainKey->GetField(kFieldPhase)), text))
    return std::string();
  return text;
}

// ---- notifications ------------------------------------------------------------------------------------------------

LRESULT CEffectPaneWnd::OnDataNotify(int type, const void* payload) {
  if (!IsReady() || GetEffectModeData() == nullptr) return 0;
  // Comes before the null test, since a new symbol table can supply the key that was missing until
  // now.
  if (type == HQ_NOTIFY_SYMBOL_TABLE) ReloadSymbolKey();
  if (m_mainKey == nullptr) return 0;
  const BOOL taken = CEffectCompareWnd::KeyTakesNotify(m_mainKey, type, payload);
  const bool trades = type == HQ_NOTIFY_QUOTE_OR_TICK || type == HQ_NOTIFY_TICK || type == HQ_NOTIFY_LIST_QUOTE;
  const bool chart = m_chart->GetSafeHwnd() != nullptr;
  // This branch returns by itself, so the chart gets a trade notification once and not again at
  // the end.
  if (taken && trades) {
    // The chart takes the day's new trades into the key first; the title follows only when some came.
    if (chart) {
      m_chart->OnDataNotify(type, payload, taken);
    } else {
      // Without a chart window nobody else would bring the key up to date, so the pane does it
      // before asking for new ticks.
      m_mainKey->UpdateQuote();
      m_mainKey->UpdateTick(CFrequencyUtility::kTick, 0, 0);
    }
    if (m_mainKey->IsTickUpdated(CFrequencyUtility::kTick)) {
      UpdateTitleQuote();
      InvalidateRect(&m_titleRect, FALSE);
    }
    return taken;
  }
  if (taken) {
    switch (type) {
      case HQ_NOTIFY_SYMBOL_CHANGE:
        ReloadSymbolKey();
        Invalidate(FALSE);
        break;
      case HQ_NOTIFY_QUOTE:
        // The quote has to be in the key before the title is rebuilt from it; the fall-through
        // then shares the refresh with history data.
        m_mainKey->UpdateQuote();
        [[fallthrough]];
      case HQ_NOTIFY_HIST_DATA:
        UpdateTitleQuote();
        InvalidateRect(&m_titleRect, FALSE);
        break;
      default:
        break;
    }
  }
  // A notification of a comparison symbol is the chart's alone; it answers whether one of its keys took it.
  const LRESULT other = chart ? m_chart->OnDataNotify(type, payload, taken) : 0;
  // The main key's answer comes first; the chart's counts only when the main key did not take the
  // notification.
  return taken ? taken : other;
}

void CEffectPaneWnd::OnReload() {
  if (!IsReady()) return;
  if (m_mainKey != nullptr) {
    // The buffers are cleared before the update, so the data is built up anew instead of being
    // added to the old.
    m_mainKey->ClearBuffer(kEffectReloadBuffers);
    m_mainKey->UpdateQuote();
    m_mainKey->UpdateData(kEffectReloadBuffers);
    UpdateTitleQuote();
  }
  // The comparison keys get no quote update here, as the title shows the main symbol alone.
  for (CStockKey* key : m_otherKeys)
    if (key != nullptr) {
      key->ClearBuffer(kEffectReloadBuffers);
      key->UpdateData(kEffectReloadBuffers);
    }
  // The chart drops its data before it receives the keys again with their fresh buffers.
  if (m_chart->GetSafeHwnd() != nullptr) m_chart->ResetData();
  HandKeysToChart();
  Invalidate(FALSE);
}

void CEffectPaneWnd::AddSymbolToList() {
  CEffectModeData* data = GetEffectModeData();
  CSingleDBChecker guard;
  // Nothing opens without a key, the data and the stock manager, or when the guard refuses.
  if (m_mainKey == nullptr || data == nullptr || g_pStockMgr == nullptr || !guard.Check(this)) return;
  const CListID* listId = data->GetListID(1);
  CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                  m_mainKey->GetSymbolID(), listId != nullptr ? listId->GetText() : std::string());
}

LRESULT CEffectPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_PANE_SYMBOL:
      // wParam carries a pointer to text; null or an empty string leaves the present symbol in
      // place.
      if (wParam != 0 && *reinterpret_cast<const char*>(wParam) != '\0') {
        SetSymbol(reinterpret_cast<const char*>(wParam), FALSE);
        UpdateFrameTabs();
      }
      return 0;
    case WM_PANE_LISTID: {
      CEffectModeData* data = GetEffectModeData();
      const auto* id = reinterpret_cast<const CListID*>(wParam);
      // A list of the refused type is turned away before anything is stored, so the pane keeps its
      // list.
      if (data == nullptr || id == nullptr || id->GetType() == CEffectModeData::kRefusedListType) return 0;
      data->SetListID(*id);
      data->AttachWatchList();
      // The new list is stored and attached before the reload, so the emptiness test below judges
      // the new symbols. An empty list is still kept; only the answer is FALSE.
      ReloadSymbolList();
      SetModified(1, TRUE, FALSE);
      if (GetListSymbols().empty()) return FALSE;
      HideAlertInspector();
      return TRUE;
    }
    case WM_PANE_CHILD_CMD:
      return m_chart->GetSafeHwnd() != nullptr ? m_chart->SendMessage(message, wParam, lParam) : 0;
    case WM_PANE_COLORS_CHANGED:
      // Chart and range bar are windows of their own, so each needs its own repaint.
      Invalidate(FALSE);
      m_chart->Invalidate(FALSE);
      m_rangeBar.Invalidate(FALSE);
      return 0;
    case WM_PANE_RELOAD:
      OnReload();
      return 0;
    case WM_PANE_FORCE_SYMBOL:
      if (wParam != 0 && *reinterpret_cast<const char*>(wParam) != '\0')
        if (CEffectModeData* data = GetEffectModeData()) data->AttachWatchList();
      return 0;
    case WM_CONTEXTMENU:
      // These macros keep the sign. On a monitor left of the main one x can be -10, which LOWORD
      // would turn into 65526.
      OnPaneContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
