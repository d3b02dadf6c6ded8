#include "modes/ModePP_Quote_3.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Quote.h"
#include "modes/ModeUserFeatures.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

enum QuoteAlertTextId : UINT {
  kTextAlertPage = 0,
  kTextAlertGroup,
  kTextAlertChosen,
  kTextAlertAdd,
  kTextAlertRemove,
  kTextAlertConditions,
  kTextAlertMarketTW,
  kTextAlertMarketHK,
  kTextAlertMarketSH,
  kTextAlertShowMessage,
  kTextAlertAmount,
  kTextAlertShares,
};

std::string AlertText(QuoteAlertTextId text) { return LoadString(IDS_MODE_QUOTE_ALERT_TEXT_FIRST + text); }

constexpr ModeChooserIds kAlertChooser{IDC_QUOTE_ALERT_AVAILABLE, IDC_QUOTE_ALERT_CHOSEN, IDC_QUOTE_ALERT_ADD,
                                       IDC_QUOTE_ALERT_REMOVE,    IDC_QUOTE_ALERT_UP,     IDC_QUOTE_ALERT_DOWN};

// The condition of each market: its check box, its threshold box (with its range and step) and the labels shown
// with the box.
struct MarketCondition {
  int market;
  int checkId;
  int spinId;
  int value;
  int minimum;
  int step;
  int labels[2];
};
constexpr int kConditionMax = 999999;
constexpr MarketCondition kConditions[3] = {
    {1, IDC_QUOTE_ALERT_MARKET_TW, IDC_QUOTE_ALERT_VALUE_TW, 100, 100, 50, {0, 0}},
    {7, IDC_QUOTE_ALERT_MARKET_HK, IDC_QUOTE_ALERT_VALUE_HK, 15, 15, 5, {IDC_QUOTE_ALERT_LABEL_HK, IDC_QUOTE_ALERT_UNIT_HK}},
    {8, IDC_QUOTE_ALERT_MARKET_SH, IDC_QUOTE_ALERT_VALUE_SH, 1000, 1000, 500, {IDC_QUOTE_ALERT_LABEL_SH, IDC_QUOTE_ALERT_UNIT_SH}},
};
// The condition number of a market's own condition (its built-in alert pair's first).
constexpr int kConditionOwn = 0;

CKVSymbolListMgr* AlertListMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

}  // namespace

CModePP_Quote_3::CModePP_Quote_3() : CModePropertyPage(IDD_MODE_QUOTE_3), m_pair(this, kAlertChooser, FALSE) {}

CModePP_Quote_3::~CModePP_Quote_3() = default;

CQuoteModeData* CModePP_Quote_3::Data() const { return CModePS_Quote::GetQuoteDataOf(this); }

int CModePP_Quote_3::MarketOfGroupName(const std::string& name) {
  for (const auto& [text, market] : {std::pair{IDS_QUOTE_ALERT_GROUP_TW, 1}, std::pair{IDS_QUOTE_ALERT_GROUP_HK, 7},
                                     std::pair{IDS_QUOTE_ALERT_GROUP_SH, 8}})
    if (Contains(name, LoadString(text))) return market;
  return -1;
}

std::string CModePP_Quote_3::MarketSuffix(int market) {
  switch (market) {
    case 1:
      return LoadString(IDS_QUOTE_ALERT_SUFFIX_TW);
    case 7:
      return LoadString(IDS_QUOTE_ALERT_SUFFIX_HK);
    case 8:
    case 9:
      return LoadString(IDS_QUOTE_ALERT_SUFFIX_SH);
    default:
      return std::string();
  }
}

void CModePP_Quote_3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(AlertText(kTextAlertPage)).Size(470, 372);
  tpl.Static(0, AlertText(kTextAlertGroup), CRect(8, 8, 188, 26));
  tpl.ComboBox(IDC_QUOTE_ALERT_GROUP, CRect(8, 28, 188, 52), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_QUOTE_ALERT_SUB, CRect(8, 56, 188, 80), CBS_DROPDOWNLIST);
  tpl.Static(0, AlertText(kTextAlertChosen), CRect(262, 8, 430, 26));
  tpl.Button(IDC_QUOTE_ALERT_ADD, AlertText(kTextAlertAdd), CRect(194, 110, 256, 134));
  tpl.Button(IDC_QUOTE_ALERT_REMOVE, AlertText(kTextAlertRemove), CRect(194, 142, 256, 166));
  tpl.Static(0, AlertText(kTextAlertConditions), CRect(8, 234, 200, 252));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_TW, AlertText(kTextAlertMarketTW), CRect(8, 256, 150, 276));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_HK, AlertText(kTextAlertMarketHK), CRect(8, 282, 150, 302));
  tpl.Static(IDC_QUOTE_ALERT_LABEL_HK, AlertText(kTextAlertAmount), CRect(250, 284, 330, 302));
  tpl.Static(IDC_QUOTE_ALERT_UNIT_HK, AlertText(kTextAlertShares), CRect(334, 284, 400, 302));
  tpl.CheckBox(IDC_QUOTE_ALERT_MARKET_SH, AlertText(kTextAlertMarketSH), CRect(8, 308, 150, 328));
  tpl.Static(IDC_QUOTE_ALERT_LABEL_SH, AlertText(kTextAlertAmount), CRect(250, 310, 330, 328));
  tpl.Static(IDC_QUOTE_ALERT_UNIT_SH, AlertText(kTextAlertShares), CRect(334, 310, 400, 328));
  tpl.CheckBox(IDC_QUOTE_ALERT_SHOW_MESSAGE, AlertText(kTextAlertShowMessage), CRect(8, 340, 300, 360));
}

BOOL CModePP_Quote_3::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // Hong Kong and Shanghai conditions need a trade service whose accounts trade Hong Kong securities.
  if (CDealMgr* deals = DealMgr())
    m_bTradeHongKong = (deals->GetAccountSupportTrade(deals->GetActServiceTSID()) & kAccountTradesHongKong) != 0;
  m_available.CreateListBox(this, IDC_QUOTE_ALERT_AVAILABLE, CRect(8, 84, 188, 226), LBS_OWNERDRAWVARIABLE);
  m_chosen.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(262, 28, 434, 226), this, IDC_QUOTE_ALERT_CHOSEN);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 100, 464, 124), this, IDC_QUOTE_ALERT_UP);
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(440, 130, 464, 154), this, IDC_QUOTE_ALERT_DOWN);
  m_btnUp.SetIcon(&m_buttonImages, kModeImageUp);
  m_btnDown.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_btnUp, &m_btnDown}) button->SetBtnStyle(kModeIconStyleList, 1);
  m_btnUp.SetToolTipText(LoadString(IDS_TICK_MOVE_UP_TIP));
  m_btnDown.SetToolTipText(LoadString(IDS_TICK_MOVE_DOWN_TIP));
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const int top = 254 + static_cast<int>(i) * 26;
    m_spins[i].Create(WS_CHILD | WS_VISIBLE, CRect(156, top, 246, top + 22), this,
                      static_cast<UINT>(kConditions[i].spinId));
    m_spins[i].SetRange(kConditions[i].minimum, kConditionMax);
    m_spins[i].SetDelta(kConditions[i].step);
    m_values[i] = kConditions[i].value;
  }
  LoadData();
  return TRUE;
}

void CModePP_Quote_3::OnDestroy() {
  m_available.ResetContent();
  m_chosen.ResetContent();
  m_groups.clear();
  CModePropertyPage::OnDestroy();
}

CModePP_Quote_3::AlertGroup* CModePP_Quote_3::SelectedGroup() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP);
  const int index = combo != nullptr ? combo->GetCurSel() : -1;
  return index >= 0 && index < static_cast<int>(m_groups.size()) ? &m_groups[static_cast<size_t>(index)] : nullptr;
}

void CModePP_Quote_3::LoadGroups() {
  m_groups.clear();
  CKVSymbolListMgr* lists = AlertListMgr();
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP);
  if (combo != nullptr) combo->ResetContent();
  if (lists == nullptr || combo == nullptr) return;
  // 1. Group type 21, then 102 for the second family.
  std::vector<int> types = {kGroupAlert};
  if (ModeUserHasFeature(kQuoteFeatureSecondAlerts)) types.push_back(kGroupAlert2);
  for (int type : types)
    for (int i = 0; i < lists->GetGroupCount(type); ++i) {
      AlertGroup group;
      group.groupType = type;
      if (!lists->GetGroupInfo(type, i, group.name)) continue;
      // 2. Its display name in the combo; the market read from it.
      const std::string title = lists->GetGroupTitle(type, group.name);
      group.market = MarketOfGroupName(title);
      // 4. The sub-groups' alert ids and the market's alerts.
      for (const std::string& sub : lists->GetSubGroups(type, group.name)) {
        int handle = 0;
        std::string joined;
        if (lists->GetGroupHandle(type, group.name + "," + sub, handle, 0)) lists->GetGroupListIDs(handle, joined);
        group.subs.push_back(sub);
        group.subIds.push_back(SplitSkipEmpty(joined, ','));
      }
      std::vector<AlertBaseAttr> records;
      lists->GetBaseAttrs(group.market, kBaseAttrAlerts, records, 1);
      for (const AlertBaseAttr& attr : records) {
        auto record = std::make_unique<QuoteAlertRecord>();
        record->mark = attr.mark;
        record->market = attr.market;
        record->id = attr.id;
        record->name = attr.name;
        group.records.push_back(std::move(record));
      }
      combo->AddString(title);
      m_groups.push_back(std::move(group));
    }
  combo->SetCurSel(combo->GetCount() > 0 ? 0 : -1);
}

void CModePP_Quote_3::FillSubGroups() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_SUB);
  if (combo == nullptr) return;
  combo->ResetContent();
  CKVSymbolListMgr* lists = AlertListMgr();
  AlertGroup* group = SelectedGroup();
  if (group == nullptr || lists == nullptr) return;
  for (const std::string& sub : group->subs) combo->AddString(lists->GetSubGroupTitle(group->groupType, group->name, sub));
  combo->SetCurSel(combo->GetCount() > 0 ? 0 : -1);
}

void CModePP_Quote_3::FillAvailable() {
  m_available.ResetContent();
  AlertGroup* group = SelectedGroup();
  auto* subs = GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_SUB);
  const int sub = subs != nullptr ? subs->GetCurSel() : -1;
  if (group == nullptr || sub < 0 || sub >= static_cast<int>(group->subIds.size())) return;
  const std::vector<std::string>& ids = group->subIds[static_cast<size_t>(sub)];
  const auto chosen = [this](const std::string& id) {
    for (int i = 0; i < m_chosen.GetCount(); ++i)
      if (const auto* record = reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i));
          record != nullptr && record->id == id)
        return true;
    return false;
  };
  // 5, 6, 8. In the group's order, by mark: 0 (red) first, then 1, then 2; alerts of other marks are not listed.
  for (std::int16_t mark : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}})
    for (const auto& record : group->records) {
      if (record->mark != mark || std::find(ids.begin(), ids.end(), record->id) == ids.end() || chosen(record->id))
        continue;
      const int index = m_available.AddString(record->name);
      m_available.SetItemData(index, reinterpret_cast<UINT_PTR>(record.get()));
    }
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
}

void CModePP_Quote_3::FillChosen() {
  CQuoteModeData* data = Data();
  m_chosen.ResetContent();
  if (data == nullptr) return;
  // 7. Each chosen id once, from the first group of a market that has it: an id the groups no longer have is
  // dropped.
  for (const std::string& id : data->GetSelectAlertIDs()) {
    const QuoteAlertRecord* found = nullptr;
    for (const AlertGroup& group : m_groups) {
      if (group.market < 0) continue;
      for (const auto& record : group.records)
        if (record->id == id) {
          found = record.get();
          break;
        }
      if (found != nullptr) break;
    }
    if (found == nullptr) continue;
    const int index = m_chosen.AddString(found->name + MarketSuffix(found->market));
    m_chosen.SetItemData(index, reinterpret_cast<UINT_PTR>(found));
  }
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  for (const std::string& id : data->GetCheckedAlertIDs())
    for (int i = 0; i < m_chosen.GetCount(); ++i)
      if (reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i))->id == id) {
        m_chosen.SetCheck(i, 1);
        break;
      }
}

void CModePP_Quote_3::ShowSpin(int market) {
  for (size_t i = 0; i < m_spins.size(); ++i) {
    if (kConditions[i].market != market) continue;
    CWnd* check = GetDlgItem(kConditions[i].checkId);
    const int show = check != nullptr && check->IsWindowEnabled() ? SW_SHOW : SW_HIDE;
    m_spins[i].ShowWindow(show);
    for (int label : kConditions[i].labels)
      if (CWnd* control = label != 0 ? GetDlgItem(label) : nullptr) control->ShowWindow(show);
  }
}

void CModePP_Quote_3::LoadConditions() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  // 9. The markets the user is authorised for: Hong Kong and Shanghai only with the trade service's bit.
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  if (HQGetExch(&exchanges, &exchangeCount, 1)) {
    std::unique_ptr<HQExchange[]> ownedExchanges(exchanges);
    BYTE* auth = nullptr;
    int authCount = 0;
    const bool authorised = KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &auth, &authCount) != FALSE;
    std::unique_ptr<BYTE[]> ownedAuth(auth);
    const auto* records = reinterpret_cast<const KVS_AUTHINFO*>(auth);
    for (const MarketCondition& condition : kConditions) {
      bool allowed = false;
      for (int a = 0; authorised && records != nullptr && a < authCount; ++a)
        for (int e = 0; e < exchangeCount; ++e)
          if (exchanges[e].id == KvsAuthExchange(records[a]) && exchanges[e].id == condition.market)
            allowed = condition.market == 1 || m_bTradeHongKong;
      Enable(condition.checkId, allowed);
      if (CWnd* check = GetDlgItem(condition.checkId)) check->ShowWindow(allowed ? SW_SHOW : SW_HIDE);
    }
  }
  // 10. The copy's condition of each market, or none: unchecked at the market's default threshold.
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const MarketCondition& condition = kConditions[i];
    const std::vector<AlertConditionItem>& items = data->GetAlertCondition();
    const auto item = std::find_if(items.begin(), items.end(), [&condition](const AlertConditionItem& it) {
      return it.Kind == condition.market && it.Choice == kConditionOwn;
    });
    SetCheck(condition.checkId, item != items.end() && item->Enabled != 0);
    m_values[i] = item != items.end() && !item->Values.empty() ? item->Values.front() : condition.value;
    m_spins[i].SetPos(m_values[i]);
    // 11.
    ShowSpin(condition.market);
  }
}

void CModePP_Quote_3::LoadData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  LoadGroups();
  FillSubGroups();
  FillChosen();
  FillAvailable();
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  m_pair.UpdateAddRemove();
  LoadConditions();
  // 12.
  SetCheck(IDC_QUOTE_ALERT_SHOW_MESSAGE, data->GetShowMessageField() != 0);
}

void CModePP_Quote_3::DoDataExchange(CDataExchange* dx) {
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const MarketCondition& condition = kConditions[i];
    DDX_DeltaSpinBox(dx, condition.spinId, m_spins[i], condition.minimum, kConditionMax, 0, m_values[i]);
    // An unchecked market's threshold is not checked.
    if (IsChecked(condition.checkId))
      DDV_MinMaxDeltaSpinBox(dx, condition.spinId, m_spins[i], condition.minimum, kConditionMax, 0, m_values[i]);
  }
}

BOOL CModePP_Quote_3::SaveData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return TRUE;
  if (!UpdateData(TRUE)) return FALSE;
  // 1, 2.
  std::vector<std::string> select, checked;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto* record = reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i));
    if (record == nullptr) continue;
    select.push_back(record->id);
    if (m_chosen.GetCheck(i) == 1) checked.push_back(record->id);
  }
  data->SetSelectAlertIDs(select);
  data->SetCheckedAlertIDs(checked);
  // 3. One item a market; an unchecked market keeps the thresholds it had.
  std::vector<AlertConditionItem> items;
  const std::vector<AlertConditionItem>& before = data->GetAlertCondition();
  for (size_t i = 0; i < m_spins.size(); ++i) {
    const MarketCondition& condition = kConditions[i];
    AlertConditionItem item;
    item.Kind = condition.market;
    item.Choice = kConditionOwn;
    item.Enabled = IsChecked(condition.checkId) ? 1 : 0;
    if (item.Enabled != 0) {
      item.Values = {m_values[i]};
    } else {
      const auto old = std::find_if(before.begin(), before.end(), [&condition](const AlertConditionItem& it) {
        return it.Kind == condition.market && it.Choice == kConditionOwn;
      });
      if (old != before.end()) item.Values = old->Values;
    }
    items.push_back(item);
  }
  data->SetAlertConditions(items);
  return TRUE;
}

void CModePP_Quote_3::OnAdd() {
  const int from = m_pair.NeedSelection(&m_available);
  if (from < 0) return;
  const auto* record = reinterpret_cast<const QuoteAlertRecord*>(m_available.GetItemData(from));
  if (record == nullptr) return;
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (reinterpret_cast<const QuoteAlertRecord*>(m_chosen.GetItemData(i))->id == record->id) {
      m_pair.RefuseAdd();
      return;
    }
  AlertGroup* group = SelectedGroup();
  const std::string suffix = group != nullptr ? MarketSuffix(group->market) : std::string();
  m_pair.MoveToChosen(from, record->name + suffix);
  if (const int next = m_available.GetCurSel(); next >= 0) {
    if (m_pair.FindChosenPrefix(m_available.GetText(next) + suffix) >= 0)
      m_pair.RefuseAdd();
    else
      m_pair.Enable(IDC_QUOTE_ALERT_ADD, TRUE);
  }
  m_pair.UpdateAddRemove();
}

void CModePP_Quote_3::OnRemove() {
  const int from = m_pair.NeedSelection(&m_chosen);
  if (from < 0) return;
  m_chosen.DeleteString(from);
  const int left = m_chosen.GetCount();
  m_chosen.SetCurSel(left == 0 ? -1 : std::min(from, left - 1));
  FillAvailable();
  m_pair.UpdateMoveButtons(m_chosen.GetCurSel());
  m_pair.UpdateAddRemove();
}

BOOL CModePP_Quote_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (m_pair.OnCommand(id, code, [this] { OnAdd(); }, [this] { OnRemove(); }, {})) return TRUE;
  if (code == CBN_SELCHANGE && (id == IDC_QUOTE_ALERT_GROUP || id == IDC_QUOTE_ALERT_SUB)) {
    if (id == IDC_QUOTE_ALERT_GROUP) FillSubGroups();
    FillAvailable();
    m_pair.UpdateAddRemove();
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  for (const MarketCondition& condition : kConditions)
    if (id == condition.checkId) {
      ShowSpin(condition.market);
      return TRUE;
    }
  if (id == IDC_QUOTE_ALERT_SHOW_MESSAGE) {
    if (CQuoteModeData* data = Data()) data->SetShowMessageField(IsChecked(id));
    return TRUE;
  }
  return CModePropertyPage::OnCommand(wParam, lParam);
}
