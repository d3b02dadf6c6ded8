/*
 * Builds and runs the frame that the folder-list dialogs share: a folder list with optional tool
 * buttons, name row, page number and place band. The derived class describes its variant in
 * Spec(), which BuildTemplate reads for the plain controls and OnInitDialog for the custom ones.
 * OnInitDialog then hooks up the list's notifications and calls FillList, from which a derived
 * class can call ShowFolder. From there, list events reach OnListNotify and button clicks reach
 * OnToolButton, and both lead to UpdateButtons, which brings the buttons back in line with the
 * list. The client size is handed to RememberedSize() on destruction and applied again when the
 * next dialog opens.
 */
#include "pages/dialogs/PageFolderDlg.h"

#include <algorithm>

#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SysColor.h"

namespace {

// The frame's layout, in pixels.
constexpr int kPfdDlgWidth = 600;
constexpr int kPfdDlgHeight = 430;
constexpr int kPfdMargin = 8;
constexpr int kPfdBandWidth = 76;
constexpr int kPfdToolButtonSize = 24;
constexpr int kPfdViewButtonWidth = 36;
constexpr int kPfdListTop = 38;
// The height kept free below the list: 8 of space, the name row of 24, a gap of 12 and the button
// row of 24 make 68, which leaves 20 under the buttons. Changing a row means checking this sum.
constexpr int kPfdBottomRows = 88;
constexpr int kPfdRowHeight = 24;
constexpr int kPfdButtonWidth = 84;
// The tops of the name row and of the row of check boxes and buttons below the list, in a client area h high.
int NameRowTop(int h) { return h - kPfdBottomRows + 8; }
int ButtonRowTop(int h) { return NameRowTop(h) + kPfdRowHeight + 12; }
constexpr const char* kPfdNameForbidden = "/\\<>:\"|";
// The mark Windows expects in the high word of the answer to DM_GETDEFID, telling that the low
// word holds a default button's id.
constexpr DWORD PfdDC_HASDEFID = 0x534B;

// Counts characters, not bytes: in UTF-8 each byte of the form 10xxxxxx continues a character, so
// only the others are counted. "確定" has six bytes and counts as 2.
size_t PfdCharCount(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The first count characters of a UTF-8 text.
std::string PfdFirstChars(const std::string& text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // The cut falls just before the first byte of the next character, so no multi-byte character
      // is split. For "a確b" and a count of 2 it happens at byte 4 and gives "a確".
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

// The empty test comes first because back() must not be called on an empty string; an empty folder
// gives the bare name, without a leading slash.
std::string PfdJoinFolder(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Tells whether path is root itself or lies below it, ignoring the case of ASCII letters. The
// character after the matching head must be a slash, so "/data/pages2" does not count as inside
// "/data/page" or "/data/pages".
bool PfdInsideNoCase(const std::string& root, const std::string& path) {
  if (path.size() < root.size()) return false;
  std::string head = path.substr(0, root.size());
  std::string r = root;
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
  return head == r && (path.size() == root.size() || path[root.size()] == '/');
}

}  // namespace

// The derived class chooses the list object and hands over its ownership. It must not be null,
// since OnInitDialog uses it untested; its window is created only there.
CPageFolderDlg::CPageFolderDlg(UINT templateId, CWnd* parent, std::unique_ptr<CKVFolderListCtrl> list)
    : CResizeDialog(templateId, parent), m_list(std::move(list)) {}

CPageFolderDlg::~CPageFolderDlg() = default;

// The four tool buttons are found by their distance from IDC_PD_UP, so the ids up to IDC_PD_RENAME
// must stay consecutive and in the order of m_buttons. The result is null when the variant has no
// such button.
CKVIconButton* CPageFolderDlg::GetToolButton(int id) const {
  if (id >= IDC_PD_UP && id <= IDC_PD_RENAME) return m_buttons[id - IDC_PD_UP].get();
  if (id == IDC_PD_PLACE && m_place) return m_place.get();
  return nullptr;
}

// A missing value, or one other than 1, counts as 0 (icons), so callers only ever see 0 or 1.
int CPageFolderDlg::ReadDisplayStyle() {
  DWORD style = 0;
  if (!GetUserRegDword(kPdRegSection, kPdRegDisplayStyle, &style)) return 0;
  return style == 1 ? 1 : 0;
}

void CPageFolderDlg::WriteDisplayStyle(int style) {
  SetUserRegDword(kPdRegSection, kPdRegDisplayStyle, static_cast<DWORD>(style));
}

// The stored choice and the list's own style numbers differ: 0 becomes kPdDispIcons (1) and 1
// becomes kPdDispDetails (4).
int CPageFolderDlg::ListStyleOf(int displayStyle) { return displayStyle == 1 ? kPdDispDetails : kPdDispIcons; }

void CPageFolderDlg::BuildTemplate(CDialogTemplate& tpl) {
  const FrameSpec spec = Spec();
  const int w = kPfdDlgWidth;
  const int h = kPfdDlgHeight;
  // With the place band the content starts at 8 + 76 + 8 = 92, without it at 8. OnInitDialog
  // repeats this sum for the list and the spin box, so both must change together.
  const int left = spec.band ? kPfdMargin + kPfdBandWidth + kPfdMargin : kPfdMargin;
  tpl.Caption(LoadString(spec.captionId)).Size(w, h).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
  if (spec.folderCaptionId != 0)
    tpl.Static(spec.folderCaptionId, LoadString(spec.folderCaptionText), CRect(left, kPfdMargin + 4, w / 2, kPfdListTop - 6));
  const int rowA = NameRowTop(h);
  const int rowB = ButtonRowTop(h);
  if (spec.nameBox) {
    tpl.Static(IDC_PD_NAME_LABEL, LoadString(IDS_NAME_LABEL), CRect(left, rowA + 4, left + 60, rowA + kPfdRowHeight));
    tpl.Edit(IDC_PD_NAME, CRect(left + 64, rowA, w - kPfdMargin, rowA + kPfdRowHeight));
  }
  int x = left;
  if (spec.pageNumber) {
    tpl.CheckBox(IDC_PD_PAGENO_CHECK, LoadString(IDS_PAGE_NUMBER), CRect(x, rowB, x + 70, rowB + kPfdRowHeight));
    // Leaves room for the spin box, which OnInitDialog creates later: the check box takes 70, the
    // spin box runs from 74 to 154, and the next control starts at 166.
    x += 70 + 80 + 16;
  }
  if (spec.systemPage) tpl.CheckBox(IDC_PD_SYSTEM_PAGE, LoadString(IDS_SYSTEM_PAGE), CRect(x, rowB, x + 110, rowB + kPfdRowHeight));
  if (spec.extraButtonId != 0)
    tpl.Button(spec.extraButtonId, LoadString(spec.extraButtonText),
               CRect(w - 3 * (kPfdButtonWidth + kPfdMargin), rowB, w - 2 * (kPfdButtonWidth + kPfdMargin), rowB + kPfdRowHeight));
  tpl.Button(IDC_PD_NODEFAULT, "", CRect(0, 0, 1, 1));
  tpl.Button(IDOK, "確定", CRect(w - 2 * (kPfdButtonWidth + kPfdMargin), rowB,
                                                         w - kPfdButtonWidth - 2 * kPfdMargin, rowB + kPfdRowHeight),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, "取消",
             CRect(w - kPfdButtonWidth - kPfdMargin, rowB, w - kPfdMargin, rowB + kPfdRowHeight));
}

BOOL CPageFolderDlg::OnInitDialog() {
  const FrameSpec spec = Spec();
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  const int left = spec.band ? kPfdMargin + kPfdBandWidth + kPfdMargin : kPfdMargin;
  if (CWnd* hidden = GetDlgItem(IDC_PD_NODEFAULT)) hidden->ShowWindow(SW_HIDE);

  m_tools.Create(GetResBitmapPath(IDB_PD_TOOLS), kPdSmallIcon, kPdMaskColour);
  m_places.Create(GetResBitmapPath(IDB_PD_PLACES), kPdPlaceIcon, kPdMaskColour);

  // Without a name row the list reaches down to the buttons' row, so a third row of layouts shows whole.
  const int listBottom = spec.nameBox ? h - kPfdBottomRows : ButtonRowTop(h) - kPfdMargin;
  // In a client area 430 high the list ends at 342 above a name row, or at 378 when there is none.
  const CRect listRect(left, kPfdListTop, w - kPfdMargin, listBottom);
  m_list->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, listRect, this, IDC_PD_LIST);
  SetResize(IDC_PD_LIST, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);

  int right = w - kPfdMargin;
  if (spec.viewButtonId != 0) {
    m_view = std::make_unique<CCoolBtn>();
    m_view->Create("", WS_CHILD | WS_VISIBLE, CRect(right - kPfdViewButtonWidth, 8, right, 8 + kPfdToolButtonSize), this,
                   static_cast<UINT>(spec.viewButtonId));
    m_view->SetIcon(&m_tools, kPdIconView);
    m_view->SetBtnStyle(kPdToolBtnStyle, 1);
    m_view->AddMenuItem(kPdViewMenuFirst, LoadString(IDS_VIEW_ICONS));
    m_view->AddMenuItem(kPdViewMenuFirst + 1, LoadString(IDS_VIEW_DETAILS));
    SetResize(m_view.get(), SZ_TOP_RIGHT, SZ_TOP_RIGHT);
    right -= kPfdViewButtonWidth + 4;
  }
  if (spec.toolButtons) {
    const int icons[4] = {kPdIconUp, kPdIconDelete, kPdIconNewFolder, kPdIconRename};
    // Placed from the right edge inwards, so the last button comes first and the row still reads
    // up, delete, new folder, rename. With a client width of 600 and a view button, rename ends at
    // 552 and up starts at 450.
    for (int i = 3; i >= 0; --i) {
      m_buttons[i] = std::make_unique<CKVIconButton>();
      m_buttons[i]->Create("", WS_CHILD | WS_VISIBLE, CRect(right - kPfdToolButtonSize, 8, right, 8 + kPfdToolButtonSize),
                           this, static_cast<UINT>(IDC_PD_UP + i));
      m_buttons[i]->SetIcon(&m_tools, icons[i]);
      m_buttons[i]->SetBtnStyle(kPdToolBtnStyle, 1);
      SetResize(m_buttons[i].get(), SZ_TOP_RIGHT, SZ_TOP_RIGHT);
      right -= kPfdToolButtonSize + 2;
    }
  }
  if (spec.placeButton) {
    m_place = std::make_unique<CKVIconButton>();
    m_place->Create("", WS_CHILD | WS_VISIBLE, CRect(kPfdMargin, kPfdListTop, kPfdMargin + kPfdBandWidth, kPfdListTop + 64), this,
                    IDC_PD_PLACE);
    m_place->SetIcon(&m_places, spec.placeIcon);
    m_place->SetBtnStyle(kPdPlaceBtnStyle, 1);
    m_place->SetCheck(1);
  }
  if (spec.pageNumber) {
    // The same sum as ButtonRowTop(h), written out; it has to agree with it, or the spin box
    // leaves the line of its check box.
    const int rowB = h - kPfdBottomRows + 8 + kPfdRowHeight + 12;
    m_spin = std::make_unique<CKVSpinBox>();
    m_spin->Create(WS_CHILD | WS_VISIBLE, CRect(left + 74, rowB, left + 74 + 80, rowB + kPfdRowHeight), this,
                   IDC_PD_PAGENO_SPIN);
    m_spin->SetRange(kPdPageNoFirst, kPdPageNoLast);
    SetResize(m_spin.get(), SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  }
  for (int id : {IDOK, IDCANCEL, spec.extraButtonId})
    if (id != 0) SetResize(id, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  if (spec.nameBox) {
    SetResize(IDC_PD_NAME, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
    SetResize(IDC_PD_NAME_LABEL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  }
  // These two exist only if BuildTemplate added them, so each is looked up before it is anchored.
  for (int id : {IDC_PD_PAGENO_CHECK, IDC_PD_SYSTEM_PAGE})
    if (GetDlgItem(id) != nullptr) SetResize(id, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  if (spec.folderCaptionId != 0) SetResize(spec.folderCaptionId, SZ_TOP_LEFT, SZ_TOP_RIGHT);

  m_list->ClearCB();
  // The callback is a plain function without captures, so the dialog travels as the user value. It
  // is set before FillList so that notifications sent during the first filling arrive too.
  m_list->SetNotifyProc(
      [](CKVFolderListCtrl*, int code, int index, FLCDrawItem*, LPARAM user) -> LRESULT {
        reinterpret_cast<CPageFolderDlg*>(user)->OnListNotify(code, index);
        return 0;
      },
      reinterpret_cast<LPARAM>(this));
  // Has to be read before FillList, because ShowFolder takes the list's style from m_displayStyle
  // when it is given none.
  m_displayStyle = ReadDisplayStyle();
  FillList();
  UpdateButtons();

  const CSize remembered = RememberedSize();
  if (remembered.cx != 0 && remembered.cy != 0) {
    // The size is kept as the client area the user saw; the frame around it is whatever the desktop draws, so
    // the window is grown by what the client area lacks.
    CRect window, inside;
    GetWindowRect(&window);
    GetClientRect(&inside);
    // If the window is 616 x 469 around a client area of 600 x 430 and 800 x 600 was remembered,
    // it becomes 816 x 639.
    MoveWindow(window.left, window.top, window.Width() + remembered.cx - inside.Width(),
               window.Height() + remembered.cy - inside.Height());
    CenterWindow();
  }
  return TRUE;
}

// A dispStyle of 0 means the user's view choice; another value fixes the style for this dialog.
// The settings go to the list before Show fills it.
void CPageFolderDlg::ShowFolder(DWORD op, int dispStyle, const std::string& root, std::string& remembered,
                                const std::string& extension, BOOL subFolders, const std::string& selectName) {
  m_list->SetOp(op);
  m_list->SetSortStyle(kPdSortStyle);
  m_list->SetDispStyle(dispStyle != 0 ? dispStyle : ListStyleOf(m_displayStyle));
  // A remembered folder outside the root is replaced by the root, also in the caller's variable,
  // so a folder kept from a different root is not opened here.
  if (remembered.empty() || !PfdInsideNoCase(root, remembered)) remembered = root;
  m_list->Show(root, remembered, extension, subFolders, selectName);
}

void CPageFolderDlg::FollowListState(int code) {
  switch (code) {
    case FLCN_CONTENTCHANGED:
    case FLCN_SELCHANGED:
    case FLCN_FOLDERCHANGED:
      UpdateButtons();
      break;
    case FLCN_REFRESHED:
      // OK is switched off before UpdateButtons, so a derived class's override has the last word;
      // the base version does not touch OK.
      if (m_list->GetItemCount() == 0) EnableOK(FALSE);
      UpdateButtons();
      break;
    default:
      break;
  }
}

// The button pointers are null in a variant without tool buttons, hence the tests. Delete and
// rename need a selected item, up needs a parent the list may go to, and new folder is always
// possible.
void CPageFolderDlg::UpdateToolButtons() {
  const bool selected = m_list->GetItemCount() > 0 && m_list->GetSelectedIndex() >= 0;
  if (m_buttons[0]) m_buttons[0]->EnableWindow(m_list->CanMoveUp());
  if (m_buttons[1]) m_buttons[1]->EnableWindow(selected);
  if (m_buttons[3]) m_buttons[3]->EnableWindow(selected);
  if (m_buttons[2]) m_buttons[2]->EnableWindow(TRUE);
}

void CPageFolderDlg::UpdateButtons() { UpdateToolButtons(); }

// A selected folder turns OK into "open folder" and enables it whatever the name box holds.
// Otherwise okText is shown; with requireName OK follows the name box, and without it the enabled
// state stays as the caller left it.
void CPageFolderDlg::ShowOKFor(UINT okText, bool requireName) {
  std::string path, name;
  BOOL folder = FALSE;
  if (GetSelection(path, name, folder) != 0 && folder) {
    EnableOK(TRUE);
    SetOKText(IDS_OK_OPEN_FOLDER);
    return;
  }
  SetOKText(okText);
  if (requireName) EnableOK(GetNameText().empty() ? FALSE : TRUE);
}

// TRUE means the selection was a folder and the list was told to enter it, so a caller can go on
// with its page handling on FALSE.
BOOL CPageFolderDlg::OpenSelectedFolder() {
  std::string path, name;
  BOOL folder = FALSE;
  if (GetSelection(path, name, folder) == 0 || !folder) return FALSE;
  m_list->MoveTo(name);
  UpdateButtons();
  return TRUE;
}

// A folder's name is not copied, so a name typed for saving survives while the user goes through
// folders.
void CPageFolderDlg::CopySelectedName() {
  std::string path, name;
  BOOL folder = FALSE;
  if (GetSelection(path, name, folder) != 0 && !folder) SetNameText(name);
}

void CPageFolderDlg::SetOKText(UINT textId) { SetDlgItemText(IDOK, LoadString(textId)); }

void CPageFolderDlg::EnableOK(BOOL enable) {
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(enable);
}

BOOL CPageFolderDlg::IsOKEnabled() const {
  CWnd* ok = GetDlgItem(IDOK);
  return ok != nullptr && ok->IsWindowEnabled() ? TRUE : FALSE;
}

int CPageFolderDlg::GetSelection(std::string& path, std::string& name, BOOL& folder) const {
  return m_list->GetCurSelInfo(path, name, folder);
}

std::string CPageFolderDlg::GetNameText() const { return GetDlgItemText(IDC_PD_NAME); }

void CPageFolderDlg::SetNameText(const std::string& text) { SetDlgItemText(IDC_PD_NAME, text); }

// Checks the trimmed name in the name box and builds the full path in the list's current folder;
// extension comes without its dot. target is written only on TRUE, that is, after every check has
// passed and an existing file's replacement was confirmed.
BOOL CPageFolderDlg::CheckFileName(const std::string& extension, std::string* target) {
  const std::string name = TrimWhitespace(GetNameText());
  CWnd* box = GetDlgItem(IDC_PD_NAME);
  if (!CCheckFileName::IsValidName(this, name, FALSE)) {
    if (box != nullptr) GotoDlgCtrl(box);
    return FALSE;
  }
  // A dot is refused as well, so the extension appended below is the only one: "a.b" is turned
  // down, while "ab" becomes "ab." plus the extension.
  const bool forbidden = name.find_first_of(kPfdNameForbidden) != std::string::npos || name.find('.') != std::string::npos;
  if (name.empty() || PfdCharCount(name) >= kPdMaxName || forbidden) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_NAME_REFUSED), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  const std::string path = PfdJoinFolder(m_list->GetCurrentFolder(), name + "." + extension);
  // The question is asked only if the path exists, and any answer but Yes returns FALSE, which
  // lets the caller keep the dialog open.
  if (PathExists(path) &&
      kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadString(IDS_ASK_OVERWRITE), {name}),
                       MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return FALSE;
  if (target != nullptr) *target = path;
  return TRUE;
}

void CPageFolderDlg::PressEnter() {
  if (m_list->IsRenaming()) {
    m_list->EndRename(TRUE);
    return;
  }
  // OnOK is called directly here, so the state of the OK button has to be tested first; a disabled
  // OK makes Enter do nothing.
  if (IsOKEnabled()) OnOK();
}

BOOL CPageFolderDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_PD_NAME && code == EN_CHANGE) {
    // The name box holds at most 260 characters.
    const std::string text = GetNameText();
    if (PfdCharCount(text) > kPdMaxName) SetNameText(PfdFirstChars(text, kPdMaxName));
    OnNameChanged();
    return TRUE;
  }
  // The range test comes before the array access and keeps the index within 0 to 3. The view
  // button's id differs between dialogs and can equal another dialog's place button, so it is
  // compared with the id of the button that exists.
  if (code == BN_CLICKED && ((id >= IDC_PD_UP && id <= IDC_PD_RENAME && m_buttons[id - IDC_PD_UP]) ||
                             (m_view && id == m_view->GetDlgCtrlID()))) {
    OnToolButton(id);
    return TRUE;
  }
  if (id == IDOK && m_list->IsRenaming()) {
    // Enter while an item is renamed ends the rename, not the dialog.
    m_list->EndRename(TRUE);
    return TRUE;
  }
  // Cancel during a rename drops only the rename; a second Cancel then reaches the base class.
  if (id == IDCANCEL && m_list->IsRenaming()) {
    m_list->EndRename(FALSE);
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

void CPageFolderDlg::OnToolButton(int id) {
  const int index = m_list->GetSelectedIndex();
  switch (id) {
    case IDC_PD_UP:
      if (m_list->CanMoveUp()) m_list->MoveUp();
      break;
    case IDC_PD_DELETE:
      if (index >= 0) m_list->DoDeleteItem(index);
      break;
    case IDC_PD_RENAME:
      if (index >= 0) m_list->DoUIRenameItem(index);
      break;
    case IDC_PD_NEWFOLDER:
      m_list->DoUINewFolder();
      break;
    default:
      // The view choice changes neither selection nor folder, so this branch returns without
      // updating the buttons.
      if (m_view && id == m_view->GetDlgCtrlID()) ChooseView();
      return;
  }
  UpdateButtons();
}

void CPageFolderDlg::ChooseView() {
  m_view->CheckMenuItem(kPdViewMenuFirst, m_displayStyle == 0);
  m_view->CheckMenuItem(kPdViewMenuFirst + 1, m_displayStyle == 1);
  const UINT command = m_view->TrackMenu();
  // Closing the menu without a choice gives neither command, and the view stays as it was.
  // Otherwise 10001, for example, gives style 1, the details.
  if (command != kPdViewMenuFirst && command != kPdViewMenuFirst + 1) return;
  m_displayStyle = static_cast<int>(command - kPdViewMenuFirst);
  m_list->SetDispStyle(ListStyleOf(m_displayStyle));
  // Without keepViewChoice the choice lasts only as long as this dialog object, and the user's
  // stored setting is untouched.
  if (Spec().keepViewChoice) WriteDisplayStyle(m_displayStyle);
}

// The dialog itself keeps the default button's id and answers both messages from m_defId. With id
// 1 the answer to DM_GETDEFID is 0x534B0001.
LRESULT CPageFolderDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DM_SETDEFID) {
    m_defId = static_cast<int>(wParam);
    return TRUE;
  }
  if (message == DM_GETDEFID) return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(m_defId), PfdDC_HASDEFID));
  return CResizeDialog::WindowProc(message, wParam, lParam);
}

// Worked out from the current client area on each call, so the band grows with the dialog: it ends
// at 342 in a client area 430 high.
CRect CPageFolderDlg::BandRect() const {
  CRect client;
  GetClientRect(&client);
  return CRect(kPfdMargin, kPfdListTop, kPfdMargin + kPfdBandWidth, client.bottom - kPfdBottomRows);
}

void CPageFolderDlg::OnPaint(CDC& dc) {
  CResizeDialog::OnPaint(dc);
  if (!Spec().band) return;
  // A 3-D border one pixel outside the place band: shadow at top and left, highlight at bottom and right.
  const CRect band = BandRect();
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  dc.FillSolidRect(band.left - 1, band.top - 1, band.Width() + 2, 1, shadow);
  dc.FillSolidRect(band.left - 1, band.top - 1, 1, band.Height() + 2, shadow);
  dc.FillSolidRect(band.left - 1, band.bottom, band.Width() + 2, 1, light);
  dc.FillSolidRect(band.right, band.top - 1, 1, band.Height() + 2, light);
}

void CPageFolderDlg::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  // The band's lower edge depends on the client height, so the whole window is repainted;
  // otherwise border lines from the former size could stay visible.
  Invalidate();
}

void CPageFolderDlg::OnDestroy() {
  CRect inside;
  GetClientRect(&inside);
  // Taken before the base class handles the destruction, while the client area can still be
  // measured. It is stored however the dialog was closed, and the derived class decides where the
  // size lives.
  RememberedSize() = CSize(inside.Width(), inside.Height());
  CResizeDialog::OnDestroy();
}
