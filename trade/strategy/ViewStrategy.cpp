#include "trade/strategy/ViewStrategy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/ui/KvtMainTab.h"
#include "ext/ui/KvtViewInterface.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyLookDlg.h"

namespace {

constexpr const char* kViewLog = "Trade";
constexpr const char* kStrategySection = "Strategy";
constexpr short kWheelDelta = 120;
constexpr int kMaxPanes = static_cast<int>((kStrategyLastCommand - kStrategyFirstCommand + 1) / 2);

// The cards' pictures: one strip per page of the group, by the page's place in it ("View-2": the third strip).
UINT PicturesOfSection(const std::string& section) {
  constexpr const char* kViewPrefix = "View-";
  if (section.rfind(kViewPrefix, 0) != 0) return 0;
  const int place = std::atoi(section.c_str() + std::char_traits<char>::length(kViewPrefix));
  return place >= 0 && place < kStrategyPicturePages ? kFirstStrategyPictures + static_cast<UINT>(place) : 0;
}

}  // namespace

CViewStrategy::~CViewStrategy() = default;

CStrategyPane* CViewStrategy::GetPane(int index) const {
  return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<size_t>(index)].get() : nullptr;
}

void CViewStrategy::DoPropExchange(CKvtPropExchangeXMLNode* node) {
  if (node == nullptr || !node->IsLoading() || !node->OnBeforeExchange()) return;
  m_panes.clear();
  m_pictures = PicturesOfSection(node->GetSectionName());
  for (const auto& entry : node->GetSections(kStrategySection)) {
    auto pane = std::make_unique<CStrategyPane>();
    std::string ruleClass;
    PX_String(entry.get(), "Name", pane->m_strName, std::string());
    PX_String(entry.get(), "Description", pane->m_strDescription, std::string());
    PX_Int(entry.get(), "IconIndex", pane->m_nIconIndex, -1);
    PX_Int(entry.get(), "Type", pane->m_nType, 0);
    PX_String(entry.get(), "ClassRule", ruleClass, std::string());
    // Only a strategy template makes a card.
    if (!pane->CreateRule(CRuntimeClass::FromName(ruleClass), kStrategyTarget, kStrategyNearRef, kStrategyNextRef)) {
      KVLogLine(kViewLog, KVLOG_FAILURE, "CViewStrategy: %s is no strategy template; no card for %s", ruleClass.c_str(),
                pane->m_strName.c_str());
      continue;
    }
    const int index = GetPaneCount();
    if (index >= kMaxPanes) {
      KVLogLine(kViewLog, KVLOG_FAILURE, "CViewStrategy: more than %d strategies; %s is left out", kMaxPanes,
                pane->m_strName.c_str());
      break;
    }
    if (pane->m_nType == 0 && GetSafeHwnd() != nullptr) {
      const UINT first = kStrategyFirstCommand + 2 * static_cast<UINT>(index);
      pane->CreateButtons(this, first, first + 1);
    }
    m_panes.push_back(std::move(pane));
  }
  LayoutCards();
  Invalidate();
}

BOOL CViewStrategy::LayoutCards() {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  const int columns = std::max(1, client.Width() / kStrategyCardWidth);
  BOOL moved = FALSE;
  for (int i = 0; i < GetPaneCount(); ++i) {
    const int x = i % columns * kStrategyCardWidth, y = i / columns * kStrategyCardHeight;
    if (m_panes[static_cast<size_t>(i)]->SetCardRect(CRect(x, y, x + kStrategyCardWidth, y + kStrategyCardHeight),
                                                     m_scrollY))
      moved = TRUE;
  }
  return moved;
}

int CViewStrategy::GetMaxScroll() const {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  const int columns = std::max(1, client.Width() / kStrategyCardWidth);
  const int rows = (GetPaneCount() + columns - 1) / columns;
  return std::max(0, rows * kStrategyCardHeight - client.Height());
}

BOOL CViewStrategy::OnMouseWheel(UINT, short delta, CPoint) {
  // A notch of the wheel scrolls a third of a card; the cards never leave a gap below the last row.
  const int scroll = std::clamp(m_scrollY - delta / kWheelDelta * (kStrategyCardHeight / 3), 0, GetMaxScroll());
  if (scroll == m_scrollY) return TRUE;
  m_scrollY = scroll;
  LayoutCards();
  Invalidate();
  return TRUE;
}

void CViewStrategy::OnSize(UINT type, int cx, int cy) {
  CViewBase::OnSize(type, cx, cy);
  m_scrollY = std::min(m_scrollY, GetMaxScroll());
  if (LayoutCards()) Invalidate();
}

void CViewStrategy::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  for (const auto& pane : m_panes) pane->DrawCard(dc, GetStrategyIcon(m_pictures, pane->m_nIconIndex), 0, -m_scrollY);
}

BOOL CViewStrategy::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && id >= kStrategyFirstCommand && id <= kStrategyLastCommand) {
    const int pane = static_cast<int>(id - kStrategyFirstCommand) / 2;
    if ((id - kStrategyFirstCommand) % 2 == 0)
      PostBuiltPack(pane);
    else
      PostChosenPacks(pane);
    return TRUE;
  }
  return CViewBase::OnCommand(wParam, lParam);
}

CWnd* CViewStrategy::FrameWindow() const {
  CWnd* frame = const_cast<CViewStrategy*>(this);
  while (frame->GetParent() != nullptr) frame = frame->GetParent();
  return frame;
}

void CViewStrategy::OnLButtonDown(UINT flags, CPoint point) {
  // A card without buttons (a wizard's) is a button itself: a click anywhere on it starts it.
  for (int i = 0; i < GetPaneCount(); ++i) {
    const CStrategyPane& pane = *m_panes[static_cast<size_t>(i)];
    CRect card = pane.GetCardRect();
    card.OffsetRect(0, -m_scrollY);
    if (pane.m_nType == kStrategyWizardType && card.PtInRect(point)) {
      const UINT id = kStrategyFirstCommand + 2 * static_cast<UINT>(i);
      SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
      return;
    }
  }
  CViewBase::OnLButtonDown(flags, point);
}

void CViewStrategy::PostBuiltPack(int index) {
  CStrategyPane* pane = GetPane(index);
  CRuleBase* rule = pane == nullptr ? nullptr : pane->GetRule();
  if (rule == nullptr) return;
  if (pane->m_nType == kStrategyWizardType) {
    CKvtViewInterface* face = GetKvtViewFace();
    const TradeViewLocation order = face == nullptr ? TradeViewLocation() : face->GetViewLocation(kLocationOrderView);
    // The wizard is told the strategy order view's tab; a layout without one still runs it (its strategy then
    // goes where every card's goes), tab 0 standing in. A wizard the user cancelled hands nothing on.
    const int tab = order.IsNone() ? 0 : order.viewIndex;
    if (!rule->RunSetup(this, FrameWindow(), tab) || !rule->BuildPack(kSeriesNear)) {
      KVLogLine(kViewLog, KVLOG_INFO, "CViewStrategy: the wizard of %s ended without a strategy", pane->m_strName.c_str());
      return;
    }
  } else if (!rule->BuildPack(kSeriesNear)) {
    KVLogLine(kViewLog, KVLOG_INFO, "CViewStrategy: %s builds no whole strategy now", pane->m_strName.c_str());
  }
  auto packs = std::make_unique<CStrategyPackVector>();
  auto* pack = new CStrategyPack(rule->m_pack);
  pack->m_bSuggested = rule->m_pack.m_bSuggested;
  packs->Add(pack);
  HandOver(std::move(packs));
}

void CViewStrategy::PostChosenPacks(int index) {
  CStrategyPane* pane = GetPane(index);
  if (pane == nullptr || pane->GetRule() == nullptr) return;
  CStrategyPackVector* chosen = nullptr;
  CStrategyLookDlg dialog(pane, this);
  dialog.SetResultHolder(&chosen);
  const INT_PTR result = kvDoModal(&dialog);
  std::unique_ptr<CStrategyPackVector> packs(chosen);
  if (result == IDOK && packs) HandOver(std::move(packs));
}

void CViewStrategy::HandOver(std::unique_ptr<CStrategyPackVector> packs) {
  CKvtViewInterface* face = GetKvtViewFace();
  const TradeViewLocation order = face == nullptr ? TradeViewLocation() : face->GetViewLocation(kLocationOrderView);
  // The owner is the view's container: past the container's tab control when the view sits in one.
  CWnd* owner = GetParent();
  if (owner != nullptr && static_cast<UINT>(owner->GetDlgCtrlID()) == CKvtMainTab::kControlId) owner = owner->GetParent();
  if (order.IsNone() || owner == nullptr) {
    // No strategy order view to take them: the packs go with the vector.
    KVLogLine(kViewLog, KVLOG_INFO, "CViewStrategy: no strategy order view; the strategy is not handed on");
    return;
  }
  CStrategyPackVector* raw = packs.release();
  ::PostMessage(owner->GetSafeHwnd(), WM_STRATEGY_PACKS, static_cast<WPARAM>(order.viewIndex),
                reinterpret_cast<LPARAM>(raw), [raw] { delete raw; });
}

void RegisterStrategyViews() {
  REGISTER_RUNTIME_CLASS(CViewStrategy);
  RegisterStrategyRuleClasses();
}
