/*
 * Runs a dialog that edits two product lists side by side. The caller hands the lists in before
 * the dialog opens, OnInitDialog builds and fills one list view for each, and the edited lists
 * stay in the object for the caller to read after OK. The buttons and the Enter key lead to
 * Resolve, which turns the edit's text into a symbol code; Add runs it again, checks the product
 * and moves it between the lists. The lists hold symbol codes while the rows show names, so
 * codeOfName_ leads from a row back to its code.
 */
#include "services/TradeSafeProdDlg.h"

#include <algorithm>

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT IDS_PROD_TITLE = 37951;
constexpr UINT IDS_PROD_NO_LABEL = 37944;
constexpr UINT IDS_PROD_USE_LABEL = 37945;
constexpr UINT IDS_PROD_RESOLVE = 37952;
constexpr UINT IDS_PROD_ADD = 37953;
constexpr UINT IDS_PROD_REMOVE = 37954;
constexpr UINT IDS_PROD_FULL = 62701;
constexpr UINT IDS_PROD_TWICE = 62702;
constexpr UINT IDS_PROD_NOT_STOCK = 62890;
constexpr UINT IDS_PROD_NOT_TRADED = 62891;
constexpr UINT IDS_PROD_OK = 37148;
constexpr UINT IDS_PROD_CANCEL = 37073;
// The symbol table's product kind of a stock.
constexpr int kProductKindStock = 1;
constexpr int kListWidth = 220;
constexpr int kListTop = 66;
constexpr int kListHeight = 220;

// Null while there is no stock manager. ShowList then shows no rows, and Add refuses the product
// as not being a stock.
CSymbolTableMgr* SymbolTable() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr; }

}  // namespace

void CTradeSafeProdDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PROD_TITLE)).Size(480, 362);
  for (int list = 0; list < 2; ++list) {
    // Each list's controls form one column: list 0 spans 10 to 230 and list 1 spans 250 to 470,
    // inside the width of 480. OnInitDialog repeats this sum for the list views, so the two must
    // change together.
    const int left = 10 + list * (kListWidth + 20);
    tpl.Static(-1, LoadString(list == 0 ? IDS_PROD_NO_LABEL : IDS_PROD_USE_LABEL), CRect(left, 8, left + kListWidth, 26));
    tpl.Edit(EditOf(list), CRect(left, 30, left + 120, 54));
    tpl.Button(list == 0 ? kNoResolve : kUseResolve, LoadString(IDS_PROD_RESOLVE), CRect(left + 124, 30, left + 170, 54));
    tpl.Button(list == 0 ? kNoAdd : kUseAdd, LoadString(IDS_PROD_ADD), CRect(left + 174, 30, left + kListWidth, 54));
    tpl.Button(list == 0 ? kNoRemove : kUseRemove, LoadString(IDS_PROD_REMOVE),
               CRect(left + kListWidth - 60, kListTop + kListHeight + 4, left + kListWidth, kListTop + kListHeight + 28));
  }
  tpl.Button(IDOK, LoadString(IDS_PROD_OK), CRect(290, 326, 370, 352));
  tpl.Button(IDCANCEL, LoadString(IDS_PROD_CANCEL), CRect(380, 326, 460, 352));
}

BOOL CTradeSafeProdDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int list = 0; list < 2; ++list) {
    const int left = 10 + list * (kListWidth + 20);
    if (!views_[list].Create(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER,
                             CRect(left, kListTop, left + kListWidth, kListTop + kListHeight), this,
                             list == 0 ? kNoList : kUseList)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeSafeProdDlg: list %d cannot be made", list);
      // The other list is still set up. ShowList and Remove test the window handle, so a list
      // without a view does nothing there while its codes are kept.
      continue;
    }
    views_[list].SetExtendedStyle(LVS_EX_FULLROWSELECT);
    views_[list].InsertColumn(0, LoadString(list == 0 ? IDS_PROD_NO_LABEL : IDS_PROD_USE_LABEL), LVCFMT_LEFT,
                              kListWidth - 4);
    ShowList(list);
  }
  return TRUE;
}

void CTradeSafeProdDlg::ShowList(int list) {
  CListCtrl& view = views_[list];
  if (view.GetSafeHwnd() == nullptr) return;
  view.DeleteAllItems();
  CSymbolTableMgr* table = SymbolTable();
  const std::vector<std::string>& codes = lists_[list];
  for (size_t i = 0; i < codes.size(); ++i) {
    std::string name;
    // A code the symbol table does not name stays in the list, without a row.
    if (codes[i].empty() || table == nullptr || !table->LookUpSymbolGetString(kSymLookUpName, codes[i], "", name) ||
        name.empty()) {
      continue;
    }
    // Remove knows a row by its text alone and finds the code through this map, which both lists
    // share.
    codeOfName_[name] = codes[i];
    const int row = view.InsertItem(view.GetItemCount(), name);
    if (row >= 0) view.SetItemData(row, static_cast<DWORD_PTR>(i));
  }
}

// Opens the symbol search on the edit's text. On success pending_ holds the found code, which Add
// reads, and the edit shows its description; on failure the edit keeps what was typed.
BOOL CTradeSafeProdDlg::Resolve(int list) {
  auto* edit = GetDlgItemAs<CEdit>(EditOf(list));
  const std::string typed = edit != nullptr ? edit->GetText() : std::string();
  pending_[list].clear();
  std::string id;
  if (typed.empty() || !SearchSymbol(this, typed, id) || id.empty()) {
    pending_[list] = typed;
    return FALSE;
  }
  pending_[list] = id;
  std::string described;
  if (edit != nullptr && FormatSymbolInfo(id, described)) edit->SetText(described);
  return TRUE;
}

void CTradeSafeProdDlg::Add(int list) {
  auto* edit = GetDlgItemAs<CEdit>(EditOf(list));
  // Every way out of Add ends here, so the edit is emptied after a refusal or a failed search as
  // well as after a success.
  auto done = [&] {
    pending_[list].clear();
    if (edit != nullptr) edit->SetText(std::string());
  };
  std::vector<std::string>& codes = lists_[list];
  // Tested before the search, so a full list never opens it: with 19 codes the 20th is taken, with
  // 20 the message comes at once. Codes that have no row count too.
  if (codes.size() >= kMaxProducts) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_PROD_FULL), MB_OK | MB_ICONEXCLAMATION);
    return done();
  }
  // The edit's text is resolved anew on each Add, so no earlier press of the resolve button is
  // needed.
  if (!Resolve(list)) return done();
  const std::string code = pending_[list];
  int kind = 0;
  CSymbolTableMgr* table = SymbolTable();
  UINT refusal = 0;
  // The first failing test picks the message, and 0 means the product is taken. The duplicate test
  // looks at this list alone, because a code found in the other list is moved and not refused.
  if (table == nullptr || !table->LookUpSymbolGetInt(kSymbolFieldType, code, "", &kind) || kind != kProductKindStock)
    refusal = IDS_PROD_NOT_STOCK;
  else if (HQGetTradeID(code).empty())
    refusal = IDS_PROD_NOT_TRADED;
  else if (std::find(codes.begin(), codes.end(), code) != codes.end())
    refusal = IDS_PROD_TWICE;
  if (refusal != 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTradeSafeProdDlg: %s is not taken (%u)", code.c_str(), refusal);
    kvShowMessageStr(GetSafeHwnd(), LoadString(refusal), MB_OK | MB_ICONEXCLAMATION);
    return done();
  }
  codes.push_back(code);
  ShowList(list);
  // A product is in one list at most: it leaves the other.
  std::vector<std::string>& other = lists_[1 - list];
  if (auto it = std::find(other.begin(), other.end(), code); it != other.end()) {
    other.erase(it);
    ShowList(1 - list);
  }
  done();
}

// Takes the selected row's code out of the list and deletes that row. The view is not refilled, as
// the other rows stay right.
void CTradeSafeProdDlg::Remove(int list) {
  CListCtrl& view = views_[list];
  const int row = view.GetSafeHwnd() != nullptr ? view.GetNextItem(-1, LVNI_SELECTED) : -1;
  if (row < 0) return;
  const auto found = codeOfName_.find(view.GetItemText(row, 0));
  if (found != codeOfName_.end() && !found->second.empty()) {
    std::vector<std::string>& codes = lists_[list];
    if (auto it = std::find(codes.begin(), codes.end(), found->second); it != codes.end()) codes.erase(it);
  }
  view.DeleteItem(row);
}

BOOL CTradeSafeProdDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kNoResolve: Resolve(0); return TRUE;
    case kUseResolve: Resolve(1); return TRUE;
    case kNoAdd: Add(0); return TRUE;
    case kUseAdd: Add(1); return TRUE;
    case kNoRemove: Remove(0); return TRUE;
    case kUseRemove: Remove(1); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

// Enter in one of the two edits is caught before the dialog sees it, since a dialog takes that key
// as a press of its default button. Returning TRUE ends the message here.
BOOL CTradeSafeProdDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    for (int list = 0; list < 2; ++list) {
      CWnd* edit = GetDlgItem(EditOf(list));
      if (edit == nullptr || msg->hwnd != edit->GetSafeHwnd()) continue;
      // Enter describes the typed product; it adds nothing.
      if (!Resolve(list)) edit->SetFocus();
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}
