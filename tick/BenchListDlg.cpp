/*
 * Lets the user choose which benchmark list to show, check its entries and fill in custom symbols.
 * Edits go to working copies, which OnOK alone copies to the results, so Cancel leaves the results
 * as they were. Leaving a custom box posts a message that leads through WindowProc to ValidateRow
 * and on to ResolveRow, which searches the symbol and rewrites the box as its description. For
 * each row the dialog remembers the id, the text last resolved and the text last accepted. The
 * shared m_guard stops focus changes made during this work from starting another validation.
 */
#include "tick/BenchListDlg.h"

#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

namespace {

const CRect kBenchEntriesRect(12, 72, 300, 200);
// Leaving a row's edit box validates the row once the focus has moved: posted to the dialog with the row. (The
// dialog's own message; WM_USER + 200 is the utilities' pool message, and each message id has one number.)
constexpr UINT kBenchDlgValidateRow = WM_USER + 203;
// The search buttons' picture: 16 by 16, two images, RGB(192, 192, 192) transparent; the buttons' style.
constexpr UINT kBenchDlgSearchPicture = 55;
constexpr int kBenchDlgSearchImageSize = 16;
constexpr COLORREF kBenchDlgSearchMask = RGB(192, 192, 192);
constexpr int kBenchDlgSearchStyle = 2;
CRect SearchButtonRect(int row) {
  const int top = 238 + row * 30;
  return CRect(262, top, 300, top + 24);
}
// Differs from the normal rectangle only in its bottom, 392 in place of 200, and so covers the
// room of the custom section.
const CRect kBenchEntriesWideRect(12, 72, 300, 392);

}  // namespace

CBenchListDlg::CBenchListDlg(BOOL show, int listIndex, const CBenchList& list0, const CBenchList& list1,
                             CWnd* parent)
    : CDialog(kBenchDlgTemplate, parent), m_show(show), m_index(listIndex), m_current(listIndex) {
  // Four separate copies: the lists passed in are not shared, and changing a working list does not
  // touch its result.
  m_result = {std::make_shared<CBenchList>(list0), std::make_shared<CBenchList>(list1)};
  m_work = {std::make_shared<CBenchList>(list0), std::make_shared<CBenchList>(list1)};
}

void CBenchListDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kBenchDlgTextList0)).Size(312, 440);
  tpl.CheckBox(kBenchDlgShow, LoadString(kBenchDlgTextList0), CRect(12, 12, 300, 32));
  tpl.ComboBox(kBenchDlgListChooser, CRect(12, 40, 300, 64));
  tpl.Static(kBenchDlgListLabel, std::string(), CRect(12, 200, 300, 212));
  tpl.Static(kBenchDlgCustomLabel2, LoadString(kBenchDlgTextSearchTip), CRect(12, 216, 300, 232));
  // The row tops must agree with SearchButtonRect, which places the buttons created later: row 2
  // begins at 298 in both.
  for (int i = 0; i < kBenchExtraSlots; ++i) {
    const int top = 238 + i * 30;
    tpl.CheckBox(kBenchDlgCheckFirst + i, std::string(), CRect(12, top, 32, top + 24));
    tpl.Edit(kBenchDlgEditFirst + i, CRect(36, top, 256, top + 24), ES_AUTOHSCROLL);
  }
  tpl.Static(kBenchDlgCustomLabel, std::string(), CRect(12, 388, 300, 392));
  tpl.Button(IDOK, "OK", CRect(120, 400, 206, 428), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "Cancel", CRect(214, 400, 300, 428));
}

// The list number travels as item data because empty lists are left out of the chooser: position 0
// can be list 1. Gives -1 when nothing is selected.
int CBenchListDlg::ChosenList() const {
  auto* combo = GetDlgItemAs<CComboBox>(kBenchDlgListChooser);
  if (combo == nullptr || combo->GetCurSel() < 0) return -1;
  return static_cast<int>(combo->GetItemData(combo->GetCurSel()));
}

BOOL CBenchListDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_entries.GetSafeHwnd() == nullptr) m_entries.Create(WS_CHILD | WS_VISIBLE, kBenchEntriesRect, this, kBenchDlgEntries);
  // The search buttons: picture 55 with the search tip (their captions without the picture file).
  const bool pictured = m_searchImages.Create(GetResBitmapPath(kBenchDlgSearchPicture), kBenchDlgSearchImageSize,
                                              kBenchDlgSearchMask) != FALSE;
  for (int i = 0; i < kBenchExtraSlots; ++i) {
    auto button = std::make_unique<CKVIconButton>();
    // A button that cannot be created leaves its slot null, so users of GetSearchButton must
    // expect null; the row's edit and check boxes work without it.
    if (!button->Create("…", WS_CHILD | WS_VISIBLE, SearchButtonRect(i), this,
                        static_cast<UINT>(kBenchDlgSearchFirst + i)))
      continue;
    if (pictured) button->SetIcon(&m_searchImages, 0);
    button->SetBtnStyle(kBenchDlgSearchStyle, 1);
    button->SetToolTipText(LoadString(kBenchDlgTextSearchTip));
    m_search[static_cast<size_t>(i)] = std::move(button);
  }
  CheckDlgButton(kBenchDlgShow, m_show ? BST_CHECKED : BST_UNCHECKED);
  auto* combo = GetDlgItemAs<CComboBox>(kBenchDlgListChooser);
  if (combo != nullptr) {
    for (int list = 0; list < kBenchListCount; ++list) {
      // An empty list is not offered, so the wanted list may be absent; the first one offered is
      // then selected.
      if (m_work[static_cast<size_t>(list)]->GetCount() == 0) continue;
      const int item = combo->AddString(LoadString(list == 0 ? kBenchDlgTextList0 : kBenchDlgTextList1));
      combo->SetItemData(item, static_cast<DWORD_PTR>(list));
      if (list == m_index) combo->SetCurSel(item);
    }
    if (combo->GetCurSel() < 0 && combo->GetCount() > 0) combo->SetCurSel(0);
    combo->EnableWindow(m_show && combo->GetCount() > 1);
  }
  const int chosen = ChosenList();
  // With no list to offer, m_current keeps the index from the constructor, and UpdateLayout still
  // decides by it whether the custom rows appear.
  if (chosen >= 0) m_current = chosen;
  FillEntries(chosen);
  m_entries.EnableWindow(m_show);
  UpdateLayout();
  // The custom rows of list 0: a symbol the symbol library knows shows as "code name".
  const CBenchList& list0 = *m_work[kBenchListBenchmark];
  for (int i = 0; i < kBenchExtraSlots && i < list0.GetExtraCount(); ++i) {
    const std::string id = list0.GetExtraSymbol(i);
    std::string text;
    // A row skipped here keeps an empty id, and that is what OnOK writes to its slot.
    if (id.empty() || !FormatSymbolInfo(id, text) || text.empty()) continue;
    SetDlgItemText(kBenchDlgEditFirst + i, text);
    m_customIds[static_cast<size_t>(i)] = id;
    // The accepted text equals what the box shows, so leaving an untouched row passes ValidateRow
    // without a search.
    m_accepted[static_cast<size_t>(i)] = text;
    m_customTexts[static_cast<size_t>(i)] = text;
    CheckDlgButton(kBenchDlgCheckFirst + i, list0.IsExtraShown(i) ? BST_CHECKED : BST_UNCHECKED);
  }
  return TRUE;
}

// Adds the items in list order, so that line i is item i; StoreChecks relies on this. The box is
// emptied even when no list is chosen.
void CBenchListDlg::FillEntries(int list) {
  m_entries.ResetContent();
  if (list < 0 || list >= kBenchListCount) return;
  const CBenchList& source = *m_work[static_cast<size_t>(list)];
  for (int i = 0; i < source.GetCount(); ++i) {
    const int line = m_entries.AddString(GetSymbolNameOrId(source.GetSymbol(i)));
    m_entries.SetCheck(line, source.IsShown(i) ? 1 : 0);
  }
}

void CBenchListDlg::StoreChecks(int list) {
  if (list < 0 || list >= kBenchListCount) return;
  CBenchList& target = *m_work[static_cast<size_t>(list)];
  // Checks are matched by position alone. A different number of lines means that the box is not
  // showing this list, and nothing is stored.
  if (m_entries.GetCount() != target.GetCount()) return;
  for (int i = 0; i < target.GetCount(); ++i) target.SetShown(i, m_entries.GetCheck(i) == 1);
}

void CBenchListDlg::UpdateLayout() {
  // Decides by m_current and not by the chooser, so m_current must be set before the call.
  const bool custom = m_current == kBenchListBenchmark;
  const bool enabled = custom && IsDlgButtonChecked(kBenchDlgShow) == BST_CHECKED;
  for (int i = 0; i < kBenchExtraSlots; ++i) {
    for (int id : {kBenchDlgSearchFirst + i, kBenchDlgEditFirst + i, kBenchDlgCheckFirst + i}) {
      if (CWnd* control = GetDlgItem(id)) {
        control->ShowWindow(custom ? SW_SHOW : SW_HIDE);
        control->EnableWindow(enabled);
      }
    }
  }
  for (int id : {kBenchDlgCustomLabel, kBenchDlgCustomLabel2})
    if (CWnd* label = GetDlgItem(id)) label->ShowWindow(custom ? SW_SHOW : SW_HIDE);
  if (CWnd* label = GetDlgItem(kBenchDlgCustomLabel)) label->EnableWindow(enabled);
  // Without the custom section the entry list takes its room.
  if (m_entries.GetSafeHwnd() != nullptr) m_entries.MoveWindow(custom ? kBenchEntriesRect : kBenchEntriesWideRect);
}

void CBenchListDlg::OnListChosen() {
  // The checks have to be saved before FillEntries empties the box, and under the old m_current,
  // which changes only afterwards.
  if (m_current == kBenchListBenchmark || m_current == kBenchListRelated) StoreChecks(m_current);
  const int chosen = ChosenList();
  FillEntries(chosen);
  m_entries.EnableWindow(IsDlgButtonChecked(kBenchDlgShow) == BST_CHECKED);
  if (chosen >= 0) m_current = chosen;
  UpdateLayout();
}

void CBenchListDlg::OnShowClicked() {
  const bool checked = IsDlgButtonChecked(kBenchDlgShow) == BST_CHECKED;
  // The chooser stays disabled when it has fewer than two lists, as in OnInitDialog.
  if (auto* combo = GetDlgItemAs<CComboBox>(kBenchDlgListChooser)) combo->EnableWindow(checked && combo->GetCount() > 1);
  m_entries.EnableWindow(checked);
  UpdateLayout();
}

// Searches the symbol for a row's text and, on success, replaces the text by the description. On
// failure the row's remembered id and texts stay unchanged. Setting m_accepted is left to the
// callers.
BOOL CBenchListDlg::ResolveRow(int row, BOOL search) {
  if (row < 0 || row >= kBenchExtraSlots) return FALSE;
  const size_t r = static_cast<size_t>(row);
  std::string text = GetDlgItemText(kBenchDlgEditFirst + row);
  // When the box still holds the description found last, the button starts a search with empty
  // text, not one for the symbol already there.
  if (search && EqualsNoCase(text, m_customTexts[r])) text.clear();
  std::string id, description;
  if (!SearchSymbol(this, text, id) || !FormatSymbolInfo(id, description)) return FALSE;
  for (int other = 0; other < kBenchExtraSlots; ++other) {
    if (other == row) continue;
    // Compares the descriptions on display, so a symbol typed in another row but not yet resolved
    // is not recognised as the same.
    if (EqualsNoCase(GetDlgItemText(kBenchDlgEditFirst + other), description)) {
      kvShowMessage(kBenchDlgMsgDuplicate, MB_OK);
      GotoDlgCtrl(GetDlgItem(kBenchDlgEditFirst + row));
      return FALSE;
    }
  }
  SetDlgItemText(kBenchDlgEditFirst + row, description);
  m_customIds[r] = id;
  m_customTexts[r] = description;
  return TRUE;
}

CKVIconButton* CBenchListDlg::GetSearchButton(int row) const {
  return row >= 0 && row < kBenchExtraSlots ? m_search[static_cast<size_t>(row)].get() : nullptr;
}

int CBenchListDlg::FocusedRow() const {
  const CWnd* focus = GetFocusWnd();
  for (int i = 0; focus != nullptr && i < kBenchExtraSlots; ++i)
    if (focus == GetDlgItem(kBenchDlgEditFirst + i)) return i;
  return -1;
}

// TRUE means that the row can stand as it is: cleared, unchanged or newly resolved. With onLeave
// set, the place the focus went to decides what is checked; OnOK keeps the dialog open on FALSE.
BOOL CBenchListDlg::ValidateRow(int row, bool onLeave) {
  if (row < 0 || row >= kBenchExtraSlots) return FALSE;
  const size_t r = static_cast<size_t>(row);
  CWnd* focus = GetFocusWnd();
  // Leaving for Cancel (or for no window of ours) validates nothing.
  if (onLeave && (focus == nullptr || focus == GetDlgItem(IDCANCEL))) return FALSE;
  // Focus moved into another row's box: leaving that box later is not validated in between.
  const int focusedRow = FocusedRow();
  const BOOL guard = m_guard;
  if (focusedRow >= 0 && focusedRow != row) m_guard = TRUE;
  // Puts the guard back on each return path. It restores the former value and not FALSE, because
  // OnOK calls with the guard already up.
  struct Restore {
    BOOL& flag;
    BOOL value;
    ~Restore() { flag = value; }
  } restore{m_guard, guard};
  const std::string text = GetDlgItemText(kBenchDlgEditFirst + row);
  const bool checked = IsDlgButtonChecked(kBenchDlgCheckFirst + row) == BST_CHECKED;
  // An empty box clears its row if the row is unchecked or if this is not a leave. Checked, empty
  // and being left goes on to the next test.
  if (text.empty() && (!checked || !onLeave)) {
    m_customIds[r].clear();
    m_customTexts[r].clear();
    m_accepted[r].clear();
    return TRUE;
  }
  // Gone to the row's own checked box with nothing typed: the user is about to uncheck it.
  if (text.empty()) return focus == GetDlgItem(kBenchDlgCheckFirst + row) ? TRUE : FALSE;
  // Without this, each pass through an unchanged row would search again.
  if (text == m_accepted[r]) return TRUE;
  // Has to be read before m_accepted takes the new text below.
  const bool wasEmpty = m_accepted[r].empty();
  if (!ResolveRow(row, FALSE)) {
    // The focus goes back to the box, so a text that names no symbol is not left behind unnoticed.
    GotoDlgCtrl(GetDlgItem(kBenchDlgEditFirst + row));
    return FALSE;
  }
  // A newly filled row shows its symbol, unless the user is at its check box already.
  if (wasEmpty && !checked && GetFocusWnd() != GetDlgItem(kBenchDlgCheckFirst + row))
    CheckDlgButton(kBenchDlgCheckFirst + row, BST_CHECKED);
  // Read back from the box because ResolveRow has replaced the typed text by the description.
  m_accepted[r] = GetDlgItemText(kBenchDlgEditFirst + row);
  return TRUE;
}

// Enter in a custom box resolves that row and is used up here, so it does not press the default OK
// button. If the row cannot be resolved, m_accepted stays and leaving the box validates it again.
BOOL CBenchListDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    for (int row = 0; row < kBenchExtraSlots; ++row) {
      CWnd* edit = GetDlgItem(kBenchDlgEditFirst + row);
      if (edit == nullptr || edit->GetSafeHwnd() != msg->hwnd) continue;
      // The search can move the focus while it runs; with the guard up, the box it leaves posts no
      // validation. A further Enter during that time is swallowed without a second search.
      if (!m_guard) {
        m_guard = TRUE;
        if (ResolveRow(row, FALSE)) m_accepted[static_cast<size_t>(row)] = GetDlgItemText(kBenchDlgEditFirst + row);
        m_guard = FALSE;
      }
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CBenchListDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kBenchDlgValidateRow) {
    ValidateRow(static_cast<int>(wParam), true);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CBenchListDlg::SearchRow(int row) {
  if (m_guard || row < 0 || row >= kBenchExtraSlots) return FALSE;
  // Taken before ResolveRow fills the box; afterwards the row would not look empty.
  const bool wasEmpty = GetDlgItemText(kBenchDlgEditFirst + row).empty();
  m_guard = TRUE;
  const BOOL found = ResolveRow(row, TRUE);
  m_guard = FALSE;
  if (found) {
    m_accepted[static_cast<size_t>(row)] = GetDlgItemText(kBenchDlgEditFirst + row);
    // A row that had text keeps its check as the user set it; a newly filled one gets checked.
    if (wasEmpty) CheckDlgButton(kBenchDlgCheckFirst + row, BST_CHECKED);
  }
  return found;
}

BOOL CBenchListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(static_cast<std::uintptr_t>(wParam));
  const WORD code = HIWORD(static_cast<std::uintptr_t>(wParam));
  if (id == kBenchDlgListChooser && code == CBN_SELCHANGE) {
    OnListChosen();
    return TRUE;
  }
  if (id == kBenchDlgShow && code == BN_CLICKED) {
    OnShowClicked();
    return TRUE;
  }
  // The ids of the five rows form one run for each kind of control, so the row is the distance
  // from the first id.
  if (id >= kBenchDlgSearchFirst && id < kBenchDlgSearchFirst + kBenchExtraSlots && code == BN_CLICKED) {
    SearchRow(id - kBenchDlgSearchFirst);
    return TRUE;
  }
  if (id >= kBenchDlgEditFirst && id < kBenchDlgEditFirst + kBenchExtraSlots && code == EN_KILLFOCUS) {
    // Focus lost to a search or a message while the guard is up posts nothing, which prevents a
    // chain of validations.
    if (!m_guard) PostMessage(kBenchDlgValidateRow, static_cast<WPARAM>(id - kBenchDlgEditFirst), 0);
    return TRUE;
  }
  if (id >= kBenchDlgCheckFirst && id < kBenchDlgCheckFirst + kBenchExtraSlots && code == BN_CLICKED) {
    ValidateRow(id - kBenchDlgCheckFirst);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CBenchListDlg::OnOK() {
  // The row being typed in has not been left yet: it is validated as if left, under the guard, so that the
  // focus it may send back to its box validates nothing else; a row that names no symbol keeps the dialog open.
  // The other rows were validated when they were left.
  const int focused = FocusedRow();
  if (focused >= 0) {
    const BOOL guard = m_guard;
    m_guard = TRUE;
    const BOOL valid = ValidateRow(focused, true);
    m_guard = guard;
    if (!valid) return;
  }
  const bool show = IsDlgButtonChecked(kBenchDlgShow) == BST_CHECKED;
  if (show) {
    bool any = false;
    // Looks at the lines of the list on display and, below, at the custom boxes; checks in the
    // other list do not count.
    for (int i = 0; i < m_entries.GetCount(); ++i) any = any || m_entries.GetCheck(i) == 1;
    for (int i = 0; i < kBenchExtraSlots; ++i)
      any = any || IsDlgButtonChecked(kBenchDlgCheckFirst + i) == BST_CHECKED;
    if (!any) {
      kvShowMessage(kBenchDlgMsgNothingShown, MB_OK);
      GotoDlgCtrl(GetDlgItem(IDOK));
      return;
    }
  }
  m_show = show ? TRUE : FALSE;
  const int chosen = ChosenList();
  // With nothing chosen the index from the constructor stays.
  if (chosen >= 0) m_index = chosen;
  CBenchList& list0 = *m_work[kBenchListBenchmark];
  // The ids come from the validated rows and not from the box texts. All five slots are written
  // whichever list is chosen, so a cleared row replaces its old symbol by an empty one.
  for (int i = 0; i < kBenchExtraSlots; ++i) {
    list0.SetExtraSymbol(i, m_customIds[static_cast<size_t>(i)]);
    list0.SetExtraShown(i, IsDlgButtonChecked(kBenchDlgCheckFirst + i) == BST_CHECKED);
  }
  // Only the list on display still has checks to fetch; OnListChosen stored the other one's when
  // it was left.
  if (chosen >= 0) StoreChecks(chosen);
  // Assigns the contents and keeps the list objects, so whoever already holds one of the result
  // pointers sees the new choice.
  for (size_t i = 0; i < m_result.size(); ++i) *m_result[i] = *m_work[i];
  EndDialog(IDOK);
}

void CBenchListDlg::OnCancel() {
  // Raised before closing and not lowered again, so that a box losing the focus now posts no
  // validation.
  m_guard = TRUE;
  EndDialog(IDCANCEL);
}
