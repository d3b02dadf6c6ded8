/*
 * Shows the simulated matching of futures and options before the open as two child windows in one
 * place, a list and a chart, with a strip of two buttons to switch between them. Creation builds
 * the children, Layout gives them their rectangles and ApplyViewMode shows the one that m_viewMode
 * names: 1 for the list, 2 for the chart. The mode is also written to the shared mode data, from
 * which creation reads it. Painting decides visibility too: when a caption replaces the views, the
 * draw path hides buttons and children, and a later draw brings them back. Calls from the pane are
 * passed on to both children, hidden or not.
 */
#include "tick/TickPreMarketSimWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/ExchAuthUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "tick/HistDayConstants.h"
#include "tick/PreMarketConstants.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPMSChartWnd.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr int kPmsLastStyle = 3;       // styles of 6 and more draw as style 3
constexpr int kPmsStyleCount = 6;
constexpr const char* kPmsListClass = "CTickPMSTSWnd";
constexpr DWORD kPmsChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

}  // namespace

CTickPreMarketSimWnd::CTickPreMarketSimWnd() = default;

// The windows are destroyed here, while the objects behind them still exist; the owning pointers
// free those objects after this body has run.
CTickPreMarketSimWnd::~CTickPreMarketSimWnd() {
  for (auto& button : m_buttons)
    if (button != nullptr && button->GetSafeHwnd() != nullptr) button->DestroyWindow();
  if (m_list != nullptr && m_list->GetSafeHwnd() != nullptr) m_list->DestroyWindow();
  if (m_chart != nullptr && m_chart->GetSafeHwnd() != nullptr) m_chart->DestroyWindow();
}

// The spread test applies to futures alone: an option qualifies whatever its sub type, a futures
// spread does not. A null key gives FALSE.
BOOL CTickPreMarketSimWnd::HasPreMarketSim(const CStockKey* key) {
  if (key == nullptr || key->GetAttr().GetExchID() != kPmsExchange) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  return type == kPmsTypeOption || (type == kPmsTypeFutures && key->GetAttr().GetSubType() != kPmsSubTypeSpread)
             ? TRUE
             : FALSE;
}

// ---- Window -----------------------------------------------------------------------------------------------------

int CTickPreMarketSimWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // A return of -1 from here makes the creation of the window fail, so a missing mode data object
  // or a failed child stops the whole board.
  if (CTickChildWnd::OnCreate(createStruct) == -1) return -1;
  CTickModeData* data = GetModeData();
  if (data == nullptr) return -1;
  for (int i = 0; i < 2; ++i) {
    m_buttons[i] = std::make_unique<CKVTwoStateBtn>();
    if (!m_buttons[i]->Create(kPmsChildStyle, CRect(), this, i == 0 ? kPmsListButton : kPmsChartButton)) return -1;
  }
  // Has to follow the loop above, as the bitmaps are handed to buttons that must already exist.
  LoadButtonBitmaps();
  // The list is the pre-market time-and-sales window, made by its class name.
  CObject* made = CRuntimeClass::CreateObject(kPmsListClass);
  // The cast gives null both when nothing was made and when the object is of another type. In the
  // second case the object is still owned here and is deleted below; deleting null does nothing.
  m_list.reset(dynamic_cast<CTickChildWnd*>(made));
  if (m_list == nullptr) {
    delete made;
    m_list = std::make_unique<CTickKindPlaceholderWnd>();
  }
  // The owner is set before Create because Create sends WM_CREATE before it returns, so the child
  // can already reach its owner while it is being created.
  m_list->SetOwnerPane(this);
  m_chart = std::make_unique<CTickPMSChartWnd>();
  m_chart->SetOwnerPane(this);
  if (!m_list->Create(std::string(), std::string(), kPmsChildStyle, CRect(), this, kPmsListId)) return -1;
  if (!m_chart->Create(std::string(), std::string(), kPmsChildStyle, CRect(), this, kPmsChartId)) return -1;
  // A stored value other than 2 opens the list, so m_viewMode starts as 1 or 2 whatever the mode
  // data holds.
  m_viewMode = data->GetPreMarketSim() == 2 ? 2 : 1;
  ApplyViewMode();
  return 0;
}

// Bitmap ids run in step with the colour style: style 4 loads the base id plus 4, while style 7 is
// first turned into 3 and loads the base id plus 3. Without a colour set style 0 is used; a
// negative style leaves the present bitmaps as they are.
void CTickPreMarketSimWnd::LoadButtonBitmaps() {
  const CColorSet* colours = GetColorSet();
  int style = colours != nullptr ? colours->GetActiveStyle() : 0;
  if (style < 0) return;
  if (style >= kPmsStyleCount) style = kPmsLastStyle;
  for (int i = 0; i < 2; ++i) {
    const UINT bitmap = (i == 0 ? kPmsListBitmap : kPmsChartBitmap) + static_cast<UINT>(style);
    m_buttonBitmaps[i].LoadFromFile(GetResBitmapPath(bitmap));
    if (m_buttons[i] != nullptr) m_buttons[i]->SetBitmap(&m_buttonBitmaps[i]);
  }
}

// Does nothing until both buttons and both children exist. A mode other than 1 or 2 would hide
// both children, so callers must keep to these two values.
void CTickPreMarketSimWnd::ApplyViewMode() {
  if (m_buttons[0] == nullptr || m_buttons[1] == nullptr || m_list == nullptr || m_chart == nullptr) return;
  // The button of the view not shown is the raised one: it offers the other view.
  m_buttons[0]->SetState(m_viewMode == 2 ? 1 : 0);
  m_buttons[1]->SetState(m_viewMode == 2 ? 0 : 1);
  m_list->ShowWindow(m_viewMode == 1 ? SW_SHOW : SW_HIDE);
  m_chart->ShowWindow(m_viewMode == 2 ? SW_SHOW : SW_HIDE);
}

void CTickPreMarketSimWnd::SetViewMode(int mode) {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  // Compared before m_viewMode is overwritten. The button states and visibility are applied again
  // even when the mode is the same; just the repaint is saved.
  const bool changed = mode != m_viewMode;
  m_viewMode = mode;
  data->SetPreMarketSim(mode);
  ApplyViewMode();
  if (changed && GetSafeHwnd() != nullptr) Invalidate();
}

BOOL CTickPreMarketSimWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word of wParam is the control id. The notification code in the high word is not looked
  // at.
  const UINT id = static_cast<UINT>(wParam & 0xFFFF);
  if (id == kPmsListButton || id == kPmsChartButton) {
    SetViewMode(id == kPmsListButton ? 1 : 2);
    return TRUE;
  }
  return CTickChildWnd::OnCommand(wParam, lParam);
}

// The list's result is returned and the base class does not see these messages. The checks let
// them take the normal way while the list has no window.
LRESULT CTickPreMarketSimWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Keys and scrolling move the list.
  if ((message == WM_KEYDOWN || message == WM_VSCROLL) && m_list != nullptr && m_list->GetSafeHwnd() != nullptr)
    return m_list->SendMessage(message, wParam, lParam);
  return CTickChildWnd::WindowProc(message, wParam, lParam);
}

void CTickPreMarketSimWnd::OnSize(UINT type, int cx, int cy) {
  CTickChildWnd::OnSize(type, cx, cy);
  Layout();
}

// Cuts the client area from top to bottom into header, button strip and child area. It returns
// early without a symbol or with an empty client area, and the earlier rectangles then stay in
// force.
void CTickPreMarketSimWnd::Layout() {
  if (GetStockKey() == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  CTickModeData* data = GetModeData();
  const bool font = data != nullptr && data->GetFontRef(0) != nullptr;
  // Without a font the header is empty, which leaves the button strip and the child area empty as
  // well, so both children shrink to nothing.
  m_headerStrip = font ? CRect(client.left, client.top, client.right, client.top + kPmsHeaderHeight) : CRect();
  m_buttonStrip.SetRectEmpty();
  // The strip needs its full height below the header. With a header of 20 and a strip of 24, say,
  // a client height of 44 is enough and 43 gives no strip.
  if (!m_headerStrip.IsRectEmpty() && client.bottom >= m_headerStrip.bottom + kPmsStripHeight)
    m_buttonStrip = CRect(client.left, m_headerStrip.bottom, client.right, m_headerStrip.bottom + kPmsStripHeight);
  for (int i = 0; i < 2 && !m_buttonStrip.IsRectEmpty(); ++i) {
    const CRect place(m_buttonStrip.left + i * kPmsButtonStep, m_buttonStrip.top,
                      m_buttonStrip.left + i * kPmsButtonStep + kPmsButtonWidth, m_buttonStrip.bottom);
    // A button that does not fit keeps its place.
    if (place.right > m_buttonStrip.right || m_buttons[i] == nullptr) continue;
    m_buttons[i]->MoveWindow(place);
    m_buttons[i]->ShowWindow(SW_SHOW);
  }
  m_childArea = m_buttonStrip.IsRectEmpty() ? CRect()
                                            : CRect(client.left, m_buttonStrip.bottom, client.right, client.bottom);
  // Both children get the same rectangle, so changing the view is a matter of showing one and
  // hiding the other, with no new layout.
  if (m_list != nullptr) m_list->MoveWindow(m_childArea);
  if (m_chart != nullptr) m_chart->MoveWindow(m_childArea);
}

// ---- Drawing ------------------------------------------------------------------------------------------------------

void CTickPreMarketSimWnd::DrawCaption(CDC* dc, const std::string& text) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (dc == nullptr || colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colours->GetColor(CLR_BACKGROUND));
  // The reference is held in a local variable until the old font is selected back, since the DC
  // uses the font in between.
  CFontRef font = data != nullptr ? data->GetFontRef(0) : nullptr;
  CFont* old = font != nullptr ? dc->SelectObject(&font->GetFont()) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(CLR_TEXT));
  dc->DrawText(text, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  if (old != nullptr) dc->SelectObject(old);
}

// The states are cleared along with the visibility; ApplyViewMode sets both again from m_viewMode,
// which is not touched here.
void CTickPreMarketSimWnd::HideAll() {
  for (auto& button : m_buttons) {
    if (button == nullptr) continue;
    button->SetState(0);
    button->ShowWindow(SW_HIDE);
  }
  if (m_list != nullptr) m_list->ShowWindow(SW_HIDE);
  if (m_chart != nullptr) m_chart->ShowWindow(SW_HIDE);
}

// TRUE means the caption has taken the whole area and the caller must draw nothing more. FALSE
// also has an effect: it shows the buttons and the current view again, undoing an earlier HideAll.
BOOL CTickPreMarketSimWnd::DrawNoDataCaption(CDC* dc) {
  if (m_list == nullptr || m_chart == nullptr) return FALSE;
  if (!HasSimulation()) {
    HideAll();
    DrawCaption(dc, FormatResource(LoadString(kHistStrNoKindData),
                                   {LoadString(kTickKindNameBase + static_cast<UINT>(kPmsKind))}));
    return TRUE;
  }
  for (auto& button : m_buttons)
    if (button != nullptr && !m_buttonStrip.IsRectEmpty()) button->ShowWindow(SW_SHOW);
  ApplyViewMode();
  return FALSE;
}

BOOL CTickPreMarketSimWnd::DrawMarketStateCaption(CDC* dc) {
  const CStockKey* key = GetStockKey();
  // The owner must be a CTickPaneWnd because the caption starts with its tab name; this check is
  // what allows the pane pointer below to be used without a test.
  if (dc == nullptr || key == nullptr || GetColorSet() == nullptr || GetModeData() == nullptr || m_list == nullptr ||
      m_chart == nullptr || dynamic_cast<CTickPaneWnd*>(GetOwnerPane()) == nullptr)
    return FALSE;
  const int exchange = key->GetAttr().GetExchID();
  if (CExchAuthUtil::IsTWClose(exchange, key->GetField(kFieldExchAuth)) &&
      CExchAuthUtil::IsInTradingTime(key->GetField(kFieldStatus))) {
    HideAll();
    const auto* pane = dynamic_cast<CTickPaneWnd*>(GetOwnerPane());
    DrawCaption(dc, StrFormat("%s%s", pane->GetCurrentTabName().c_str(), LoadString(kPmsStrClosed).c_str()));
    return TRUE;
  }
  return FALSE;
}

void CTickPreMarketSimWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [this](CDC* target, const CRect& /*client*/, const CRect& clip) {
    if (CColorSet* colours = GetColorSet()) target->FillSolidRect(clip, colours->GetColor(CLR_BACKGROUND));
    // The order matters: DrawNoDataCaption shows the views again when there is a simulation, so
    // the market state has to be tested after it, or its hiding would be undone.
    if (DrawNoDataCaption(target)) return;
    DrawMarketStateCaption(target);
  });
}

// Draws the board at a given scale, running the same two caption tests first, so a caption
// replaces the views here as it does on screen.
void CTickPreMarketSimWnd::DrawBackground(CDC* dc, int scale) {
  CTickChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || DrawNoDataCaption(dc) || DrawMarketStateCaption(dc) || GetStockKey() == nullptr) return;
  CRect mine;
  GetWindowRect(&mine);
  for (auto& button : m_buttons) {
    if (button == nullptr || !button->IsWindowVisible()) continue;
    CRect r;
    button->GetWindowRect(&r);
    // Both rectangles are in screen coordinates, so their difference is the offset within this
    // window. A button 60 to the right of the edge is drawn at 180 with a scale of 3.
    button->Printing(dc, scale, (r.left - mine.left) * scale, (r.top - mine.top) * scale);
  }
  CTickChildWnd* shown = m_viewMode == 2 ? static_cast<CTickChildWnd*>(m_chart.get()) : m_list.get();
  if (shown != nullptr && shown->GetSafeHwnd() != nullptr) shown->DrawBackground(dc, scale);
}

// ---- The pane's calls ---------------------------------------------------------------------------------------------

void CTickPreMarketSimWnd::OnSymbolChanged() {
  // The quote and the tick series are requested before the children are told of the new symbol.
  if (CStockKey* key = GetStockKey(); key != nullptr && HasSimulation()) {
    key->UpdateQuote();
    key->UpdateTick(kPmsSeries, 0, 0);
    if (m_list != nullptr) m_list->OnSymbolChanged();
    if (m_chart != nullptr) m_chart->OnSymbolChanged();
  }
  // Layout is needed here as well as on sizing, because it does nothing while no symbol is set and
  // an earlier OnSize may have left the children without a place.
  Layout();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPreMarketSimWnd::OnDataNotify(int type, const void* payload, int concerned) {
  if (!HasSimulation() || GetStockKey() == nullptr) return;
  // The pane passes on every symbol's notification; the board draws only its own symbol's state. The list and the
  // chart still hear each one, as they sort out for themselves what concerns them.
  if (concerned != 0 && GetSafeHwnd() != nullptr) Invalidate();
  if (m_list != nullptr) m_list->OnDataNotify(type, payload, concerned);
  if (m_chart != nullptr) m_chart->OnDataNotify(type, payload, concerned);
}

// The repaint is outside the test, so the caption shown without a simulation also takes up the new
// settings.
void CTickPreMarketSimWnd::OnSettingsChanged() {
  if (HasSimulation()) {
    if (m_list != nullptr) m_list->OnSettingsChanged();
    if (m_chart != nullptr) m_chart->OnSettingsChanged();
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTickPreMarketSimWnd::OnPaneRefresh() {
  if (m_list != nullptr) m_list->OnPaneRefresh();
  if (m_chart != nullptr) m_chart->OnPaneRefresh();
  // Loaded again because the active colour style, which selects the bitmaps, may have changed.
  LoadButtonBitmaps();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// A flag of 0 is ignored. Otherwise the symbol is passed on first, so the children know it before
// they are activated; without a simulation a repaint is enough to bring up the caption.
void CTickPreMarketSimWnd::OnActivateChild(int flag) {
  if (flag == 0) return;
  if (HasSimulation()) {
    OnSymbolChanged();
    if (m_list != nullptr) m_list->OnActivateChild(flag);
    if (m_chart != nullptr) m_chart->OnActivateChild(flag);
  } else if (GetSafeHwnd() != nullptr) {
    Invalidate();
  }
}

// The children are brought up to date and redrawn before the base class redraws this window.
void CTickPreMarketSimWnd::RedrawNow() {
  if (HasSimulation()) {
    OnSymbolChanged();
    if (m_list != nullptr) m_list->RedrawNow();
    if (m_chart != nullptr) m_chart->RedrawNow();
  }
  CTickChildWnd::RedrawNow();
}
