/*
 * Lets the user move kinds between an offered list and the rotation, order the rotation and check
 * entries in it. The two list boxes are the page's working state: an entry's text is the kind's
 * name and its item data the kind's number, and WriteModeData reads the rotation straight from its
 * list. Adding and removing take a kind in the rotation out of the offered list, matching by text.
 * After such a change the button updates run with the new selection.
 */
#include "modes/wizard/WizardPP_Tick_5.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeChooserLists.h"
#include "modes/ModeSheetHooks.h"
#include "modes/TickKindList.h"
#include "modes/wizard/WizardTwoLists.h"
#include "modes/ModeListEntries.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/TickModeData.h"

namespace {

constexpr DWORD kMoveButtonStyle = 2;
// The labels, from the tick settings page's rotation texts (36170 + n).
constexpr UINT kTextOffered = IDS_TICK3_TEXT_FIRST + 1;
constexpr UINT kTextRotated = IDS_TICK3_TEXT_FIRST + 2;
constexpr UINT kTextAdd = IDS_TICK3_TEXT_FIRST + 3;
constexpr UINT kTextRemove = IDS_TICK3_TEXT_FIRST + 4;

std::string KindName(int kind) { return LoadString(IDS_TICK_KIND_NAME_BASE + static_cast<UINT>(kind)); }

// The first entry whose text begins with the text, ignoring case; -1 for none.
int FindPrefix(const CListBox& list, const std::string& text) {
  // With the text "ab", the entry "ABC" matches on its first two characters, while "a" is too
  // short to match.
  for (int i = 0; i < list.GetCount(); ++i) {
    const std::string entry = list.GetText(i);
    if (entry.size() >= text.size() && EqualsNoCase(entry.substr(0, text.size()), text)) return i;
  }
  return -1;
}

}  // namespace

CWizardPP_Tick_5::CWizardPP_Tick_5() : CWizardStepPage(IDD_WIZARD_TICK_5, PM_TICK, TickWizardStepTexts(), 5, false) {}

CWizardPP_Tick_5::~CWizardPP_Tick_5() = default;

void CWizardPP_Tick_5::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_TICK_STEP_CAPTION));
  tpl.Static(0, LoadString(kTextOffered), CRect(8, 8, 160, 26));
  tpl.Static(0, LoadString(kTextRotated), CRect(222, 8, 374, 26));
  tpl.Button(IDC_WIZARD_TICK_ADD, LoadString(kTextAdd), CRect(164, 120, 218, 144));
  tpl.Button(IDC_WIZARD_TICK_REMOVE, LoadString(kTextRemove), CRect(164, 150, 218, 174));
}

BOOL CWizardPP_Tick_5::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  for (int id : {IDC_WIZARD_STEP_PLACE, IDC_WIZARD_SEPARATOR})
    if (CWnd* place = GetDlgItem(id)) place->ShowWindow(SW_HIDE);
  // The lists and the move buttons are created here and not in the template. They must exist
  // before InitControls, which fills the lists and updates the buttons.
  m_offered.CreateListBox(this, IDC_WIZARD_TICK_OFFERED, CRect(8, 28, 160, 310));
  m_rotation.Create(WS_CHILD | WS_VISIBLE, CRect(222, 28, 374, 310), this, IDC_WIZARD_TICK_ROTATION);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) return FALSE;
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_up.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(380, 140, 404, 164), this, IDC_WIZARD_TICK_UP);
  m_down.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(380, 170, 404, 194), this, IDC_WIZARD_TICK_DOWN);
  m_up.SetIcon(&m_buttonImages, kModeImageUp);
  m_down.SetIcon(&m_buttonImages, kModeImageDown);
  for (CKVIconButton* button : {&m_up, &m_down}) button->SetXButtonStyle(kMoveButtonStyle, TRUE);
  m_toolTip->AddWindowTool(&m_up, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddWindowTool(&m_down, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  InitControls();
  return TRUE;
}

std::vector<int> CWizardPP_Tick_5::GetOffered() const {
  std::vector<int> kinds;
  for (int i = 0; i < m_offered.GetCount(); ++i) kinds.push_back(static_cast<int>(m_offered.GetItemData(i)));
  return kinds;
}

std::vector<int> CWizardPP_Tick_5::GetRotation() const {
  std::vector<int> kinds;
  for (int i = 0; i < m_rotation.GetCount(); ++i) kinds.push_back(static_cast<int>(m_rotation.GetItemData(i)));
  return kinds;
}

std::vector<int> CWizardPP_Tick_5::GetChecked() const {
  std::vector<int> kinds;
  for (int i = 0; i < m_rotation.GetCount(); ++i)
    if (m_rotation.GetCheck(i) != 0) kinds.push_back(static_cast<int>(m_rotation.GetItemData(i)));
  return kinds;
}

// The order of the rotation list is the order that is saved. The checked kinds go into a second
// list, which InitControls later matches against the first by number.
void CWizardPP_Tick_5::WriteModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  std::vector<UINT> rotation;
  for (int kind : GetRotation()) rotation.push_back(static_cast<UINT>(kind));
  std::vector<UINT> checked;
  for (int kind : GetChecked()) checked.push_back(static_cast<UINT>(kind));
  tick->SetRotatePaneID(std::move(rotation));
  tick->SetSelectRotatePaneID(std::move(checked));
}

// Rebuilds the list in full, including kinds that are already in the rotation, so
// RemoveChosenFromAvailable has to follow.
void CWizardPP_Tick_5::FillAvailable() {
  m_offered.ResetContent();
  for (int kind : GetOfferedTickKinds(IsModeSheetEditSystemPage())) {
    const int index = m_offered.AddString(KindName(kind));
    m_offered.SetItemData(index, static_cast<UINT_PTR>(kind));
  }
}

// Takes the names in the rotation out of a freshly filled offered list, then selects that list's
// first entry, or none when it is empty. The rotation gets a selection only if it has entries and
// none is selected, so one set by the caller stays.
void CWizardPP_Tick_5::RemoveChosenFromAvailable() {
  for (int i = 0; i < m_rotation.GetCount(); ++i)
    if (const int found = FindPrefix(m_offered, m_rotation.GetText(i)); found >= 0) m_offered.DeleteString(found);
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
  if (m_rotation.GetCount() > 0 && m_rotation.GetCurSel() < 0) m_rotation.SetCurSel(0);
}

void CWizardPP_Tick_5::UpdateButtons(int index) {
  UpdateWizardMoveButtons(this, m_rotation, m_up, m_down, index, IDC_WIZARD_TICK_ADD, IDC_WIZARD_TICK_REMOVE);
}

void CWizardPP_Tick_5::ClosingUpdate() {
  UpdateWizardAddRemoveButtons(this, m_offered, m_rotation, IDC_WIZARD_TICK_ADD, IDC_WIZARD_TICK_REMOVE);
}

void CWizardPP_Tick_5::InitControls() {
  FillAvailable();
  m_rotation.ResetContent();
  auto* tick = dynamic_cast<CTickModeData*>(GetOwnCopy());
  if (tick != nullptr) {
    for (UINT kind : tick->GetRotatePaneID()) {
      const int index = m_rotation.AddString(KindName(static_cast<int>(kind)));
      m_rotation.SetItemData(index, kind);
    }
    // The last entry starts out selected; with an empty rotation count - 1 is -1, which means no
    // selection.
    m_rotation.SetCurSel(m_rotation.GetCount() - 1);
    UpdateButtons(m_rotation.GetCount() - 1);
    // Checks are restored by number. A checked kind that is not in the rotation finds no entry and
    // is passed over; the break stops at the first entry with that number.
    for (UINT kind : tick->GetSelectRotatePaneID())
      for (int i = 0; i < m_rotation.GetCount(); ++i)
        if (m_rotation.GetItemData(i) == kind) {
          m_rotation.SetCheck(i, 1);
          break;
        }
  }
  RemoveChosenFromAvailable();
  CWizardStepPage::InitControls();
}

// Compares the whole text, where FindPrefix compares only its beginning.
bool CWizardPP_Tick_5::InRotation(const std::string& text) const {
  for (int i = 0; i < m_rotation.GetCount(); ++i)
    if (EqualsNoCase(m_rotation.GetText(i), text)) return true;
  return false;
}

void CWizardPP_Tick_5::OnAdd() {
  const int selected = m_offered.GetCurSel();
  if (selected < 0) {
    kvShowMessage(IDS_MODE_NO_SELECTION, MB_OK | MB_ICONEXCLAMATION);
    ClosingUpdate();
    return;
  }
  const std::string text = m_offered.GetText(selected);
  if (InRotation(text)) {
    // Never twice in the rotation.
    GotoDlgCtrl(GetDlgItem(IDC_WIZARD_TICK_REMOVE));
    Enable(IDC_WIZARD_TICK_ADD, FALSE);
    return;
  }
  // The new entry goes behind the selected one: with four entries and selection 1 it is inserted
  // at 2, and with no selection at 4, the end.
  const int at = m_rotation.GetCurSel() >= 0 ? m_rotation.GetCurSel() + 1 : m_rotation.GetCount();
  const int index = m_rotation.InsertString(at, text);
  // The number must be read before the offered entry is deleted below, because the index then no
  // longer belongs to it.
  m_rotation.SetItemData(index, m_offered.GetItemData(selected));
  m_rotation.SetCheck(index, 1);
  m_rotation.SetCurSel(index);
  UpdateButtons(index);
  m_offered.DeleteString(selected);
  const int left = m_offered.GetCount();
  // Selects the entry that moved into the gap, or else the new last one: of five entries, deleting
  // index 2 selects 2 again and deleting index 4 selects 3.
  m_offered.SetCurSel(left == 0 ? -1 : (selected < left ? selected : left - 1));
  ClosingUpdate();
}

void CWizardPP_Tick_5::OnRemove() {
  const int selected = m_rotation.GetCurSel();
  if (selected < 0) {
    kvShowMessage(IDS_MODE_NO_SELECTION, MB_OK | MB_ICONEXCLAMATION);
    ClosingUpdate();
    return;
  }
  const int count = m_rotation.GetCount();
  // The next selection is worked out from the count before the deletion: of four entries, removing
  // index 1 selects 1 again, the entry that moved up, and removing index 3 selects 2. Removing the
  // sole entry gives -1.
  const int next = count == 1 ? -1 : (selected == count - 1 ? selected - 1 : selected);
  m_rotation.DeleteString(selected);
  m_rotation.SetCurSel(next);
  // The removed kind goes back to its place among the offered ones.
  FillAvailable();
  // The list was just rebuilt in full, so the kinds still in the rotation are taken out again. The
  // removed kind reappears only if GetOfferedTickKinds lists it.
  RemoveChosenFromAvailable();
  UpdateButtons(next);
  ClosingUpdate();
}

// A step of -1 moves up and 1 moves down. Moving the first entry up gives other = -1 and is
// ignored, as is moving the last one down.
void CWizardPP_Tick_5::OnMove(int step) {
  const int selected = m_rotation.GetCurSel();
  if (selected < 0) {
    kvShowMessage(IDS_MODE_NO_SELECTION, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const int other = selected + step;
  if (other < 0 || other >= m_rotation.GetCount()) return;
  // The entry travels with its text, its kind and its check.
  UpdateButtons(MoveListEntry(m_rotation, selected, other));
}

BOOL CWizardPP_Tick_5::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_WIZARD_TICK_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_WIZARD_TICK_OFFERED && code == LBN_SELCHANGE) {
    const int selected = m_offered.GetCurSel();
    const bool taken = selected >= 0 && InRotation(m_offered.GetText(selected));
    if (taken) GotoDlgCtrl(GetDlgItem(IDC_WIZARD_TICK_REMOVE));
    Enable(IDC_WIZARD_TICK_ADD, !taken);
    return TRUE;
  }
  if (id == IDC_WIZARD_TICK_ROTATION && code == LBN_SELCHANGE) {
    UpdateButtons(m_rotation.GetCurSel());
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_TICK_ADD:
      OnAdd();
      return TRUE;
    case IDC_WIZARD_TICK_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_WIZARD_TICK_UP:
      OnMove(-1);
      return TRUE;
    case IDC_WIZARD_TICK_DOWN:
      OnMove(1);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
