// The account box of the multi-order lists that show one account's orders at a time (the emerging list, the
// broker's grids): the bucket tab keeps every account's orders, the box picks whose the list shows.

#include <cstring>
#include <memory>

#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/LayoutUIUtil.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/ui/Messages.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/VierEvoruM.h"

namespace {

constexpr const char* kAccountBoxLog = "Trade";
// The box on the buttons' row: wide enough for an account's name and id; its list fits its texts.
constexpr int kAccountBoxWidth = 180;
constexpr int kAccountBoxListHeight = 200;

}  // namespace

BOOL CVierEvoruM::CreateAccountBox() {
  if (!HasAccountBox()) return TRUE;
  if (CreateDlgControl(m_accountBox, this, kMultiOrderAccountBoxId, std::string(),
                       CRect(0, 0, kAccountBoxWidth, kAccountBoxListHeight), WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST))
    return TRUE;
  KVLogLine(kAccountBoxLog, KVLOG_FAILURE, "%s the account box cannot be made", GetRuntimeClass()->m_lpszClassName);
  return FALSE;
}

int CVierEvoruM::PlaceRowControls(int left, int top, int height) {
  if (m_accountBox.GetSafeHwnd() == nullptr) return left;
  m_accountBox.MoveWindow(left, top, kAccountBoxWidth, height);
  return left + kAccountBoxWidth;
}

void CVierEvoruM::FillAccountBox(const std::string& tsid, int enable) {
  if (m_accountBox.GetSafeHwnd() == nullptr) return;
  m_accountBox.ResetContent();
  m_accounts.clear();
  if (enable == 0) {
    m_accountBox.SetCurSel(-1);
    return;
  }
  CDealMgr* deal = DealMgr();
  const TradeServiceData* service = deal != nullptr ? deal->GetTradeService(tsid) : nullptr;
  if (service != nullptr)
    for (const AccInfo& account : service->accounts)
      if (IsAccountOfView(account)) m_accounts.push_back(std::make_unique<AccInfo>(account));
  // The all-accounts item leads the list when there is more than one account to choose from.
  if (m_accounts.size() >= 2) m_accountBox.SetItemData(m_accountBox.AddString(LoadString(kTextAllAccounts)), 0);
  for (const auto& account : m_accounts)
    m_accountBox.SetItemData(m_accountBox.AddString(GetAccountDisplayText(*account)),
                             reinterpret_cast<DWORD_PTR>(account.get()));
  if (m_accountBox.GetCurSel() < 0 && m_accountBox.GetCount() > 0) m_accountBox.SetCurSel(0);
  LayoutUIUtil::CalcFitComboBoxWidth(&m_accountBox);
}

const AccInfo* CVierEvoruM::SelectedAccount() const {
  if (m_accountBox.GetSafeHwnd() == nullptr) return nullptr;
  const int selected = m_accountBox.GetCurSel();
  if (selected < 0) return nullptr;
  return reinterpret_cast<const AccInfo*>(m_accountBox.GetItemData(selected));
}

void CVierEvoruM::Reload() {
  CBucketOrderMgr* store = Buckets();
  const CBucketTabItem* tab = store != nullptr ? store->FindTab(GetBucketKey()) : nullptr;
  if (tab == nullptr) return;
  std::vector<COrder*> orders;
  tab->GetOrders(&orders);
  RemoveAllRows();
  AddOrders(orders);
}

BOOL CVierEvoruM::AddOrdersOfShownAccount(const std::vector<COrder*>& orders) {
  RemoveAllRows();
  const AccInfo* shown = SelectedAccount();
  const std::string shownId =
      shown != nullptr ? std::string(shown->tradeId, strnlen(shown->tradeId, sizeof shown->tradeId)) : std::string();
  BOOL added = TRUE;
  for (const COrder* order : orders) {
    if (order == nullptr) continue;
    if (shown != nullptr && order->account != shownId) continue;
    COrder copy = *order;
    copy.checked = TRUE;
    if (!AddOrderRow(&copy)) {
      added = FALSE;
      break;
    }
  }
  Repopulate();
  return added;
}
