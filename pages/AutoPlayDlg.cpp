/*
 * Lets the user create, change, delete and rename play lists, and assign one of them to a frame.
 * The rows of the list control follow the order of the play list set, so a row number doubles as
 * an index into the set. Creating, changing and deleting alter the set, save it and refill the
 * control; a rename saves but leaves the new text to the control. These edits are written at once,
 * so they do not wait for OK, which only assigns the selected list to the frame.
 */
#include "pages/AutoPlayDlg.h"

#include <string>

#include "config/Config.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/PageListConstants.h"
#include "pages/PlayList.h"
#include "pages/PlayListEditor.h"
#include "pages/SubAutoDlg.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"

namespace {

// The rectangles are left, top, right, bottom and leave a margin of 8 inside the 356 by 288
// dialog. The buttons are 26 high with gaps of 6, so the view button starts at 130 + 6 = 136.
const CRect kPlayListRect(8, 8, 260, 280);
const CRect kPlayNewRect(268, 8, 348, 34);
const CRect kPlayChangeRect(268, 40, 348, 66);
const CRect kPlayDeleteRect(268, 72, 348, 98);
const CRect kPlayRenameRect(268, 104, 348, 130);
const CRect kPlayOkRect(268, 254, 348, 280);
const CRect kPlayViewRect(268, 136, 348, 162);
// Only the starting width: the details view replaces it with one fitted to the names.
constexpr int kPlayNameColumnWidth = 240;

}  // namespace

CAutoPlayDlg::CAutoPlayDlg(CPlayListSet& set, int frame, CWnd* parent)
    : CDialog(IDD_AUTOPLAY, parent), m_set(set), m_frame(frame) {}

// The list and the view button are not part of the template; OnInitDialog creates them once the
// dialog window exists to be their parent.
void CAutoPlayDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_PLAY_DIALOG_CAPTION)).Size(356, 288);
  tpl.Button(IDC_PAGELIST_BUTTON1, "&A +", kPlayNewRect);
  tpl.Button(IDC_PAGELIST_BUTTON2, "&M ...", kPlayChangeRect);
  tpl.Button(IDC_PAGELIST_BUTTON3, "&D -", kPlayDeleteRect);
  tpl.Button(IDC_PAGELIST_BUTTON4, "&R ab", kPlayRenameRect);
  tpl.Button(IDOK, LoadString(IDS_PLAY_OK), kPlayOkRect, BS_DEFPUSHBUTTON);
}

BOOL CAutoPlayDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Single selection lets Selected() stand for the whole choice, and the selection stays visible
  // while the focus is on a button.
  m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                kPlayListRect, this, IDC_PAGELIST_LIST);
  // The details view needs a column to show its rows, so this comes before Rebuild applies the
  // view.
  m_list.InsertColumn(0, "Name", LVCFMT_LEFT, kPlayNameColumnWidth);
  m_view.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP, kPlayViewRect, this, static_cast<UINT>(IDC_PAGELIST_VIEW));
  m_view.AddMenuItem(kPlayViewList, LoadString(IDS_PLAY_VIEW_LIST));
  m_view.AddMenuItem(kPlayViewDetails, LoadString(IDS_PLAY_VIEW_DETAILS));
  Rebuild();
  return TRUE;
}

// Emptying the control drops the selection, so the buttons that need one go grey until the user
// picks a row again. Applying the view once more refits the column to the current names.
void CAutoPlayDlg::Rebuild() {
  m_list.DeleteAllItems();
  for (int i = 0; i < m_set.GetCount(); ++i) m_list.InsertItem(i, m_set.GetAt(i)->GetName());
  ApplyView(m_viewCommand);
  UpdateButtons();
}

void CAutoPlayDlg::ChooseView() {
  m_view.CheckMenuItem(kPlayViewList, m_viewCommand == kPlayViewList);
  m_view.CheckMenuItem(kPlayViewDetails, m_viewCommand == kPlayViewDetails);
  // A menu closed without a choice returns neither command, and the view stays as it is.
  const UINT command = m_view.TrackMenu();
  if (command == kPlayViewList || command == kPlayViewDetails) ApplyView(command);
}

// The command is remembered so that Rebuild can apply it again and ChooseView can tick it.
void CAutoPlayDlg::ApplyView(UINT command) {
  m_viewCommand = command;
  if (command == kPlayViewList) {
    m_list.SetView(LV_VIEW_LIST);
    return;
  }
  m_list.SetView(LV_VIEW_DETAILS);
  // The one column fits the longest name (and its heading).
  m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
}

// Gives -1 when no row is selected; the callers rely on GetAt returning null for that or test the
// sign themselves.
int CAutoPlayDlg::Selected() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

void CAutoPlayDlg::UpdateButtons() {
  const BOOL selected = Selected() >= 0;
  // The button for a new list is left out because it needs no selection.
  for (int id : {IDC_PAGELIST_BUTTON2, IDC_PAGELIST_BUTTON3, IDC_PAGELIST_BUTTON4, static_cast<int>(IDOK)})
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(selected);
}

void CAutoPlayDlg::Save() { m_set.Save(CConfig::GetUserDataPath()); }

// The caller owns the page and keeps it alive past the sheet, since it reads the editor's result
// after this returns TRUE.
BOOL CAutoPlayDlg::RunChooser(CSubAutoDlg& pages, UINT title) {
  CPropertySheet sheet(LoadString(title), this);
  sheet.AddPage(&pages);
  return sheet.DoModal() == IDOK;
}

void CAutoPlayDlg::NewList() {
  CSubAutoDlg pages(CPlayListEditor::kModeNew, nullptr, &m_set);
  if (!RunChooser(pages, IDS_PLAY_NEW_TITLE)) return;
  m_set.Add(pages.GetEditor().MakeList(pages.GetListName(), NewListID(), pages.GetSeconds()));
  Save();
  Rebuild();
}

void CAutoPlayDlg::ChangeList() {
  CPlayList* list = m_set.GetAt(Selected());
  if (list == nullptr) return;
  CSubAutoDlg pages(CPlayListEditor::kModeChange, list, &m_set);
  if (!RunChooser(pages, IDS_PLAY_CHANGE_TITLE)) return;
  // The id is copied because the list is about to be replaced and must not be read after that.
  // Name and id carry over to the new list.
  const std::string id = list->GetID();
  m_set.ReplaceByID(id, pages.GetEditor().MakeList(list->GetName(), id, pages.GetSeconds()));
  Save();
  Rebuild();
}

void CAutoPlayDlg::DeleteList() {
  CPlayList* list = m_set.GetAt(Selected());
  if (list == nullptr) return;
  if (kvShowMessage(IDS_PLAY_DELETE_CONFIRM, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  m_set.RemoveByID(list->GetID());
  Save();
  Rebuild();
}

// The return value tells the control whether to keep the typed text. A null text means the edit
// was cancelled. The check's answer has three meanings: negative refuses silently, positive is the
// string id of the message to show, and zero accepts.
BOOL CAutoPlayDlg::EndRename(int item, const char* text) {
  CPlayList* list = m_set.GetAt(item);
  if (list == nullptr || text == nullptr) return FALSE;
  const int refused = CheckPlayListRename(text, item, m_set);
  if (refused < 0) return FALSE;
  if (refused > 0) {
    kvShowMessage(static_cast<UINT>(refused), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  list->SetName(text);
  Save();
  return TRUE;
}

BOOL CAutoPlayDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDC_PAGELIST_BUTTON1: NewList(); return TRUE;
    case IDC_PAGELIST_BUTTON2: ChangeList(); return TRUE;
    case IDC_PAGELIST_BUTTON3: DeleteList(); return TRUE;
    case IDC_PAGELIST_BUTTON4:
      // This only opens the label for editing; the finished text arrives later in OnNotify.
      if (Selected() >= 0) m_list.EditLabel(Selected());
      return TRUE;
    case IDC_PAGELIST_VIEW:
      if (HIWORD(wParam) == BN_CLICKED) ChooseView();
      return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

BOOL CAutoPlayDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->idFrom != static_cast<UINT_PTR>(IDC_PAGELIST_LIST))
    return CDialog::OnNotify(wParam, lParam, result);
  // The control reads its answer from result, while returning TRUE only marks the notification as
  // handled.
  if (header->code == LVN_ENDLABELEDIT) {
    const auto* info = reinterpret_cast<const NMLVDISPINFO*>(lParam);
    *result = EndRename(info->item.iItem, info->item.pszText);
    return TRUE;
  }
  // The buttons follow the selection on clicks too, and FALSE leaves the notification open to
  // further handling.
  if (header->code == LVN_ITEMCHANGED || header->code == NM_CLICK) UpdateButtons();
  return FALSE;
}

void CAutoPlayDlg::OnOK() {
  const int selected = Selected();
  // Without a selection the dialog stays open and the frame keeps its list.
  if (selected < 0) return;
  m_set.SetListForFrame(m_frame, selected);
  CDialog::OnOK();
}
