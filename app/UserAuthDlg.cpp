#include "app/UserAuthDlg.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/UserInfoIds.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQNewsSources.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/Time.h"
#include "platform/ui/CommCtrl.h"

namespace {

// The page's client area, in pixels: the two lists' menu at the left, the title and the list beside it, the
// login's information text under them.
constexpr int kAuthWidth = 600;
constexpr int kAuthHeight = 340;
const CRect kAuthMenuRect(8, 8, 120, 332);
const CRect kAuthTitleRect(128, 8, 592, 28);
const CRect kAuthListRect(128, 32, 592, 292);
const CRect kAuthInfoRect(128, 298, 592, 332);
constexpr int kAuthDateLength = 8;
constexpr int kAuthDateTimeLength = 12;



}  // namespace

CUserAuthDlg::CUserAuthDlg(CWnd* parent) : CUserForm(IDD_USER_AUTH, parent) {}

CUserAuthDlg::~CUserAuthDlg() = default;

std::string CUserAuthDlg::FormatAuthDate(const std::string& text) {
  if (text.size() < kAuthDateLength || text.find_first_not_of("0123456789", 0) < kAuthDateLength) return std::string();
  const int date = std::atoi(text.substr(0, kAuthDateLength).c_str());
  int hhmm = 0;
  if (text.size() == kAuthDateTimeLength && text.find_first_not_of("0123456789", kAuthDateLength) == std::string::npos)
    hhmm = std::atoi(text.substr(kAuthDateLength).c_str());
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  const int hour = hhmm / 100, minute = hhmm % 100;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return std::string();
  return StrFormat("%04d/%02d/%02d %02d:%02d", year, month, day, hour, minute);
}

void CUserAuthDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kAuthWidth, kAuthHeight).Style(WS_CHILD);
  tpl.Static(IDC_USER_AUTH_TITLE, LoadString(IDS_USER_AUTH_TITLE), kAuthTitleRect);
  tpl.Static(IDC_USER_AUTH_INFO, std::string(), kAuthInfoRect);
}

BOOL CUserAuthDlg::OnInitDialog() {
  CUserForm::OnInitDialog();
  menu_.CreateListBox(this, IDC_USER_AUTH_MENU, kAuthMenuRect);
  menu_.AddString(LoadString(IDS_USER_AUTH_EXCHANGES));
  menu_.AddString(LoadString(IDS_USER_AUTH_NEWS));
  list_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, kAuthListRect, this, IDC_USER_AUTH_LIST);
  list_.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
  const UINT titles[kUserAuthColumnCount] = {IDS_USER_AUTH_COLUMN_CHECK, IDS_USER_AUTH_COLUMN_NAME,
                                             IDS_USER_AUTH_COLUMN_START, IDS_USER_AUTH_COLUMN_END,
                                             IDS_USER_AUTH_COLUMN_REMARK};
  for (int column = 0; column < kUserAuthColumnCount; ++column)
    list_.InsertColumn(column, LoadString(titles[column]), LVCFMT_LEFT);
  SetResize(IDC_USER_AUTH_LIST, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_USER_AUTH_INFO, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_USER_AUTH_MENU, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  ShowTitle(kUserAuthExchanges);
  LoadList(kUserAuthExchanges);
  char info[kUserAuthInfoSize + 1] = {};
  if (KVSGetLoginInfo(kUserAuthInfoItem, info, kUserAuthInfoSize)) SetDlgItemText(IDC_USER_AUTH_INFO, info);
  list_.SubclassHeader(TRUE);
  return TRUE;
}

void CUserAuthDlg::ShowTitle(int type) {
  SetDlgItemText(IDC_USER_AUTH_TITLE, FormatResource(LoadString(IDS_USER_AUTH_TITLE), {menu_.GetText(type)}));
}

void CUserAuthDlg::LoadList(int type) {
  if (list_.GetSafeHwnd() == nullptr) return;
  listType_ = type;
  loaded_ = false;
  list_.DeleteAllItems();
  if (type == kUserAuthNews)
    LoadNewsProviders();
  else
    LoadExchanges();
  list_.AutoSizeColumn(-1);
  loaded_ = true;
}

void CUserAuthDlg::LoadExchanges() {
  HQExchange* exchanges = nullptr;
  int count = 0;
  if (!HQGetExch(&exchanges, &count, kUserAuthExchangeFlag) || exchanges == nullptr) return;
  std::unique_ptr<HQExchange[]> owned(exchanges);
  const std::vector<KVS_AUTHINFO> auths = KVSLoginAuthRecords(kUserAuthExchanges);
  for (int i = 0; i < count; ++i) {
    const HQExchange& exchange = exchanges[i];
    const int row = list_.InsertItem(list_.GetItemCount(), std::string());
    list_.SetItemText(row, kUserAuthColumnName, HQExchangeName(exchange));
    for (const KVS_AUTHINFO& auth : auths) {
      // The key is the exchange's number in decimal, compared as the 16-bit id it names.
      if (KvsAuthExchange(auth) != exchange.id) continue;
      list_.SetCheck(row, auth.valid != 0 ? TRUE : FALSE);
      list_.SetItemText(row, kUserAuthColumnStart, FormatAuthDate(KvsRecordText(auth.startDate, sizeof auth.startDate)));
      list_.SetItemText(row, kUserAuthColumnEnd, FormatAuthDate(KvsRecordText(auth.endDate, sizeof auth.endDate)));
      list_.SetItemText(row, kUserAuthColumnRemark, KvsRecordText(auth.exchTitle, sizeof auth.exchTitle));
      break;
    }
  }
}

void CUserAuthDlg::LoadNewsProviders() {
  std::vector<HQNewsProviderInfo> providers;
  if (!HQGetNewsProviderInfos(&providers)) return;
  const std::vector<KVS_AUTHINFO> auths = KVSLoginAuthRecords(kUserAuthNews);
  for (const HQNewsProviderInfo& provider : providers) {
    const int row = list_.InsertItem(list_.GetItemCount(), std::string());
    list_.SetItemText(row, kUserAuthColumnName, provider.name);
    for (const KVS_AUTHINFO& auth : auths) {
      if (!EqualsNoCase(KvsRecordText(auth.id, sizeof auth.id), provider.code)) continue;
      list_.SetCheck(row, auth.valid != 0 ? TRUE : FALSE);
      list_.SetItemText(row, kUserAuthColumnStart, FormatAuthDate(KvsRecordText(auth.startDate, sizeof auth.startDate)));
      list_.SetItemText(row, kUserAuthColumnEnd, FormatAuthDate(KvsRecordText(auth.endDate, sizeof auth.endDate)));
      break;
    }
  }
}

BOOL CUserAuthDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_USER_AUTH_MENU && HIWORD(wParam) == LBN_SELCHANGE) {
    const int item = menu_.GetCurSel();
    if (item == kUserAuthExchanges || item == kUserAuthNews) {
      ShowTitle(item);
      LoadList(item);
    }
    return TRUE;
  }
  return CUserForm::OnCommand(wParam, lParam);
}

BOOL CUserAuthDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_USER_AUTH_LIST) &&
      header->code == LVN_ITEMCHANGING) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // Loaded, the list only shows: no check mark, selection or focus of a row changes.
    if (loaded_ && change->iSubItem == 0 && change->uNewState != change->uOldState) {
      *result = TRUE;
      return TRUE;
    }
  }
  return CUserForm::OnNotify(wParam, lParam, result);
}

void CUserAuthDlg::OnDestroy() {
  loaded_ = false;
  CUserForm::OnDestroy();
}
