/*
 * Verifies an account with a service and keeps the list of accepted ones, working on controls that
 * belong to the owner dialog. Add checks the preconditions and Start sends the request; the answer
 * comes back as WM_NEB_NOTIFY through OnMessage to OnAnswer, which lists the account or shows why
 * not. One verification can be pending at a time, and m_pending, m_handle and m_sent describe it
 * until Release clears them. The owner passes its commands, messages and keys to OnCommand,
 * OnMessage and PreTranslate, whose TRUE means the event was used up.
 */
#include "trade/matchreport/AccountVerifier.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/NEBConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Messages.h"

namespace {

// The fills report's module, which an edition may lack.
constexpr int kFillsModule = 14;
// What the account and verification edits take.
constexpr int kAccountChars = 7;
constexpr int kVerifyChars = 10;

constexpr UINT IDS_VERIFY_ALREADY_LISTED = 50274;
constexpr UINT IDS_VERIFY_NOT_CONNECTED = 50276;
constexpr UINT IDS_VERIFY_LIST_FULL = 50278;
constexpr UINT IDS_VERIFY_NOT_LOGGED_IN = 57602;
constexpr UINT IDS_VERIFY_NO_FILLS = 57603;
constexpr UINT IDS_VERIFY_NO_ACCOUNT = 57605;

struct AnswerMessage {
  int value;
  UINT message;
};
// Results of an answered verification (6 accepts).
constexpr AnswerMessage kResultMessages[] = {{7, 50300}, {8, 50301}, {9, 50302}, {10, 57604}, {12, 50303}};
// Statuses of the service.
constexpr AnswerMessage kStatusMessages[] = {
    {1, IDS_VERIFY_NOT_CONNECTED}, {2, 50308}, {9, 50308}, {3, 57607}, {4, 57606}, {5, 50304}};

// Returns 0 for a value without a row, and OnAnswer then shows no message.
template <std::size_t N>
UINT MessageOf(const AnswerMessage (&table)[N], int value) {
  for (const AnswerMessage& row : table)
    if (row.value == value) return row.message;
  return 0;
}

// Zeroes the whole field and copies at most size - 1 bytes, so the text always ends in a zero and
// longer text is cut. The size must be at least 1.
void CopyField(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

CAccountVerifier::CAccountVerifier(CDialog& owner, CListCtrl& list, Controls controls, Rules rules)
    : m_owner(owner), m_list(list), m_ids(controls), m_rules(rules) {}

// Gives back a handle still pending. Release may touch the owner's controls and the list, so both
// must outlive this object.
CAccountVerifier::~CAccountVerifier() { Release(); }

// Brings an all-digit account to at least seven digits: "123" becomes "0000123" and "0012345678"
// becomes "12345678". Empty text, text with any other character and text of zeros only come back
// unchanged.
std::string CAccountVerifier::NormalizeAccountText(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return text;
  // Only the last 18 digits are converted, since 18 digits always fit in a long long and
  // std::stoll throws on a number that does not.
  const long long value = std::stoll(text.size() > 18 ? text.substr(text.size() - 18) : text);
  if (value == 0) return text;
  return StrFormat("%.7lld", value);
}

void CAccountVerifier::LimitEdits() {
  if (auto* edit = m_owner.GetDlgItemAs<CEdit>(m_ids.account)) edit->SetLimitText(kAccountChars);
  if (auto* edit = m_owner.GetDlgItemAs<CEdit>(m_ids.text)) edit->SetLimitText(kVerifyChars);
}

std::string CAccountVerifier::EditText(int id) const {
  CWnd* edit = m_owner.GetDlgItem(id);
  return edit != nullptr ? edit->GetWindowText() : std::string();
}

void CAccountVerifier::SetEditText(int id, const std::string& text) {
  if (CWnd* edit = m_owner.GetDlgItem(id)) edit->SetWindowText(text);
}

void CAccountVerifier::Enable(int id, BOOL enable) {
  if (CWnd* control = m_owner.GetDlgItem(id)) control->EnableWindow(enable);
}

void CAccountVerifier::Message(UINT id, const std::string& arg) {
  const std::string text = arg.empty() ? LoadString(id) : FormatResource(LoadString(id), {arg});
  kvShowMessageStr(m_owner.GetSafeHwnd(), text, MB_OK);
}

void CAccountVerifier::UpdateRemove() {
  const bool selected = m_list.GetItemCount() > 0 && m_list.GetNextItem(-1, LVNI_SELECTED) >= 0;
  // Removing is possible only with a selected row and no verification pending, so this is called
  // after changes to either.
  Enable(m_ids.remove, selected && !m_pending ? TRUE : FALSE);
}

// Does nothing while a verification is pending. The login and module checks apply only when the
// owner's rules ask for them.
void CAccountVerifier::Add() {
  if (m_pending) return;
  if (m_rules.checkLogin && !KVSIsLogin()) {
    Message(IDS_VERIFY_NOT_LOGGED_IN);
    return;
  }
  if (m_rules.checkLogin && !IsModuleEnabled(kFillsModule)) {
    Message(IDS_VERIFY_NO_FILLS);
    return;
  }
  const std::string account = NormalizeAccountText(EditText(m_ids.account));
  // The edit shows the normalised account, so the user sees the form that is sent.
  SetEditText(m_ids.account, account);
  if (account.empty()) {
    Message(IDS_VERIFY_NO_ACCOUNT);
    return;
  }
  Start(account);
}

// Sends the request and returns at once. The pending state is set only after NEBVerify has
// started, so a failed start leaves the buttons and state as they were.
void CAccountVerifier::Start(const std::string& account) {
  NEBParamVerify param{};
  std::string bid, service;
  GetNebServerInfo(bid, service, 0, TRUE);
  CopyField(param.service, sizeof param.service, service);
  CopyField(param.bid, sizeof param.bid, bid);
  CopyField(param.account, sizeof param.account, account);
  CopyField(param.login, sizeof param.login, GetUserSettings().LoginName());
  CopyField(param.text, sizeof param.text, EditText(m_ids.text));
  DWORD handle = 0;
  const BOOL started = NEBVerify(&param, &handle);
  // The record held the verification text: nothing of it stays behind.
  std::memset(&param, 0, sizeof param);
  if (!started) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAccountVerifier: the verification of %s did not start", account.c_str());
    Message(IDS_VERIFY_NOT_CONNECTED);
    return;
  }
  // The account as sent (the field's length), which the answer lists even if the edit changed meanwhile.
  m_sent = account.substr(0, sizeof param.account - 1);
  // OnAnswer compares against this handle to tell the current request's answer from an older one.
  m_handle = handle;
  m_pending = TRUE;
  Enable(m_ids.add, FALSE);
  Enable(m_ids.remove, FALSE);
}

// The duplicate test comes before the limit, so an account already in a full list is reported as
// listed. The edits are cleared only when a row is added; after a refusal the typed text stays.
void CAccountVerifier::ListAccepted() {
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    if (m_list.GetItemText(i, 0) == m_sent) {
      Message(IDS_VERIFY_ALREADY_LISTED);
      return;
    }
  // A limit of 0 or less means no limit.
  if (m_rules.maxAccounts > 0 && m_list.GetItemCount() >= m_rules.maxAccounts) {
    Message(IDS_VERIFY_LIST_FULL, std::to_string(m_rules.maxAccounts));
    return;
  }
  m_list.InsertItem(m_list.GetItemCount(), m_sent);
  SetEditText(m_ids.account, std::string());
  SetEditText(m_ids.text, std::string());
}

void CAccountVerifier::OnAnswer(WPARAM status, LPARAM handle) {
  // An answer that comes after Release, or belongs to another handle, is dropped here.
  if (!m_pending || static_cast<DWORD>(handle) != m_handle) return;
  if (status == NEB_VERIFY_ANSWERED) {
    NEBInterfaceVerify* answer = NEBGetInterfaceVerify(m_handle);
    // A missing answer counts as result 0, which is neither accepted nor in the table, so nothing
    // is shown.
    const int result = answer != nullptr ? answer->GetResult() : 0;
    if (result == NEB_VERIFY_ACCEPTED) ListAccepted();
    else if (UINT message = MessageOf(kResultMessages, result)) Message(message);
  } else if (UINT message = MessageOf(kStatusMessages, static_cast<int>(status))) {
    Message(message);
  }
  // Whatever the outcome, the account edit gets the focus with its text selected, ready to be
  // typed over.
  if (auto* edit = m_owner.GetDlgItemAs<CEdit>(m_ids.account)) {
    edit->SetFocus();
    edit->SetSel(0, -1);
  }
  // Release comes last because the answer is fetched by m_handle and ListAccepted needs m_sent,
  // and both are cleared there.
  Release();
}

// Ends the pending verification and returns whether there was one, so a repeated call does no
// harm.
BOOL CAccountVerifier::Release() {
  if (!m_pending) return FALSE;
  NEBRelease(m_handle);
  // Cleared before UpdateRemove runs below, which would otherwise keep the remove button disabled.
  m_pending = FALSE;
  m_handle = 0;
  m_sent.clear();
  if (m_owner.GetSafeHwnd() != nullptr) {
    Enable(m_ids.add, TRUE);
    UpdateRemove();
  }
  return TRUE;
}

// Rebuilds the list from scratch, column included. Empty or unsubscribed accounts are logged and
// left out.
void CAccountVerifier::ShowAccounts(const std::vector<std::string>& accounts, const std::string& heading, int width) {
  m_list.DeleteAllItems();
  while (m_list.GetColumnCount() > 0) m_list.DeleteColumn(0);
  m_list.InsertColumn(0, heading, LVCFMT_LEFT, width);
  const size_t most = m_rules.maxAccounts > 0 ? static_cast<size_t>(m_rules.maxAccounts) : accounts.size();
  for (size_t i = 0; i < accounts.size() && i < most; ++i) {
    const std::string& account = accounts[i];
    if (account.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAccountVerifier: an empty account is not listed");
    } else if (g_pStockMgr != nullptr && g_pStockMgr->IsSubscribedSymbol(account)) {
      m_list.InsertItem(m_list.GetItemCount(), account);
    } else {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAccountVerifier: %s is not subscribed, not listed", account.c_str());
    }
  }
  UpdateRemove();
}

std::vector<std::string> CAccountVerifier::GetListedAccounts() const {
  std::vector<std::string> accounts;
  for (int i = 0; i < m_list.GetItemCount(); ++i) accounts.push_back(m_list.GetItemText(i, 0));
  return accounts;
}

void CAccountVerifier::Remove() {
  const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) return;
  std::vector<std::string> rest;
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    const std::string text = m_list.GetItemText(i, 0);
    // The list is rebuilt without the selected row, and rows with empty text are dropped along
    // with it.
    if (i != row && !text.empty()) rest.push_back(text);
  }
  m_list.DeleteAllItems();
  for (const std::string& text : rest) m_list.InsertItem(m_list.GetItemCount(), text);
  m_list.SetFocus();
  const int count = m_list.GetItemCount();
  if (count > 0) {
    // The selection stays at the same position or moves to the new last row: removing row 2 of
    // three leaves two rows and selects row 1.
    const int next = std::min(row, count - 1);
    m_list.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  UpdateRemove();
}

// Acts on Enter according to the focused edit. In the account edit it starts the verification if
// the other edit is filled, and otherwise moves there; in the verification edit it always calls
// Add. FALSE, as for an empty account, lets the key go on.
BOOL CAccountVerifier::HandleEnter(HWND target) {
  const std::string account = NormalizeAccountText(EditText(m_ids.account));
  SetEditText(m_ids.account, account);
  // The key's window is where the focus is.
  CWnd* focus = target != nullptr ? CWnd::FromHandle(target) : GetFocusWnd();
  CWnd* accountEdit = m_owner.GetDlgItem(m_ids.account);
  CWnd* textEdit = m_owner.GetDlgItem(m_ids.text);
  if (focus != nullptr && focus == accountEdit && !account.empty()) {
    if (!EditText(m_ids.text).empty()) {
      Add();
      accountEdit->SetFocus();
    } else if (textEdit != nullptr) {
      textEdit->SetFocus();
    }
    return TRUE;
  }
  if (focus != nullptr && focus == textEdit) {
    Add();
    if (accountEdit != nullptr) accountEdit->SetFocus();
    return TRUE;
  }
  return FALSE;
}

BOOL CAccountVerifier::OnCommand(int id) {
  if (id == m_ids.add) Add();
  else if (id == m_ids.remove) Remove();
  else return FALSE;
  return TRUE;
}

BOOL CAccountVerifier::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NEB_NOTIFY) {
    // The wParam carries the status and the lParam the request's handle.
    OnAnswer(wParam, lParam);
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  // Only clicks and item changes of this list are taken, since both can alter the selection; other
  // notifications stay with the owner.
  if (header == nullptr || header->idFrom != static_cast<UINT_PTR>(m_ids.list) ||
      (header->code != NM_CLICK && header->code != LVN_ITEMCHANGED))
    return FALSE;
  UpdateRemove();
  return TRUE;
}

BOOL CAccountVerifier::PreTranslate(const MSG* msg) {
  if (msg == nullptr) return FALSE;
  const bool enter = msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
  const bool altA = msg->message == WM_SYSKEYDOWN && (msg->wParam == 'A' || msg->wParam == 'a');
  const bool altD = msg->message == WM_SYSKEYDOWN && (msg->wParam == 'D' || msg->wParam == 'd');
  // Alt+A works like Enter, so it too needs the focus in one of the two edits.
  if ((enter || altA) && HandleEnter(msg->hwnd)) return TRUE;
  // Escape ends the verification, not the window; its late answer finds no pending handle.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && m_pending) return Release();
  if (altD) {
    Remove();
    return TRUE;
  }
  return FALSE;
}
