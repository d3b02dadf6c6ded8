#include "frame/SysparmTab3.h"

#include <cctype>
#include <memory>

#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/SysparamIds.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

inline constexpr const char* kTextExchangeCaption = "交易所(&E)";
inline constexpr const char* kTextAllExchanges = "所有授權的交易所";
inline constexpr const char* kTextUserExchanges = "自訂交易所與順序";
inline constexpr const char* kTextTseK = "技術分析顯示證交所K線資料";
inline constexpr const char* kTextSimQuote = "顯示試撮報價";
// The string table spends the numbers the columns' titles and the empty-choice message would take on other
// texts, so the page keeps its own.
inline constexpr const char* kTextColumnUse = "使用";
inline constexpr const char* kTextColumnName = "交易所";
inline constexpr const char* kTextNoExchange = "請至少選擇一個交易所。";
constexpr int kExchangeWidth = 430;
constexpr int kExchangeHeight = 330;
}  // namespace

CSysparmTab3::CSysparmTab3(CSysParam& param) : CSysparamPage(IDD_SYSPARAM_EXCHANGE, param) {}

void CSysparmTab3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(kTextExchangeCaption).Size(kExchangeWidth, kExchangeHeight);
  tpl.Button(IDC_SP3_ALL_EXCHANGES, kTextAllExchanges, CRect(12, 12, 300, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP3_USER_EXCHANGES, kTextUserExchanges, CRect(12, 38, 300, 58), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SP3_UP, LoadString(IDS_SP_MOVE_UP_TIP), CRect(240, 70, 320, 94));
  tpl.Button(IDC_SP3_DOWN, LoadString(IDS_SP_MOVE_DOWN_TIP), CRect(240, 100, 320, 124));
  tpl.CheckBox(IDC_SP3_TSE_K, kTextTseK, CRect(12, 270, 420, 290));
  tpl.CheckBox(IDC_SP3_SIM_QUOTE, kTextSimQuote, CRect(12, 296, 420, 316));
}

BOOL CSysparmTab3::OnInitDialog() {
  CSysparamPage::OnInitDialog();
  m_list.Create(LVS_REPORT | WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(24, 66, 232, 262), this, IDC_SP3_LIST);
  m_list.DeleteAllItems();
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, kTextColumnUse, LVCFMT_LEFT, kSysparamExchColumn0Width);
  m_list.InsertColumn(1, kTextColumnName, LVCFMT_LEFT, kSysparamExchColumn1Width);
  m_current = 0;
  const int mode = m_param.GetDefExchMode();
  if (mode == 0) LoadDefaultExchanges();
  if (mode == 1) LoadUserExchanges();
  CheckDlgButton(IDC_SP3_TSE_K, m_param.GetShowTSEKData() ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SP3_SIM_QUOTE, m_param.GetShowSimQuote() ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

std::vector<CSysparmTab3::CExchData> CSysparmTab3::TakeExchanges(const std::vector<UINT>* order) const {
  std::vector<CExchData> taken;
  HQExchange* table = nullptr;
  int tableCount = 0;
  if (!HQGetExch(&table, &tableCount, 1)) return taken;
  std::unique_ptr<HQExchange[]> ownedTable(table);
  BYTE* auth = nullptr;
  int authCount = 0;
  if (!KVSGetLoginInfoAuth(0, &auth, &authCount)) {
    auth = nullptr;
    authCount = 0;
  }
  std::unique_ptr<BYTE[]> ownedAuth(auth);
  if (order != nullptr) {
    for (UINT id : *order)
      for (int i = 0; i < tableCount; ++i)
        if (table[i].id == static_cast<WORD>(id)) taken.push_back({table[i].id, HQExchangeName(table[i])});
    return taken;
  }
  const auto* records = reinterpret_cast<const KVS_AUTHINFO*>(auth);
  for (int a = 0; records != nullptr && a < authCount; ++a) {
    const WORD number = KvsAuthExchange(records[a]);
    for (int i = 0; i < tableCount; ++i)
      if (table[i].id == number) taken.push_back({table[i].id, HQExchangeName(table[i])});
  }
  return taken;
}

void CSysparmTab3::FillRows(const std::vector<CExchData>& rows) {
  for (const CExchData& row : rows) {
    const int item = m_list.InsertItem(m_list.GetItemCount(), " ");
    m_list.SetItemText(item, 1, row.name);
    m_rows.push_back(row);
    bool checked = m_checkedIds.empty();
    for (UINT id : m_checkedIds) checked = checked || static_cast<WORD>(id) == row.id;
    m_list.SetCheck(item, checked ? TRUE : FALSE);
  }
}

void CSysparmTab3::LoadDefaultExchanges() {
  CheckRadio(IDC_SP3_ALL_EXCHANGES, IDC_SP3_USER_EXCHANGES, IDC_SP3_ALL_EXCHANGES);
  for (int id : {IDC_SP3_LIST, IDC_SP3_UP, IDC_SP3_DOWN}) EnableItem(id, FALSE);
  m_list.DeleteAllItems();
  m_checkedIds.clear();
  m_rows.clear();
  FillRows(TakeExchanges(nullptr));
}

void CSysparmTab3::LoadUserExchanges() {
  CheckRadio(IDC_SP3_ALL_EXCHANGES, IDC_SP3_USER_EXCHANGES, IDC_SP3_USER_EXCHANGES);
  for (int id : {IDC_SP3_LIST, IDC_SP3_UP, IDC_SP3_DOWN}) EnableItem(id, TRUE);
  m_list.DeleteAllItems();
  m_checkedIds.clear();
  m_rows.clear();
  m_param.GetUserDefExch(m_checkedIds);
  m_param.GetUserDefExchOrder(m_orderIds);
  const bool ordered = !m_checkedIds.empty() && !m_orderIds.empty();
  FillRows(TakeExchanges(ordered ? &m_orderIds : nullptr));
  UpdateMoveButtons();
}

void CSysparmTab3::UpdateMoveButtons() {
  int last = -1;
  for (int item = m_list.GetNextItem(-1, LVNI_SELECTED); item >= 0; item = m_list.GetNextItem(item, LVNI_SELECTED))
    last = item;
  if (last < 0) {
    EnableItem(IDC_SP3_UP, FALSE);
    EnableItem(IDC_SP3_DOWN, FALSE);
    return;
  }
  m_current = last;
  EnableItem(IDC_SP3_UP, m_current > 0 ? TRUE : FALSE);
  EnableItem(IDC_SP3_DOWN, m_current > 0 && m_current == m_list.GetItemCount() - 1 ? FALSE : TRUE);
}

void CSysparmTab3::Move(int step) {
  const int other = m_current + step;
  if (m_current < 0 || other < 0 || other >= m_list.GetItemCount()) return;
  std::swap(m_rows[static_cast<size_t>(m_current)], m_rows[static_cast<size_t>(other)]);
  const BOOL currentCheck = m_list.GetCheck(m_current);
  const BOOL otherCheck = m_list.GetCheck(other);
  m_list.SetItemText(m_current, 1, m_rows[static_cast<size_t>(m_current)].name);
  m_list.SetItemText(other, 1, m_rows[static_cast<size_t>(other)].name);
  m_list.SetCheck(m_current, otherCheck);
  m_list.SetCheck(other, currentCheck);
  m_list.SetFocus();
  m_list.SetItemState(m_current, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetItemState(other, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_current = other;
  m_list.EnsureVisible(m_current, FALSE);
  UpdateMoveButtons();
}

BOOL CSysparmTab3::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (static_cast<int>(LOWORD(wParam))) {
    case IDC_SP3_ALL_EXCHANGES:
      LoadDefaultExchanges();
      return TRUE;
    case IDC_SP3_USER_EXCHANGES:
      LoadUserExchanges();
      return TRUE;
    case IDC_SP3_UP:
      Move(-1);
      return TRUE;
    case IDC_SP3_DOWN:
      Move(1);
      return TRUE;
    default:
      return CSysparamPage::OnCommand(wParam, lParam);
  }
}

BOOL CSysparmTab3::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_SP3_LIST) && header->code == NM_CLICK) {
    if (m_list.GetSelectedCount() > 0) UpdateMoveButtons();
    return TRUE;
  }
  return CSysparamPage::OnNotify(wParam, lParam, result);
}

void CSysparmTab3::ApplyExchanges(const std::vector<UINT>& collected) {
  const int mode = !IsChecked(IDC_SP3_ALL_EXCHANGES) && IsChecked(IDC_SP3_USER_EXCHANGES) ? 1 : 0;
  const bool changed = mode != m_param.GetDefExchMode() || collected != m_checkedIds;
  m_checkedIds = collected;
  std::vector<UINT> order;
  for (const CExchData& row : m_rows) order.push_back(row.id);
  m_param.SetDefExchMode(mode);
  m_param.SetUserDefExch(collected);
  m_param.SetUserDefExchOrder(order);
  if (CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr) {
    lists->SetUseUserDefExch(mode == 1 ? TRUE : FALSE);
    lists->UpdateDefaultExch(collected);
  }
  if (changed) Broadcast(kSettingsExchangesChanged);
}

BOOL CSysparmTab3::OnApply() {
  std::vector<UINT> collected;
  for (int item = 0; item < m_list.GetItemCount(); ++item)
    if (m_list.GetCheck(item)) collected.push_back(m_rows[static_cast<size_t>(item)].id);
  if (collected.empty()) {
    kvShowMessageStr(GetSafeHwnd(), kTextNoExchange, MB_ICONWARNING);
    return FALSE;
  }
  ApplyExchanges(collected);
  const BYTE tseK = IsChecked(IDC_SP3_TSE_K) ? 1 : 0;
  if (tseK != (m_param.GetShowTSEKData() ? 1 : 0)) {
    m_param.SetShowTSEKData(tseK);
    Broadcast(kSettingsTseKDataChanged);
  }
  const BYTE simQuote = IsChecked(IDC_SP3_SIM_QUOTE) ? 1 : 0;
  if (simQuote != (m_param.GetShowSimQuote() ? 1 : 0)) {
    m_param.SetShowSimQuote(simQuote);
    Broadcast(kSettingsSimQuoteChanged);
  }
  return TRUE;
}
