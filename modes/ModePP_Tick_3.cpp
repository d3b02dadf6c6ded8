/*
 * The page edits the rotation list of a tick mode. LoadData copies the two id lists of the mode
 * data into the check list on the right and then offers the remaining kinds on the left. While the
 * page is open the list controls hold the state: m_chooser adds and moves entries, OnRemove takes
 * them out, and SaveData reads the rows back into the data. Each row carries its kind as item
 * data, because row numbers change with every move.
 */
#include "modes/ModePP_Tick_3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_Tick.h"
#include "modes/ModeSheetHooks.h"
#include "modes/TickKindList.h"
#include "platform/core/TextCompare.h"
#include "tick/TickModeData.h"

namespace {

// The page's texts, in the order of their strings from IDS_TICK3_TEXT_FIRST.
enum Tick3TextId : UINT {
  kTick3TextCaption = 0,
  kTick3TextOffered,
  kTick3TextRotated,
  kTick3TextAdd,
  kTick3TextRemove,
};

std::string Tick3Text(Tick3TextId text) { return LoadString(IDS_TICK3_TEXT_FIRST + text); }

// The kind is the offset from the base string: kind 3 takes IDS_TICK_KIND_NAME_BASE + 3. Names
// must differ between kinds, since FillOffered tells by name whether a kind is chosen.
std::string Tick3KindName(int kind) { return LoadString(IDS_TICK_KIND_NAME_BASE + static_cast<UINT>(kind)); }

}  // namespace

// m_chooser is given both lists by reference, so the header declares them ahead of it: they are
// constructed before it and destroyed after it.
CModePP_Tick_3::CModePP_Tick_3()
    : CModePropertyPage(IDD_MODE_TICK_3),
      m_chooser(*this, m_offered, m_rotation, {IDC_TICK3_ADD, IDC_TICK3_REMOVE, IDC_TICK3_UP, IDC_TICK3_DOWN},
                CModeChooserLists::InsertWhenNone::kEnd) {}

CTickModeData* CModePP_Tick_3::Data() const { return CModePS_Tick::GetTickDataOf(this); }

void CModePP_Tick_3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Tick3Text(kTick3TextCaption)).Size(450, 350);
  tpl.Static(0, Tick3Text(kTick3TextOffered), CRect(8, 8, 180, 28));
  tpl.Static(0, Tick3Text(kTick3TextRotated), CRect(250, 8, 420, 28));
  tpl.Button(IDC_TICK3_ADD, Tick3Text(kTick3TextAdd), CRect(186, 120, 244, 144));
  tpl.Button(IDC_TICK3_REMOVE, Tick3Text(kTick3TextRemove), CRect(186, 150, 244, 174));
}

// The lists and move buttons are made here, not in the template, so LoadData has to come last. If
// the tooltip window fails, the method returns before loading and the lists stay empty.
BOOL CModePP_Tick_3::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_offered.CreateListBox(this, IDC_TICK3_OFFERED, CRect(8, 30, 180, 330));
  m_rotation.Create(WS_CHILD | WS_VISIBLE, CRect(250, 30, 410, 330), this, IDC_TICK3_ROTATION);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(416, 150, 440, 174), this, IDC_TICK3_UP);
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(416, 180, 440, 204), this, IDC_TICK3_DOWN);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) return FALSE;
  m_toolTip->AddTool(IDC_TICK3_UP, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddTool(IDC_TICK3_DOWN, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  m_btnUp.SetIcon(&m_buttonImages, kModeImageUp);
  m_btnDown.SetIcon(&m_buttonImages, kModeImageDown);
  m_btnUp.SetBtnStyle(kModeIconStyleList, 1);
  m_btnDown.SetBtnStyle(kModeIconStyleList, 1);
  LoadData();
  return TRUE;
}

// The offered kinds not yet in the rotation, the first selected.
void CModePP_Tick_3::FillOffered() {
  m_availableKinds = GetOfferedTickKinds(IsModeSheetEditSystemPage());
  m_offered.ResetContent();
  for (int kind : m_availableKinds) {
    const std::string name = Tick3KindName(kind);
    if (m_chooser.IsChosen(name)) continue;
    const int index = m_offered.AddString(name);
    // Skipped kinds make row and kind drift apart: of the kinds 1, 2, 3 with 2 in the rotation,
    // row 1 holds kind 3.
    m_offered.SetItemData(index, static_cast<UINT_PTR>(kind));
  }
  // With nothing left to offer, -1 clears the selection.
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
}

// The rotation is filled before FillOffered runs, which leaves out the names that the chooser
// reports as chosen.
void CModePP_Tick_3::LoadData() {
  CTickModeData* data = Data();
  if (data == nullptr) return;
  m_rotate = data->GetRotatePaneID();
  m_selectRotate = data->GetSelectRotatePaneID();
  m_rotation.ResetContent();
  for (UINT kind : m_rotate) {
    const int index = m_rotation.AddString(Tick3KindName(static_cast<int>(kind)));
    m_rotation.SetItemData(index, kind);
    const bool selected = std::find(m_selectRotate.begin(), m_selectRotate.end(), kind) != m_selectRotate.end();
    m_rotation.SetCheck(index, selected ? 1 : 0);
  }
  // The last row becomes current; for an empty rotation this is -1, no selection.
  m_rotation.SetCurSel(m_rotation.GetCount() - 1);
  m_chooser.UpdateMoveButtons();
  FillOffered();
  if (m_rotation.GetCount() > 0 && m_rotation.GetCurSel() < 0) m_rotation.SetCurSel(0);
  m_chooser.UpdateAddRemove();
}

void CModePP_Tick_3::OnRemove() {
  if (m_chooser.RemoveSelected().empty()) return;
  // Refilling the whole list, instead of appending the removed name, puts the kind back at its
  // place in the offered order. A kind that is not offered does not reappear.
  FillOffered();
  m_chooser.UpdateMoveButtons();
  m_chooser.UpdateAddRemove();
}

BOOL CModePP_Tick_3::SaveData() {
  CTickModeData* data = Data();
  // Without the list's window there are no rows to read, and saving would empty the stored
  // rotation.
  if (data == nullptr || m_rotation.GetSafeHwnd() == nullptr) return FALSE;
  std::vector<UINT> rotate;
  std::vector<UINT> selected;
  for (int i = 0; i < m_rotation.GetCount(); ++i) {
    const auto kind = static_cast<UINT>(m_rotation.GetItemData(i));
    rotate.push_back(kind);
    // The selected kinds are always a subset of the rotation, in the same order: rows 5 checked, 2
    // unchecked, 7 checked give {5, 2, 7} and {5, 7}.
    if (m_rotation.GetCheck(i) == 1) selected.push_back(kind);
  }
  data->SetRotatePaneID(std::move(rotate));
  data->SetSelectRotatePaneID(std::move(selected));
  return TRUE;
}

BOOL CModePP_Tick_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_TICK3_OFFERED && code == LBN_DBLCLK) {
    m_chooser.Add();
    return TRUE;
  }
  if (id == IDC_TICK3_OFFERED && code == LBN_SELCHANGE) {
    m_chooser.OnAvailableSelected();
    return TRUE;
  }
  if (id == IDC_TICK3_ROTATION && code == LBN_SELCHANGE) {
    m_chooser.UpdateMoveButtons();
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_TICK3_ADD:
      m_chooser.Add();
      return TRUE;
    case IDC_TICK3_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_TICK3_UP:
      m_chooser.Move(-1);
      return TRUE;
    case IDC_TICK3_DOWN:
      m_chooser.Move(1);
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}
