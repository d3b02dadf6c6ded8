#include "trade/strategy/ViewStrategy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/KvtViewInterface.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyLookDlg.h"
#include "trade/strategy/ViewStrategyDeal.h"
#include "trade/strategy/ViewStrategyTrack.h"

namespace {

constexpr const char* kViewLog = "Trade";
constexpr const char* kStrategySection = "Strategy";
// The tiles that get buttons: their command ids stay within 740 to 789.
constexpr int kMaxButtonTiles = static_cast<int>((kStrategyLastCommand - kStrategyFirstCommand + 1) / 2);
// The tips of the two buttons: titles (the buttons' captions) and texts.
constexpr UINT kStrTakeTitle = 38977;
constexpr UINT kStrListTitle = 38978;
constexpr UINT kStrTakeTip = 38979;
constexpr UINT kStrListTip = 38980;
// The scroll view's steps: a page is a tenth of the whole, a line a hundredth; a wheel notch is three lines, at
// most a page.
constexpr int kPageDivisor = 10;
constexpr int kLineDivisor = 100;
constexpr int kWheelLines = 3;
constexpr short kWheelDelta = 120;

// The tiles' pictures: one strip per page of the group, by the page's place in it ("View-2": the third strip).
UINT PicturesOfSection(const std::string& section) {
  constexpr const char* kViewPrefix = "View-";
  if (section.rfind(kViewPrefix, 0) != 0) return 0;
  const int place = std::atoi(section.c_str() + std::char_traits<char>::length(kViewPrefix));
  return place >= 0 && place < kStrategyPicturePages ? kFirstStrategyPictures + static_cast<UINT>(place) : 0;
}

}  // namespace

CViewStrategy::CViewStrategy() : m_bar(std::make_unique<CFlatScrollbar>()) {}
CViewStrategy::~CViewStrategy() = default;

CStrategyPane* CViewStrategy::GetPane(int index) const {
  return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<size_t>(index)].get() : nullptr;
}

int CViewStrategy::ColumnsForWidth(int width) {
  // Tile k of a row ends at (k + 1) x 232 and must end short of the width.
  return std::max(1, (width - 1) / kStrategyCardWidth);
}

void CViewStrategy::DoPropExchange(CKvtPropExchangeXMLNode* node) {
  // Loaded once: a second exchange (or a writing one) leaves the tiles as they are.
  if (node == nullptr || !node->IsLoading() || !m_panes.empty() || !node->OnBeforeExchange()) return;
  m_pictures = PicturesOfSection(node->GetSectionName());
  bool toldNoButtons = false;
  for (const auto& entry : node->GetSections(kStrategySection)) {
    auto pane = std::make_unique<CStrategyPane>();
    std::string ruleClass;
    PX_String(entry.get(), "Name", pane->m_strName, std::string());
    PX_String(entry.get(), "Description", pane->m_strDescription, std::string());
    PX_Int(entry.get(), "IconIndex", pane->m_nIconIndex, -1);
    PX_Int(entry.get(), "Type", pane->m_nType, kStrategyButtonsType);
    PX_String(entry.get(), "ClassRule", ruleClass, std::string());
    // A tile whose class is no strategy rule still shows; its buttons and its click do nothing.
    if (!pane->CreateRule(CRuntimeClass::FromName(ruleClass), kStrategyTarget, kStrategyNearRef, kStrategyNextRef))
      KVLogLine(kViewLog, KVLOG_FAILURE, "CViewStrategy: %s is no strategy rule; the tile %s does nothing",
                ruleClass.c_str(), pane->m_strName.c_str());
    const int index = GetPaneCount();
    if (pane->m_nType == kStrategyButtonsType && GetSafeHwnd() != nullptr) {
      if (index < kMaxButtonTiles) {
        const UINT first = kStrategyFirstCommand + 2 * static_cast<UINT>(index);
        pane->CreateButtons(this, first, first + 1);
      } else if (!toldNoButtons) {
        // Their commands would pass 789, which the board does not handle: such tiles show without buttons.
        KVLogLine(kViewLog, KVLOG_FAILURE, "CViewStrategy: tiles from %s on (past %d) get no buttons",
                  pane->m_strName.c_str(), kMaxButtonTiles);
        toldNoButtons = true;
      }
    }
    m_panes.push_back(std::move(pane));
  }
  LayoutCards();
  Invalidate();
}

int CViewStrategy::GetBoardWidth() const {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  return client.Width() - (m_barShown ? kStrategyScrollBarWidth : 0);
}

BOOL CViewStrategy::LayoutCards() {
  // As a scroll view's bar: it shows once the rows no longer fit, and takes its width from the tiles.
  int height = 0;
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  m_barShown = m_bar->GetSafeHwnd() != nullptr && RowsHeight(&height, client.Width()) > height;
  m_scrollY = std::min(m_scrollY, GetMaxScroll());
  const int columns = ColumnsForWidth(GetBoardWidth());
  BOOL moved = FALSE;
  for (int i = 0; i < GetPaneCount(); ++i) {
    const int x = i % columns * kStrategyCardWidth, y = i / columns * kStrategyCardHeight;
    if (m_panes[static_cast<size_t>(i)]->SetCardRect(CRect(x, y, x + kStrategyCardWidth, y + kStrategyCardHeight),
                                                     m_scrollY))
      moved = TRUE;
  }
  PlaceScrollBar();
  return moved;
}

void CViewStrategy::PlaceScrollBar() {
  if (m_bar->GetSafeHwnd() == nullptr) return;
  if (!m_barShown) {
    m_bar->ShowWindow(SW_HIDE);
    return;
  }
  CRect client;
  GetClientRect(&client);
  int height = 0;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = RowsHeight(&height) - 1;
  info.nPage = static_cast<UINT>(height);
  info.nPos = m_scrollY;
  m_bar->SetScrollInfo(&info, TRUE);
  m_bar->MoveWindow(CRect(client.right - kStrategyScrollBarWidth, client.top, client.right, client.bottom));
  m_bar->ShowWindow(SW_SHOWNOACTIVATE);
}

int CViewStrategy::TileAt(CPoint point) const {
  const int columns = ColumnsForWidth(GetBoardWidth());
  if (point.x < 0 || point.y < 0 || point.x >= columns * kStrategyCardWidth) return -1;
  const int index = (point.y + m_scrollY) / kStrategyCardHeight * columns + point.x / kStrategyCardWidth;
  return index < GetPaneCount() ? index : -1;
}

int CViewStrategy::RowsHeight(int* clientHeight, int width) const {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  if (clientHeight != nullptr) *clientHeight = client.Height();
  const int columns = ColumnsForWidth(width >= 0 ? width : GetBoardWidth());
  return (GetPaneCount() + columns - 1) / columns * kStrategyCardHeight;
}

int CViewStrategy::GetMaxScroll() const {
  int height = 0;
  const int rows = RowsHeight(&height);
  return std::max(0, rows - height);
}

int CViewStrategy::GetPageStep() const { return std::max(1, RowsHeight(nullptr) / kPageDivisor); }

int CViewStrategy::GetLineStep() const { return std::max(1, RowsHeight(nullptr) / kLineDivisor); }

void CViewStrategy::ScrollTo(int y) {
  const int scroll = std::clamp(y, 0, GetMaxScroll());
  if (scroll == m_scrollY) return;
  m_scrollY = scroll;
  LayoutCards();
  Invalidate();
}

void CViewStrategy::OnVScroll(UINT code) {
  switch (code) {
    case SB_LINEUP: ScrollTo(m_scrollY - GetLineStep()); break;
    case SB_LINEDOWN: ScrollTo(m_scrollY + GetLineStep()); break;
    case SB_PAGEUP: ScrollTo(m_scrollY - GetPageStep()); break;
    case SB_PAGEDOWN: ScrollTo(m_scrollY + GetPageStep()); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(GetMaxScroll()); break;
    // The bar moved its thumb to where it was dragged.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(m_bar->GetScrollPos()); break;
    default: break;
  }
}

BOOL CViewStrategy::OnMouseWheel(UINT, short delta, CPoint) {
  const int lines = -delta * kWheelLines / kWheelDelta;
  const int step = std::clamp(lines * GetLineStep(), -GetPageStep(), GetPageStep());
  ScrollTo(m_scrollY + step);
  return TRUE;
}

BOOL CViewStrategy::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN) {
    UINT code = 0;
    bool scrolls = true;
    switch (msg->wParam) {
      case VK_PRIOR: code = SB_PAGEUP; break;
      case VK_NEXT: code = SB_PAGEDOWN; break;
      case VK_UP: code = SB_LINEUP; break;
      case VK_DOWN: code = SB_LINEDOWN; break;
      default: scrolls = false; break;
    }
    // The board scrolls, and the key still goes on to the view's own handling.
    if (scrolls) SendMessage(WM_VSCROLL, MAKEWPARAM(static_cast<WORD>(code), 0), 0);
  }
  return CViewStrategyBaseFooter::PreTranslateMessage(msg);
}

LRESULT CViewStrategy::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam));
    return 0;
  }
  return CViewStrategyBaseFooter::WindowProc(message, wParam, lParam);
}

int CViewStrategy::OnCreate(LPCREATESTRUCT createStruct) {
  if (CViewStrategyBaseFooter::OnCreate(createStruct) == -1) return -1;
  // The bar stands in for the scroll view's own; without it the board still scrolls by keys and wheel.
  if (!m_bar->Create(WS_CHILD, CRect(), this, kStrategyScrollBarId))
    KVLogLine(kViewLog, KVLOG_FAILURE, "CViewStrategy: the scroll bar could not be made");
  if (!m_tips.Create(this)) {
    KVLogLine(kViewLog, KVLOG_FAILURE, "CViewStrategy: the tile buttons' tips could not be made");
    return 0;
  }
  m_tips.SetNeedTextHandler([](UINT id, CPoint) { return ButtonTip(id); });
  return 0;
}

void CViewStrategy::OnDestroy() {
  m_tips.Destroy();
  if (m_bar->GetSafeHwnd() != nullptr) m_bar->DestroyWindow();
  m_panes.clear();
  CViewStrategyBaseFooter::OnDestroy();
}

void CViewStrategy::OnInitialUpdate() {
  CViewStrategyBaseFooter::OnInitialUpdate();
  if (LayoutCards()) Invalidate();
}

std::string CViewStrategy::ButtonTip(UINT controlId) {
  if (controlId < kStrategyFirstCommand) return std::string();
  const bool take = (controlId - kStrategyFirstCommand) % 2 == 0;
  return LoadString(take ? kStrTakeTitle : kStrListTitle) + "\n" + LoadString(take ? kStrTakeTip : kStrListTip);
}

void CViewStrategy::OnSize(UINT type, int cx, int cy) {
  CViewStrategyBaseFooter::OnSize(type, cx, cy);
  if (LayoutCards()) Invalidate();
}

void CViewStrategy::OnPaintView(CDC& dc) {
  // The window's own painting buffers it already: one fill, then the tiles moved up by the scroll.
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  for (const auto& pane : m_panes) pane->DrawCard(dc, GetStrategyIcon(m_pictures, pane->m_nIconIndex), 0, -m_scrollY);
}

BOOL CViewStrategy::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= kStrategyFirstCommand && id <= kStrategyLastCommand) {
    CStrategyPane* pane = GetPane(static_cast<int>(id - kStrategyFirstCommand) / 2);
    const int action = (id - kStrategyFirstCommand) % 2 == 0 ? 0 : 1;
    if (pane != nullptr && pane->m_nType == kStrategyButtonsType) SendStrategy(pane, action);
    if (pane != nullptr && pane->m_nType == kStrategyWizardType) RunStrategyWizard(pane, action);
    return TRUE;
  }
  return CViewStrategyBaseFooter::OnCommand(wParam, lParam);
}

void CViewStrategy::OnLButtonDown(UINT flags, CPoint point) {
  // A wizard tile is a button itself; the columns are the layout's, so a click lands on the tile it shows over.
  CStrategyPane* pane = GetPane(TileAt(point));
  if (pane != nullptr && pane->m_nType == kStrategyWizardType) RunStrategyWizard(pane, 0);
  CViewStrategyBaseFooter::OnLButtonDown(flags, point);
}

void CViewStrategy::RunStrategyWizard(CStrategyPane* pane, int action) {
  if (!RunWizardOf(pane, this)) return;
  SendStrategy(pane, action);
}

BOOL CViewStrategy::RunWizardOf(CStrategyPane* pane, CWnd* parent) {
  CRuleBase* rule = pane == nullptr ? nullptr : pane->GetRule();
  if (rule == nullptr || parent == nullptr) return FALSE;
  CKvtViewInterface* face = GetKvtViewFace();
  const TradeViewLocation order = face == nullptr ? TradeViewLocation() : face->GetViewLocation(kLocationOrderView);
  // The wizard is told the strategy order view's tab; a layout without one still runs it (its strategy then
  // goes where every tile's goes: nowhere), tab 0 standing in.
  const int tab = order.IsNone() ? 0 : order.viewIndex;
  CWnd* frame = parent;
  while (frame->GetParent() != nullptr) frame = frame->GetParent();
  if (!rule->RunSetup(parent, frame, tab)) {
    KVLogLine(kViewLog, KVLOG_INFO, "CViewStrategy: the wizard of %s ended without a strategy", pane->m_strName.c_str());
    return FALSE;
  }
  return TRUE;
}

void CViewStrategy::SendStrategy(CStrategyPane* pane, int action) {
  std::unique_ptr<CStrategyPackVector> packs = MakePacks(pane, action, this);
  if (packs) HandOver(std::move(packs));
}

std::unique_ptr<CStrategyPackVector> CViewStrategy::MakePacks(CStrategyPane* pane, int action, CWnd* parent) {
  CRuleBase* rule = pane == nullptr ? nullptr : pane->GetRule();
  if (rule == nullptr) return nullptr;
  std::unique_ptr<CStrategyPackVector> packs;
  if (action == 0) {
    // Only a whole strategy of the rule's current quotes is handed on.
    if (!rule->BuildPack(kSeriesNear)) {
      KVLogLine(kViewLog, KVLOG_INFO, "CViewStrategy: %s holds no strategy now", pane->m_strName.c_str());
      return nullptr;
    }
    packs = std::make_unique<CStrategyPackVector>();
    auto* pack = new CStrategyPack(rule->m_pack);
    pack->m_bSuggested = rule->m_pack.m_bSuggested;
    packs->Add(pack);
  } else {
    CStrategyPackVector* chosen = nullptr;
    CStrategyLookDlg dialog(pane, parent);
    dialog.SetResultHolder(&chosen);
    const INT_PTR result = kvDoModal(&dialog);
    packs.reset(chosen);
    if (result != IDOK || !packs) return nullptr;
  }
  return packs;
}

void CViewStrategy::HandOver(std::unique_ptr<CStrategyPackVector> packs) {
  CKvtViewInterface* face = GetKvtViewFace();
  const TradeViewLocation order = face == nullptr ? TradeViewLocation() : face->GetViewLocation(kLocationOrderView);
  CWnd* owner = StrategyViewOwner(this);
  if (order.IsNone() || owner == nullptr) {
    // No strategy order view to take them: the packs go with the list.
    KVLogLine(kViewLog, KVLOG_INFO, "CViewStrategy: no strategy order view; the strategy is not handed on");
    return;
  }
  CStrategyPackVector* raw = packs.release();
  ::PostMessage(owner->GetSafeHwnd(), WM_TRADEVIEW_STRATEGY_PACKS, static_cast<WPARAM>(order.viewIndex),
                reinterpret_cast<LPARAM>(raw), [raw] { delete raw; });
}

CWnd* StrategyViewOwner(CWnd* view) {
  CWnd* owner = view != nullptr ? view->GetParent() : nullptr;
  if (owner != nullptr && static_cast<UINT>(owner->GetDlgCtrlID()) == CKvtMainTab::kControlId) owner = owner->GetParent();
  return owner;
}

void RegisterStrategyViews() {
  REGISTER_RUNTIME_CLASS(CViewStrategy);
  RegisterStrategyDealView();
  RegisterStrategyTrackView();
  RegisterStrategyRuleClasses();
}
