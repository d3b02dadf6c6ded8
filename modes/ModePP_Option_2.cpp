#include "modes/ModePP_Option_2.h"

#include <algorithm>

#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitleMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeListEntries.h"
#include "modes/ModePS_Option.h"
#include "modes/OptionSheetConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "quote/option/OptionModeData.h"

namespace {

// The page's texts among the option pages' strings (see page 1).
constexpr UINT kOpt2TextPage2 = 21;
constexpr UINT kOpt2TextOffered = 22;
constexpr UINT kOpt2TextChosen = 23;
constexpr UINT kOpt2TextAdd = 24;
constexpr UINT kOpt2TextRemove = 25;

std::string Opt2Text(UINT text) { return LoadString(IDS_MODE_OPTION_TEXT_FIRST + text); }

const CRect kOpt2OfferedRect(12, 34, 190, 330);
const CRect kOpt2ChosenRect(258, 34, 420, 330);
const CRect kOpt2UpRect(426, 150, 450, 174);
const CRect kOpt2DownRect(426, 180, 450, 204);

}  // namespace

CModePP_Option_2::CModePP_Option_2() : CModePropertyPage(IDD_MODE_OPTION_2) {}

CModePP_Option_2::~CModePP_Option_2() = default;

COptionModeData* CModePP_Option_2::Data() const {
  auto* sheet = dynamic_cast<CModePS_Option*>(GetSheet());
  return sheet != nullptr ? sheet->GetOptionData() : nullptr;
}

std::string CModePP_Option_2::FieldName(UINT field) {
  CKVTitleMgr* titles = g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr;
  std::string name;
  if (titles == nullptr || !titles->GetFieldName(static_cast<int>(field), name)) return std::string();
  return name;
}

void CModePP_Option_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Opt2Text(kOpt2TextPage2)).Size(460, 370);
  tpl.Static(0, Opt2Text(kOpt2TextOffered), CRect(12, 10, 190, 30));
  tpl.Static(0, Opt2Text(kOpt2TextChosen), CRect(258, 10, 420, 30));
  tpl.Button(IDC_OPT2_ADD, Opt2Text(kOpt2TextAdd), CRect(196, 150, 252, 174));
  tpl.Button(IDC_OPT2_REMOVE, Opt2Text(kOpt2TextRemove), CRect(196, 180, 252, 204));
}

BOOL CModePP_Option_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_offered.CreateListBox(this, IDC_OPT2_OFFERED, kOpt2OfferedRect);
  m_chosen.CreateListBox(this, IDC_OPT2_CHOSEN, kOpt2ChosenRect);
  m_move.Create(this, IDC_OPT2_UP, kOpt2UpRect, IDC_OPT2_DOWN, kOpt2DownRect);
  LoadData();
  return TRUE;
}

bool CModePP_Option_2::IsChosen(const std::string& text) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (!IsPlaceholder(i) && m_chosen.GetText(i) == text) return true;
  return false;
}

bool CModePP_Option_2::IsPlaceholder(int index) const {
  return index >= 0 && index < m_chosen.GetCount() && m_chosen.GetItemData(index) == kOptionPlaceholderData;
}

void CModePP_Option_2::FillOffered() {
  m_offered.ResetContent();
  for (UINT field : kOptionOfferedFields) {
    const std::string name = FieldName(field);
    if (name.empty() || IsChosen(name)) continue;
    const int index = m_offered.AddString(name);
    m_offered.SetItemData(index, field);
  }
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
}

void CModePP_Option_2::LoadData() {
  COptionModeData* data = Data();
  if (data == nullptr) return;
  m_titleIds = data->GetTitleIDs();
  m_chosen.ResetContent();
  // A stored column the title library has no name for is not shown, so applying drops it.
  for (UINT field : m_titleIds) {
    const std::string name = FieldName(field);
    if (name.empty()) continue;
    m_chosen.SetItemData(m_chosen.AddString(name), field);
  }
  m_chosen.SetItemData(m_chosen.AddString(kOptionColumnPlaceholder), kOptionPlaceholderData);
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons();
  FillOffered();
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  UpdateAddRemove();
}

void CModePP_Option_2::UpdateAddRemove() {
  const BOOL canAdd = m_offered.GetCount() > 0 ? TRUE : FALSE;
  if (!canAdd) GotoDlgCtrl(GetDlgItem(IDC_OPT2_REMOVE));
  Enable(IDC_OPT2_ADD, canAdd);
  const BOOL canRemove = m_chosen.GetCount() > 0 && !IsPlaceholder(m_chosen.GetCurSel()) ? TRUE : FALSE;
  if (!canRemove) GotoDlgCtrl(GetDlgItem(IDC_OPT2_ADD));
  Enable(IDC_OPT2_REMOVE, canRemove);
}

void CModePP_Option_2::UpdateMoveButtons() {
  const int selected = m_chosen.GetCurSel();
  const int count = m_chosen.GetCount();
  if (selected < 0 || selected >= count) {
    m_move.Up().EnableWindow(FALSE);
    m_move.Down().EnableWindow(FALSE);
    return;
  }
  m_move.Up().EnableWindow(selected > 0 && !IsPlaceholder(selected));
  m_move.Down().EnableWindow(selected < count - 2);
}

void CModePP_Option_2::OnAdd() {
  if (!ListHasSelection(this, m_offered)) return;
  const int from = m_offered.GetCurSel();
  const std::string name = m_offered.GetText(from);
  if (IsChosen(name)) {
    GotoDlgCtrl(GetDlgItem(IDC_OPT2_REMOVE));
    Enable(IDC_OPT2_ADD, FALSE);
    return;
  }
  // Before the selected column, so adding with the blank entry selected appends in order.
  const int at = std::max(m_chosen.GetCurSel(), 0);
  m_chosen.SetItemData(m_chosen.InsertString(at, name), m_offered.GetItemData(from));
  m_chosen.SetCurSel(at + 1);
  UpdateMoveButtons();
  const int count = m_offered.GetCount();
  m_offered.DeleteString(from);
  // The next field stays selected (the first after the last; none once the list is empty).
  m_offered.SetCurSel(count <= 1 ? -1 : from + 1 < count ? from : 0);
  if (m_offered.GetCount() == 0 && IsPlaceholder(m_chosen.GetCurSel())) m_chosen.SetCurSel(m_chosen.GetCurSel() - 1);
  UpdateMoveButtons();
  UpdateAddRemove();
}

void CModePP_Option_2::OnRemove() {
  if (!ListHasSelection(this, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  if (IsPlaceholder(from)) return;
  const int count = m_chosen.GetCount();
  m_chosen.DeleteString(from);
  // None when the only column went, the one above when the last column went, else the next column.
  m_chosen.SetCurSel(count == 2 ? -1 : from == count - 2 ? from - 1 : from);
  FillOffered();
  UpdateMoveButtons();
  UpdateAddRemove();
}

void CModePP_Option_2::OnMove(int step) {
  if (!ListHasSelection(this, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  const int to = from + step;
  if (to < 0 || to >= m_chosen.GetCount()) return;
  // The blank entry stays last: next to it only the selection moves.
  if (IsPlaceholder(from) || IsPlaceholder(to)) {
    m_chosen.SetCurSel(to);
  } else {
    MoveListEntry(m_chosen, from, to);
  }
  UpdateMoveButtons();
  UpdateAddRemove();
}

BOOL CModePP_Option_2::SaveData() {
  COptionModeData* data = Data();
  if (data == nullptr || m_chosen.GetSafeHwnd() == nullptr) return FALSE;
  std::vector<UINT> ids;
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (!IsPlaceholder(i)) ids.push_back(static_cast<UINT>(m_chosen.GetItemData(i)));
  if (ids.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MODE_NO_COLUMN), MB_OK);
    return FALSE;
  }
  m_titleIds = ids;
  data->SetTitleIDs(ids);
  data->SetCallGridColWidth({});
  data->SetPutGridColWidth({});
  return TRUE;
}

BOOL CModePP_Option_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_OPT2_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_OPT2_OFFERED && code == LBN_SELCHANGE) {
    const bool there = m_offered.GetCurSel() >= 0 && IsChosen(m_offered.GetText(m_offered.GetCurSel()));
    if (there) GotoDlgCtrl(GetDlgItem(IDC_OPT2_REMOVE));
    Enable(IDC_OPT2_ADD, !there);
    return TRUE;
  }
  if (id == IDC_OPT2_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    UpdateAddRemove();
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_OPT2_ADD:
      OnAdd();
      return TRUE;
    case IDC_OPT2_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_OPT2_UP:
      OnMove(-1);
      return TRUE;
    case IDC_OPT2_DOWN:
      OnMove(1);
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}
