#include "trade/strategy/ViewStrategyDeal.h"

#include <ctime>
#include <map>
#include <utility>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/trade/OptSymbolList.h"
#include "ext/trade/StrategySymbolDlg.h"
#include "ext/trade/StrikeMonth.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "ext/trade/TradeFormatUtil.h"
#include "ext/ui/KvtReportCol.h"
#include "ext/ui/KvtViewInterface.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WindowPlacement.h"
#include "frame/TradeWorkspaceIds.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewConstants.h"
#include "trade/strategy/PositionsQuery.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/strategy/StrategyMgr.h"
#include "trade/strategy/StrategyOrdersFile.h"
#include "trade/strategy/StrategyPane.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/OrderFile.h"
#include "trade/views/ReportCellList.h"
#include "trade/strategy/ViewStrategyDealShared.h"

// What the deal view takes its legs from besides the packs: the account's open positions, the reference
// buttons' boards, orders files and the trade layout.

namespace {

using strategy_deal::InfoText;
using strategy_deal::kButtonHeight;
using strategy_deal::kDealLog;
using strategy_deal::kRefButtonWidth;

// The layout's reference buttons: "StrategyButtons" holds one "StrategyButton" per button with its "RefView".
constexpr const char* kRefButtonsSection = "StrategyButtons";
constexpr const char* kRefButtonElement = "StrategyButton";
constexpr const char* kRefViewValue = "RefView";
constexpr UINT kRefMenuBase = 0x7500;

}  // namespace

// ---- positions ----

BOOL CViewStrategyDeal::QueryPositions() { return CheckRequest(); }

void CViewStrategyDeal::EnableQueryControls(BOOL enable) {
  if (CButton* query = GetButton(kDealPositionsId)) query->EnableWindow(enable);
  if (enable == FALSE && !m_wait) m_wait = std::make_unique<CWaitCursor>();
  if (enable != FALSE) m_wait.reset();
}

BOOL CViewStrategyDeal::MakeRequests() { return StartOpenInterestQuery(&OpenInterestQueryRecord, "CViewStrategyDeal"); }

int CViewStrategyDeal::ParseResult(ITSResult* result) {
  std::vector<StrategyPosition> positions;
  if (GetSelectedAccount() == nullptr || !ReadOpenInterest(result, &positions)) return 0;
  KVLogLine(kDealLog, KVLOG_INFO, "CViewStrategyDeal: the broker lists %d open positions", static_cast<int>(positions.size()));
  m_loading = true;
  ClearRecords();
  const std::vector<StrategyPosition> merged = MergePositions(positions);
  for (const StrategyPosition& position : merged) {
    const std::pair<const std::string*, int> legs[] = {{&position.symbol, position.side}, {&position.symbol2, position.side2}};
    for (const auto& [symbol, side] : legs) {
      SymbolInfo info{};
      if (symbol->empty()) continue;
      if (!IsSupportedStrategySymbol(*symbol, &info)) {
        KVLogLine(kDealLog, KVLOG_INFO, "CViewStrategyDeal: the position in %s is no strategy contract; left out",
                  symbol->c_str());
        continue;
      }
      AddLeg(*symbol, InfoText(info.name, sizeof info.name), side == kPositionBuy ? kOrderSideBuy : kOrderSideSell,
             info.value == kFutOptTypeOption ? TRUE : FALSE, position.quantity, std::string());
    }
  }
  Repopulate();
  m_loading = false;
  return static_cast<int>(merged.size());
}

// ---- reference buttons ----

void CViewStrategyDeal::MakeRefButtons() {
  CKvtViewInterface* face = GetKvtViewFace();
  if (!m_refButtons.empty() || face == nullptr) return;
  for (size_t i = 0; i < m_refViews.size() && i < static_cast<size_t>(kDealMaxRefButtons); ++i) {
    auto button = std::make_unique<CButton>();
    const std::string text = StrFormat("%s \xE2\x96\xBC", face->GetTabCaption(m_refViews[i]).c_str());
    if (!CreateDlgControl(*button, this, static_cast<int>(kDealFirstRefButtonId + i), text,
                          CRect(0, 0, kRefButtonWidth, kButtonHeight), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON)) {
      KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: reference button %d cannot be made", static_cast<int>(i));
      break;
    }
    m_refButtons.push_back(std::move(button));
  }
}

CButton* CViewStrategyDeal::GetRefButton(int index) const {
  return index >= 0 && index < static_cast<int>(m_refButtons.size()) ? m_refButtons[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

BOOL CViewStrategyDeal::TakeRefStrategy(int button, int entry) {
  CKvtViewInterface* face = GetKvtViewFace();
  if (face == nullptr || button < 0 || button >= static_cast<int>(m_refViews.size())) return FALSE;
  auto* board = dynamic_cast<CViewStrategy*>(face->GetView(m_refViews[static_cast<size_t>(button)]));
  CStrategyPane* pane = board != nullptr ? board->GetPane(entry) : nullptr;
  if (pane == nullptr) return FALSE;
  std::unique_ptr<CStrategyPackVector> packs;
  if (pane->m_nType == kStrategyWizardType) {
    if (board->RunWizardOf(pane, this)) packs = board->MakePacks(pane, 0, this);
  } else {
    packs = board->MakePacks(pane, 1, this);
  }
  if (!packs) return FALSE;
  return AddStrategyPacks(packs.get(), FALSE, TRUE);
}

void CViewStrategyDeal::ShowRefMenu(int button) {
  CKvtViewInterface* face = GetKvtViewFace();
  CButton* anchor = GetRefButton(button);
  auto* board = face != nullptr && anchor != nullptr
                    ? dynamic_cast<CViewStrategy*>(face->GetView(m_refViews[static_cast<size_t>(button)]))
                    : nullptr;
  // Only a strategy board offers strategies.
  if (board == nullptr) return;
  CMenu menu;
  menu.CreatePopupMenu();
  for (int i = 0; i < board->GetPaneCount(); ++i)
    menu.AppendMenu(MF_STRING, kRefMenuBase + static_cast<UINT>(i), board->GetPane(i)->m_strName);
  CRect place;
  anchor->GetWindowRect(&place);
  const UINT picked = menu.TrackPopupMenu(TPM_RETURNCMD, place.left, place.bottom, this);
  if (picked >= kRefMenuBase && picked < kRefMenuBase + static_cast<UINT>(board->GetPaneCount()))
    TakeRefStrategy(button, static_cast<int>(picked - kRefMenuBase));
}

// ---- orders files ----

BOOL CViewStrategyDeal::SaveLegs(const std::string& path) {
  std::vector<const COrder*> legs;
  for (int row = 0; row < GetLegCount(); ++row)
    if (const CStrategyLegRec* leg = GetLeg(row)) legs.push_back(leg->GetOrder());
  if (WriteStrategyOrdersFile(path, legs)) return TRUE;
  KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the orders file %s is not written", path.c_str());
  return FALSE;
}

int CViewStrategyDeal::LoadLegs(const std::string& path) {
  std::vector<COrder> read;
  if (!ReadStrategyOrdersFile(path, &read)) {
    KVLogLine(kDealLog, KVLOG_FAILURE, "CViewStrategyDeal: the orders file %s does not read", path.c_str());
    return -1;
  }
  return AddStoredLegs(read);
}

int CViewStrategyDeal::AddStoredLegs(const std::vector<COrder>& read) {
  m_loading = true;
  int added = 0;
  for (const COrder& stored : read) {
    if (!IsStoredStrategyLeg(stored) || !IsSupportedStrategySymbol(stored.symbolId, nullptr)) continue;
    if (!AddLeg(stored.symbolId, stored.symbolName, stored.side, stored.dealType == kDealTypeOption ? TRUE : FALSE,
                stored.quantity, stored.strategyGroup))
      continue;
    // The leg keeps what was stored of it; only its id is new.
    COrder* leg = GetLeg(GetLegCount() - 1)->GetOrder();
    const std::string key = leg->orderKey;
    const double current = leg->currentPrice;
    *leg = stored;
    leg->orderKey = key;
    leg->currentPrice = current;
    leg->ResetNewOrderResData();
    leg->flag |= kOrderFlagStrategyLeg;
    GetLeg(GetLegCount() - 1)->Refresh();
    ++added;
  }
  Repopulate();
  m_loading = false;
  return added;
}

// ---- settings ----

void CViewStrategyDeal::DoPropExchange(CKvtPropExchangeXMLNode* node) {
  CViewStrategyTitleReport::DoPropExchange(node);
  if (node == nullptr || !node->OnBeforeExchange()) return;
  if (!node->IsLoading()) {
    // Stored afresh each time: what the sections held before goes.
    for (const char* name : {kUserUISection, kOrdersSection})
      if (auto old = node->GetSection(name); old != nullptr && old->OnBeforeExchange()) old->RemoveSelf();
    m_keepOrder = m_keepBox.GetSafeHwnd() != nullptr && m_keepBox.GetCheck() != 0 ? 1 : 0;
  }
  if (auto section = node->GetSection(kUserUISection); section != nullptr && section->OnBeforeExchange()) {
    section->ExchangeInt(kKeepOrderValue, m_keepOrder, 0);
    if (node->IsLoading() && m_keepBox.GetSafeHwnd() != nullptr) m_keepBox.SetCheck(m_keepOrder != 0 ? 1 : 0);
  }
  // The reference buttons come from the layout and are never written back.
  if (node->IsLoading() && m_refViews.empty()) {
    if (auto buttons = node->GetSection(kRefButtonsSection); buttons != nullptr && buttons->OnBeforeExchange()) {
      for (const auto& button : buttons->GetSections(kRefButtonElement)) {
        int view = -1;
        if (button->OnBeforeExchange()) button->ExchangeInt(kRefViewValue, view, -1);
        if (view >= 0) m_refViews.push_back(view);
      }
    }
  }
  // The legs live with the trade layout, so the list is the same when the group shows again.
  auto orders = node->GetSection(kOrdersSection);
  if (orders == nullptr || !orders->OnBeforeExchange()) return;
  if (!orders->IsLoading()) {
    for (int row = 0; row < GetLegCount(); ++row) {
      CXTPPropExchangeXMLNode order(FALSE, kOrderElement);
      if (order.LoadFromString(GetLeg(row)->GetOrder()->GetXML())) orders->PutSection(order);
    }
    return;
  }
  std::vector<COrder> stored;
  for (const auto& section : orders->GetSections(kOrderElement)) {
    COrder order;
    if (section->OnBeforeExchange() && order.ReadXML(section->GetXML())) stored.push_back(std::move(order));
  }
  AddStoredLegs(stored);
}

