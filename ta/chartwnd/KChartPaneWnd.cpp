/*
 * Builds and lays out the child windows of a K-line chart pane: one chart window, an inspector
 * strip with its splitter, two scroll bars and a row of icon buttons. OnCreate makes the children
 * with empty rectangles, CreateChartWnd later supplies the chart, and OnSize drives
 * LayoutChildren, which hands one shrinking rectangle from step to step. The chart window reaches
 * its settings, stock key and scroll bars back through the host methods here. m_chartWnd may be
 * null at nearly any time, so the methods that use it test it first.
 */
#include "ta/chartwnd/KChartPaneWnd.h"

#include <algorithm>
#include <array>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/SysParam.h"
#include "data/StockList.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolTip.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartAreaInfo.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// The class name of each main chart type's window; the types 3, 4 and 6 come with later windows and find no
// class until those register.
constexpr std::array<const char*, kchart::kChartTypeLast + 1> kKPaneChartClassNames = {
    "CTAChartWnd", "CTAChartWnd", "CTAChartWnd", "COXChartWnd", "CDuelChartWnd", nullptr, "CTLBChartWnd"};

// Types drawn by the bar chart window: switching between them keeps the window.
bool KPaneIsBarChartType(int type) { return (type >= 0 && type <= 2) || type == kpane::kMainTypeNone; }

// These types have a window class of their own. CreateChartWnd uses this for its fallback, and
// IsInspectorShown uses it to keep the strip hidden.
bool KPaneIsOtherWindowType(int type) {
  return type == kpane::kMainTypeOX || type == kpane::kMainTypeDuel || type == kpane::kMainTypeTLB;
}

}  // namespace

CKChartPaneWnd::CKChartPaneWnd()
    : m_keyMap(std::make_shared<CKeyBoardMap>()), m_keyPool(std::make_unique<CStockkeyPoolMgr>()) {}

// The tooltip is registered with raw button pointers, so it goes before the members are destroyed.
// The symbol list is given up with Release, not delete.
CKChartPaneWnd::~CKChartPaneWnd() {
  if (m_toolTip != nullptr) m_toolTip->Destroy();
  m_toolTip.reset();
  if (m_symbolList != nullptr) m_symbolList->Release();
  m_symbolList = nullptr;
}

bool CKChartPaneWnd::Register() {
  REGISTER_RUNTIME_CLASS(CTAChartWnd);
  REGISTER_RUNTIME_CLASS(CKChartPaneWnd);
  return RegisterPaneWndClass(PM_KCHART, RUNTIME_CLASS(CKChartPaneWnd));
}

// The range is tested before the cast to size_t, where a negative type would turn into a huge
// index. A class found by name but not derived from CTABaseWnd counts as no class, since the pane
// drives its chart through that base.
const CRuntimeClass* CKChartPaneWnd::GetChartClass(int mainType) {
  if (mainType < 0 || mainType >= static_cast<int>(kKPaneChartClassNames.size())) return nullptr;
  const char* name = kKPaneChartClassNames[static_cast<size_t>(mainType)];
  if (name == nullptr) return nullptr;
  const CRuntimeClass* cls = CRuntimeClass::FromName(name);
  return cls != nullptr && cls->IsDerivedFrom(RUNTIME_CLASS(CTABaseWnd)) ? cls : nullptr;
}

// The cast yields null when the pane holds settings of another kind, so callers handle that the
// same way as having no settings.
CKChartModeData* CKChartPaneWnd::GetKModeData() { return dynamic_cast<CKChartModeData*>(GetModeData(PM_KCHART)); }

// The key is looked up by the bound symbol on each call, so a rebind takes effect without a cached
// pointer to refresh. Null without settings or while no symbol is bound.
CStockKey* CKChartPaneWnd::GetStockKey() {
  if (GetKModeData() == nullptr || m_boundSymbol.empty()) return nullptr;
  return m_keyPool->FindPoolStockKey(m_boundSymbol);
}

int CKChartPaneWnd::GetDataFreq(CStockKey* key, CKChartModeData* data) {
  // The chart object's own rule decides the frequency in use, so the pane and the chart never disagree.
  CTAObj probe;
  probe.SetModeData(data);
  return probe.GetFreq(key);
}

BOOL CKChartPaneWnd::IsActiveKPane() const { return GetActivePane() == this; }

// Null for an index out of range, and also before OnCreate has filled the slots.
CKVIconButton* CKChartPaneWnd::GetButton(int index) const {
  if (index < 0 || index >= kpane::kButtonCount) return nullptr;
  return m_buttons[static_cast<size_t>(index)].get();
}

// Returning -1 makes the window creation fail. The children get empty rectangles here; their real
// places come from LayoutChildren.
int CKChartPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  const DWORD style = WS_CHILD | WS_VISIBLE;
  m_inspector = std::make_unique<CInspectWnd>();
  // Both callbacks are evaluated when the inspector calls them, so it sees the current colours and
  // full-screen state rather than those at creation. They capture this, so the pane must outlive
  // the inspector's use of them.
  const auto bare = [this] {
    const IPaneMainFrame* frame = GetPaneMainFrame(this);
    return frame != nullptr && frame->IsBareFullScreen() != FALSE;
  };
  if (!m_inspector->CreateInspector(this, [this] { return GetWndColorSet(this); }, bare)) return -1;
  m_hScroll.SetHorizontal(TRUE);
  // Both bars share one control id, so the id alone cannot tell them apart.
  if (!m_hScroll.Create(style, CRect(), this, kpane::kScrollBarId)) return -1;
  if (!m_vScroll.Create(style, CRect(), this, kpane::kScrollBarId)) return -1;
  // Has to follow both Create calls, because bars without a window are skipped there.
  UpdateScrollBarColors();
  // Two strips: bitmap 89 (the style menu) and bitmap 57 (the others); a missing picture leaves the caption.
  m_buttonImages[0].Create(GetResBitmapPath(kpane::kButtonBitmaps[0]), kpane::kButtonSize, kpane::kButtonMaskColour);
  m_buttonImages[1].Create(GetResBitmapPath(kpane::kButtonBitmaps[1]), kpane::kButtonSize, kpane::kButtonMaskColour);
  for (int i = 0; i < kpane::kButtonCount; ++i) {
    auto button = std::make_unique<CKVIconButton>();
    // The icon button centres its picture itself.
    if (!button->Create(std::string(), style, CRect(), this, kpane::kButtonIds[i])) return -1;
    // A button whose bitmap equals the first button's takes strip 0; the others take strip 1.
    const CImageList& strip = m_buttonImages[kpane::kButtonBitmaps[i] == kpane::kButtonBitmaps[0] ? 0 : 1];
    // An index past the end of the strip, or a strip that failed to load with no images, sets no
    // icon.
    if (strip.GetImageCount() > kpane::kButtonImages[i]) button->SetIcon(&strip, kpane::kButtonImages[i]);
    m_buttons[static_cast<size_t>(i)] = std::move(button);
  }
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // A tooltip that cannot be created only costs the tips; the pane is still created.
  if (m_toolTip->Create(this))
    for (int i = 0; i < kpane::kButtonCount; ++i)
      m_toolTip->AddTool(m_buttons[static_cast<size_t>(i)].get(), LoadString(kpane::kButtonTips[i]));
  m_keyMap->LoadKeyMap(kpane::kKeyMapKind, g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0);
  return 0;
}

// The chart is closed before the key pool is cleared, since it obtains its stock key from this
// pane. The base class comes last, after the pane's own clean-up.
void CKChartPaneWnd::OnDestroy() {
  KillTimer(kpane::kRotationTimer);
  CloseChartWnd();
  if (m_toolTip != nullptr) m_toolTip->Destroy();
  m_keyPool->ClearPoolStockKey();
  CPaneWnd::OnDestroy();
}

// The member is cleared before DestroyWindow, so calls that come back into the pane during
// destruction find no chart. There is no delete, because the window deletes itself.
void CKChartPaneWnd::CloseChartWnd() {
  CTABaseWnd* chart = m_chartWnd;
  m_chartWnd = nullptr;
  if (chart != nullptr && chart->GetSafeHwnd() != nullptr) chart->DestroyWindow();
}

BOOL CKChartPaneWnd::CreateChartWnd(int type) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) {
    CloseChartWnd();
    return FALSE;
  }
  // The type in use is read from the settings at the frequency in use, not from the open window,
  // so the outcome depends on what the settings hold at the time of the call.
  const int current = data->GetMainChartType(GetDataFreq(GetStockKey(), data));
  // For example, going from type 0 to type 2 returns here with the same window, while going from 0
  // to 4 continues and makes a new one.
  if (KPaneIsBarChartType(type) && KPaneIsBarChartType(current) && m_chartWnd != nullptr) return TRUE;
  // "No main chart" under a type with its own window falls back to the bar chart.
  if (type == kpane::kMainTypeNone && (KPaneIsOtherWindowType(current) || current == kpane::kMainTypeNone))
    type = kpane::kMainTypeDefault;
  const CRuntimeClass* cls = GetChartClass(type);
  CObject* object = cls != nullptr ? cls->CreateObject() : nullptr;
  auto* chart = dynamic_cast<CTABaseWnd*>(object);
  if (chart == nullptr) {
    // No window exists yet at this point, so an object of the wrong class is deleted directly;
    // deleting null does nothing.
    delete object;
    CloseChartWnd();
    return FALSE;
  }
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
  if (!chart->Create(std::string(), std::string(), style, CRect(), this,
                     static_cast<UINT>(type + kpane::kChartIdBase))) {
    // A window whose creation failed has been destroyed, and destroying deletes the chart object: it must not be
    // touched again here.
    CloseChartWnd();
    return FALSE;
  }
  // The old chart is closed only once the new one exists, and before the assignment; in the
  // reverse order this call would destroy the new window.
  CloseChartWnd();
  m_chartWnd = chart;
  return TRUE;
}

// The tests run from strongest to weakest: a type with its own window never shows the strip, and
// the fixed setting always does otherwise. After that the docking option must be on, and the pane
// must be either the page's only one or the active one of a zoomed page.
BOOL CKChartPaneWnd::IsInspectorShown() const {
  CKChartModeData* data = const_cast<CKChartPaneWnd*>(this)->GetKModeData();
  if (data == nullptr || KPaneIsOtherWindowType(m_mainType)) return FALSE;
  if (data->GetFixedShowInspectWnd()) return TRUE;
  if (g_pSysParam == nullptr || !g_pSysParam->GetSingleFrameDockingInspect()) return FALSE;
  IPaneFrameSite* site = GetPageView();
  CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  if (page == nullptr) return FALSE;
  if (page->GetPaneCount() == 1) return TRUE;
  return IsActiveKPane() && page->GetZoom() != 0;
}

// The lower limit wins when the two cross, so a narrow pane still keeps the inspector's minimum
// width. With clientLeft 0 and clientWidth 900 the upper limit is 300, so a right edge dragged to
// 400 comes back as 300, provided the lower limit is no larger.
int CKChartPaneWnd::ClampSplitterRight(int right, int clientLeft, int clientWidth) {
  const int low = clientLeft + kpane::kInspectorMinWidth + kpane::kSplitterWidth;
  const int high = clientLeft + clientWidth / 3;
  return std::max(low, std::min(right, high));
}

// rect is both input and output: when the strip is shown, its left edge moves to the right of the
// splitter, and the remaining layout works on what is left.
void CKChartPaneWnd::LayoutInspector(CRect& rect) {
  const CRect oldSplitter = m_splitterRect;
  if (IsInspectorShown()) {
    CKChartModeData* data = GetKModeData();
    const int width = data != nullptr ? data->GetInspWndWidth() : kpane::kInspectorWidthNoData;
    m_inspector->MoveWindow(CRect(rect.left, rect.top, rect.left + width, rect.bottom));
    m_splitterRect = CRect(rect.left + width, rect.top, rect.left + width + kpane::kSplitterWidth, rect.bottom);
    rect.left = m_splitterRect.right;
    m_inspector->ShowWindow(SW_SHOW);
  } else {
    m_splitterRect.SetRectEmpty();
    m_inspector->MoveWindow(CRect(rect.left, rect.top, rect.left, rect.top));
    m_inspector->ShowWindow(SW_HIDE);
  }
  // Both the old and the new splitter places are repainted, so a moved or hidden splitter leaves
  // no trace behind.
  if (!oldSplitter.IsRectEmpty()) InvalidateRect(&oldSplitter, TRUE);
  if (!m_splitterRect.IsRectEmpty()) InvalidateRect(&m_splitterRect, TRUE);
}

// LayoutBars measures from the bottom and right edges, so moving those out by one bar thickness
// puts the bars just outside the client. With a bottom of 600, the horizontal bar then starts at
// 600 and the chart fills the height down to it.
void CKChartPaneWnd::GrowForFullScreen(CRect& rect, BOOL right) const {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (frame == nullptr || !frame->IsBareFullScreen()) return;
  rect.bottom += kpane::kBarThickness;
  if (right) rect.right += kpane::kBarThickness;
}

void CKChartPaneWnd::LayoutBars(const CRect& rect) {
  // The button row takes the right end of the bottom strip, and the horizontal bar stops where it
  // begins. Button i starts i button widths further on.
  const int x0 = rect.right - kpane::kButtonRowWidth;
  const int top = rect.bottom - kpane::kBarThickness;
  m_hScroll.MoveWindow(CRect(rect.left, top, x0, rect.bottom));
  const BOOL vertical = m_chartWnd != nullptr && m_chartWnd->HasVScrollBar();
  // The vertical bar ends above the bottom strip, so it never covers the buttons.
  m_vScroll.MoveWindow(vertical ? CRect(rect.right - kpane::kBarThickness, rect.top, rect.right, top) : CRect());
  m_vScroll.ShowWindow(vertical ? SW_SHOW : SW_HIDE);
  for (int i = 0; i < kpane::kButtonCount; ++i) {
    const int left = x0 + kpane::kButtonSize * i;
    m_buttons[static_cast<size_t>(i)]->MoveWindow(CRect(left, top, left + kpane::kButtonSize, rect.bottom));
  }
}

// Must leave off the same room that LayoutBars gives the bars, or the chart and the bars would
// overlap or leave a gap.
CRect CKChartPaneWnd::GetChartRect(const CRect& rect) const {
  CRect chart(rect.left, rect.top, rect.right, rect.bottom - kpane::kBarThickness);
  if (m_chartWnd != nullptr && m_chartWnd->HasVScrollBar()) chart.right -= kpane::kBarThickness;
  return chart;
}

// The inspector is placed before the rectangle grows, so it stays within the visible client, while
// the bars and the chart use the grown one.
void CKChartPaneWnd::LayoutChildren(const CRect& area) {
  if (GetKModeData() == nullptr || GetToolMgr() == nullptr || m_chartWnd == nullptr) return;
  CRect rect = area;
  LayoutInspector(rect);
  GrowForFullScreen(rect, m_chartWnd->HasVScrollBar());
  LayoutBars(rect);
  // Sampled before the chart moves, so that the refresh can tell an area that has just appeared
  // from one already there.
  const BOOL hadArea = HasInspectorArea();
  m_chartWnd->MoveWindow(GetChartRect(rect));
  RefreshInspectorAfterMove(hadArea);
}

// Only the success of GetAreaInfo matters; the details it fills in are dropped.
BOOL CKChartPaneWnd::HasInspectorArea() const {
  CToolMgr* tools = GetToolMgr();
  if (m_chartWnd == nullptr || tools == nullptr || tools->GetCurToolType() != kpane::kToolInspector) return FALSE;
  KChartAreaInfo info;
  return m_chartWnd->GetAreaInfo(m_chartWnd->HitTestToolPane(), &info);
}

void CKChartPaneWnd::RefreshInspectorAfterMove(BOOL hadArea) {
  CToolMgr* tools = GetToolMgr();
  if (m_chartWnd == nullptr || tools == nullptr || tools->GetCurToolType() != kpane::kToolInspector) return;
  IPaneFrameSite* site = GetPageView();
  CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  // Activates the tool when the move brought an area under it, or whenever the page shows its
  // cross line.
  if ((!hadArea && HasInspectorArea()) || (page != nullptr && page->GetShowCrossLine()))
    m_chartWnd->ActivateInspectorTool(TRUE);
}

void CKChartPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // A minimised or empty client would give inverted rectangles, so the children keep their last
  // places.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !IsReady()) return;
  LayoutChildren(0, 0, cx, cy);
}

// Fills the whole client, which includes the splitter strip; black stands in when there is no
// colour set.
void CKChartPaneWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  CColorSet* colours = GetWndColorSet(this);
  dc->FillSolidRect(rect, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}

void CKChartPaneWnd::UpdateScrollBarColors() {
  CColorSet* colours = GetWndColorSet(this);
  const int style = colours != nullptr ? colours->GetActiveStyle() : 0;
  if (m_hScroll.GetSafeHwnd() != nullptr) m_hScroll.SetColorStyle(style);
  if (m_vScroll.GetSafeHwnd() != nullptr) m_vScroll.SetColorStyle(style);
}

BOOL CKChartPaneWnd::GetScrollInfo(LPSCROLLINFO info, UINT mask) const { return m_hScroll.GetScrollInfo(info, mask); }

void CKChartPaneWnd::GetScrollRange(int* minPos, int* maxPos) const { m_hScroll.GetScrollRange(minPos, maxPos); }

int CKChartPaneWnd::SetScrollInfo(LPCSCROLLINFO info) { return m_hScroll.SetScrollInfo(info, TRUE); }

int CKChartPaneWnd::SetScrollPos(int pos) { return m_hScroll.SetScrollPos(pos, TRUE); }

BOOL CKChartPaneWnd::GetVScrollInfo(LPSCROLLINFO info, UINT mask) const { return m_vScroll.GetScrollInfo(info, mask); }

int CKChartPaneWnd::SetVScrollInfo(LPCSCROLLINFO info) { return m_vScroll.SetScrollInfo(info, TRUE); }

int CKChartPaneWnd::SetVScrollPos(int pos) { return m_vScroll.SetScrollPos(pos, TRUE); }

void CKChartPaneWnd::ScrollChart(int count) {
  if (m_chartWnd != nullptr) m_chartWnd->ScrollChart(count);
}

void CKChartPaneWnd::MagnifyFocusArea() {
  if (m_chartWnd != nullptr) m_chartWnd->MagnifyFocusArea();
}

void CKChartPaneWnd::SwitchFocusArea(BOOL forward) {
  if (m_chartWnd != nullptr) m_chartWnd->SwitchFocusArea(forward);
}

CToolPaneBase* CKChartPaneWnd::GetToolPane() const { return m_chartWnd; }

BOOL CKChartPaneWnd::GetChartScrollInfo(SCROLLINFO& info) const {
  if (m_hScroll.GetSafeHwnd() == nullptr) return FALSE;
  // A zero fMask asks for everything; a caller that sets a mask gets only those fields.
  return m_hScroll.GetScrollInfo(&info, info.fMask != 0 ? info.fMask : SIF_ALL);
}

void CKChartPaneWnd::SetChartScrollInfo(const SCROLLINFO& info) {
  if (m_hScroll.GetSafeHwnd() != nullptr) m_hScroll.SetScrollInfo(&info, TRUE);
}

BOOL CKChartPaneWnd::GetChartVScrollInfo(SCROLLINFO& info) const {
  if (m_vScroll.GetSafeHwnd() == nullptr) return FALSE;
  return m_vScroll.GetScrollInfo(&info, info.fMask != 0 ? info.fMask : SIF_ALL);
}

void CKChartPaneWnd::SetChartVScrollInfo(const SCROLLINFO& info) {
  if (m_vScroll.GetSafeHwnd() != nullptr) m_vScroll.SetScrollInfo(&info, TRUE);
}

void* CKChartPaneWnd::GetPageSplitObject() const {
  // While the page's split bars are dragged the page itself is the split object the chart waits on.
  return IsSplitterTracking() ? static_cast<void*>(GetPageView()) : nullptr;
}

// On FALSE the two outputs are left untouched, so callers must check the result before reading
// them.
BOOL CKChartPaneWnd::GetPreNotifyQuote(int& time, int& price) const {
  if (!m_preNotifyRecorded) return FALSE;
  time = m_preNotifyTime;
  price = m_preNotifyPrice;
  return TRUE;
}
