/*
 * Shows one folder at or below a root as icons, thumbnails or detail rows, and lets the user
 * select, open, rename, delete and create entries. Show picks the folder, Refresh reads it from
 * disk, and SetItems swaps in the new items, so an index or item pointer taken earlier no longer
 * holds afterwards. Operations that change the disk first check their bit in m_op, then refresh,
 * settle the selection and tell the owner through Notify. Mouse and keyboard handlers go through
 * the AsUser methods. Positions of cells are computed from the client size, the style and m_scroll
 * whenever they are needed.
 */
#include "platform/ui/FolderListCtrl.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SysColor.h"


namespace {

// Cell sizes of the styles, in pixels.
constexpr int kFlcIconCellWidth = 88;
// DrawItem needs 6 pixels above the picture, 4 below it and 18 for the title: 6 + 32 + 4 + 18 = 60
// of these 72, and 108 of the 112 of a thumbnail cell. Larger pictures need taller cells.
constexpr int kFlcIconCellHeight = 72;
constexpr int kFlcIconSize = 32;
constexpr int kFlcThumbCellWidth = 124;
constexpr int kFlcThumbCellHeight = 112;
constexpr int kFlcThumbWidth = 108;
constexpr int kFlcThumbHeight = 80;
constexpr int kFlcRowHeight = 20;
constexpr int kFlcSmallIconSize = 16;
constexpr int kFlcTimeColumnWidth = 130;
constexpr int kFlcTextLineHeight = 16;
constexpr int kFlcWheelStep = 40;
constexpr int kFlcWheelDelta = 120;
constexpr UINT kFlcRenameEditId = 1;
constexpr UINT kFlcVkF2 = 0x71;

// Names with these characters are refused by FlcIsUsableName. The two slashes among them also keep
// a name from reaching into another folder.
constexpr const char* kFlcNameForbidden = "\\/:*?\"<>|";

// The check for a closing slash keeps the root folder right: "/" and "a" give "/a", not "//a".
std::string FlcJoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Works on the text alone, so the path need not exist and links are not followed: "/data/a/../b/"
// becomes "/data/b". A lone "/" is kept.
std::string FlcNormalised(const std::string& path) {
  std::string out = std::filesystem::path(path).lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Whether path lies inside root (or is root), compared without case as the Windows folders were.
bool FlcIsInside(const std::string& root, const std::string& path) {
  const std::string r = FlcNormalised(root);
  const std::string p = FlcNormalised(path);
  if (p.size() < r.size() || !EqualsNoCase(p.substr(0, r.size()), r)) return false;
  // The match must end at a folder boundary: "/data/list" holds "/data/list/a" but not
  // "/data/list2". The last test covers the root "/", which already ends in its slash.
  return p.size() == r.size() || p[r.size()] == '/' || r.back() == '/';
}

bool FlcEndsWithExtension(const std::string& name, const std::string& ext) {
  if (ext.empty()) return true;
  const std::string tail = "." + ext;
  // The name must be longer than the tail, so a file called just ".txt" is left out; its shown
  // name would be empty.
  return name.size() > tail.size() && EqualsNoCase(name.substr(name.size() - tail.size()), tail);
}

std::string FlcWithoutExtension(const std::string& name, const std::string& ext) {
  // Cuts by length without looking, so the name must have passed FlcEndsWithExtension: "a.txt"
  // with "txt" keeps 5 - 3 - 1 = 1 character.
  return ext.empty() ? name : name.substr(0, name.size() - ext.size() - 1);
}

bool FlcLessNoCase(const std::string& a, const std::string& b) {
  // The characters are taken as unsigned because std::tolower is undefined for negative values
  // other than EOF, which bytes above 0x7F would be as signed chars.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
}

bool FlcIsUsableName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20 || std::string_view(kFlcNameForbidden).find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

std::string FlcTrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // Text of blanks alone becomes empty, which FlcIsUsableName then refuses.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

CKVFolderListCtrl::CKVFolderListCtrl() = default;

CKVFolderListCtrl::~CKVFolderListCtrl() {
  // Closes an open rename box while the list it was opened on still exists.
  if (m_edit && m_edit->GetSafeHwnd()) m_edit->DestroyWindow();
}

BOOL CKVFolderListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KVFolderListCtrl", "", style, rect, parent, id);
}

void CKVFolderListCtrl::ClearCB() {}

void CKVFolderListCtrl::SetNotifyProc(NotifyProc proc, LPARAM user) {
  m_proc = std::move(proc);
  m_user = user;
}

void CKVFolderListCtrl::SetDispStyle(int style) {
  m_dispStyle = style;
  // The old offset was measured in the other style's cells, so scrolling starts afresh and then
  // moves only as far as the selected item needs.
  m_scroll = 0;
  EnsureVisible(m_selected);
  Invalidate();
}

void CKVFolderListCtrl::SetDetailsHeadings(const std::string& name, const std::string& modified) {
  m_nameHeading = name;
  m_timeHeading = modified;
  Invalidate();
}

// Fails only when the root neither exists nor can be created. selectName is matched against the
// shown names, thus without the extension, and selecting it sends no FLCN_SELCHANGED.
BOOL CKVFolderListCtrl::Show(const std::string& root, const std::string& folder, const std::string& extension,
                             BOOL subFolders, const std::string& selectName) {
  if (!FolderExists(root) && !CreateFolderTree(root)) return FALSE;
  m_root = FlcNormalised(root);
  // A folder that is empty, outside the root or missing falls back to the root. m_root is
  // normalised just before, as CanMoveUp compares against it directly.
  m_folder = !folder.empty() && FlcIsInside(m_root, folder) && FolderExists(FlcNormalised(folder)) ? FlcNormalised(folder) : m_root;
  m_ext = extension;
  m_subFolders = subFolders != FALSE;
  // Cleared before Refresh, so that SetItems does not look for the earlier selection in the new
  // folder.
  m_selected = -1;
  Refresh();
  if (!selectName.empty()) SetSelectedIndex(GetSpecifiedIndex(selectName));
  return TRUE;
}

std::string CKVFolderListCtrl::GetCurrentFolderName() const {
  return std::filesystem::path(m_folder).filename().string();
}

void CKVFolderListCtrl::Refresh(int focusIndex) {
  // The box belongs to an index of the old items, so its text is dropped before they are replaced.
  EndRename(FALSE);
  std::vector<CFLCItemInfo> items;
  for (const FileFindData& entry : FindFiles(m_folder, "*")) {
    CFLCItemInfo item;
    item.path = FlcJoinPath(m_folder, entry.name);
    item.folder = entry.status.isFolder;
    if (item.folder) {
      if (!m_subFolders) continue;
      item.name = entry.name;
    } else {
      if (!FlcEndsWithExtension(entry.name, m_ext)) continue;
      // Only the shown name loses the extension; item.path keeps the whole file name for disk
      // work.
      item.name = FlcWithoutExtension(entry.name, m_ext);
    }
    item.title = item.name;
    items.push_back(std::move(item));
  }
  // With another sort style the items stay in the order FindFiles returned them.
  if (m_sortStyle == FLC_SORT_FOLDERS_FIRST) {
    std::stable_sort(items.begin(), items.end(), [](const CFLCItemInfo& a, const CFLCItemInfo& b) {
      if (a.folder != b.folder) return a.folder;
      return FlcLessNoCase(a.name, b.name);
    });
  }
  SetItems(std::move(items));
  // Used after a deletion to stay at the same place: when the last of five items (index 4) is
  // gone, index 3 is selected. A negative focusIndex leaves the selection SetItems found again.
  if (focusIndex >= 0 && !m_items.empty())
    SetSelectedIndex(std::min(focusIndex, GetItemCount() - 1));
  Notify(FLCN_REFRESHED, m_selected);
}

void CKVFolderListCtrl::SetItems(std::vector<CFLCItemInfo> items) {
  // The selection is carried over by path, since the same item may now have another index. The
  // path is copied here because the next line replaces the items.
  const std::string selectedPath = m_selected >= 0 && m_selected < GetItemCount() ? m_items[m_selected].path : "";
  m_items = std::move(items);
  m_selected = -1;
  for (int i = 0; i < GetItemCount() && !selectedPath.empty(); ++i)
    if (m_items[i].path == selectedPath) m_selected = i;
  // The items of a multiple selection are other items now: the selection keeps only the one found again.
  m_multiSelected.clear();
  if (m_selected >= 0) m_multiSelected.push_back(m_selected);
  // Fewer items may make the old offset reach past the end.
  ClampScroll();
  Invalidate();
}

int CKVFolderListCtrl::GetCurSelInfo(std::string& path, std::string& name, BOOL& folder) const {
  return GetItemInfo(m_selected, path, name, folder);
}

int CKVFolderListCtrl::GetItemInfo(int index, std::string& path, std::string& name, BOOL& folder) const {
  const CFLCItemInfo* item = GetItem(index);
  // The output arguments stay untouched when there is no such item, as with the -1 of an empty
  // selection.
  if (item == nullptr) return 0;
  path = item->path;
  name = item->name;
  folder = item->folder ? TRUE : FALSE;
  return 1;
}

// The pointer leads into m_items and is good only until the next SetItems or Refresh.
const CFLCItemInfo* CKVFolderListCtrl::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? &m_items[index] : nullptr;
}

// For selection by code: the owner is not notified. An index past the end clears the selection.
void CKVFolderListCtrl::SetSelectedIndex(int index) { Select(index < GetItemCount() ? index : -1, false); }

// Switching either way reduces a multiple selection to the current item.
void CKVFolderListCtrl::SetMultiStyle(BOOL multi) {
  m_multi = multi != FALSE;
  m_multiSelected.clear();
  if (m_selected >= 0) m_multiSelected.push_back(m_selected);
  Invalidate();
}

std::vector<int> CKVFolderListCtrl::GetSelectedIndices() const {
  // In the order the items were clicked, not in list order.
  if (m_multi) return m_multiSelected;
  return m_selected >= 0 ? std::vector<int>{m_selected} : std::vector<int>{};
}

// Makes index the only selected item, or none for -1. m_selected and m_multiSelected are set
// together, because drawing and GetSelectedIndices read one or the other depending on m_multi.
void CKVFolderListCtrl::Select(int index, bool notify) {
  if (index < -1) index = -1;
  // Choosing the current item again still counts as a change when others were selected beside it.
  const bool changed = index != m_selected || m_multiSelected.size() > 1;
  m_selected = index;
  m_multiSelected.clear();
  if (index >= 0) m_multiSelected.push_back(index);
  EnsureVisible(index);
  Invalidate();
  // Sent last, when the selection and scroll offset are settled, as the owner may refill the list
  // in its answer.
  if (changed && notify) Notify(FLCN_SELCHANGED, index);
}

// A folder and a file can show the same name; the first in list order is taken. Returns -1 without
// a match, which SetSelectedIndex reads as no selection.
int CKVFolderListCtrl::GetSpecifiedIndex(const std::string& text) const {
  for (int i = 0; i < GetItemCount(); ++i)
    if (EqualsNoCase(m_items[i].name, text)) return i;
  return -1;
}

BOOL CKVFolderListCtrl::CanMoveUp() const {
  return (m_op & FLC_OP_OPENFOLDER) && !m_root.empty() && FlcNormalised(m_folder) != m_root ? TRUE : FALSE;
}

BOOL CKVFolderListCtrl::MoveUp() {
  if (!CanMoveUp()) return FALSE;
  // Remembered before m_folder changes, so the folder just left can be selected in its parent.
  const std::string from = std::filesystem::path(m_folder).filename().string();
  m_folder = FlcNormalised(std::filesystem::path(m_folder).parent_path().string());
  // The parent must not lie above the root; if it does, the root is shown instead.
  if (!FlcIsInside(m_root, m_folder)) m_folder = m_root;
  m_selected = -1;
  m_scroll = 0;
  Refresh();
  SetSelectedIndex(GetSpecifiedIndex(from));
  // The owner gets FLCN_REFRESHED from Refresh first, then this, with the folder just left already
  // selected if it is listed.
  Notify(FLCN_FOLDERCHANGED, m_selected);
  return TRUE;
}

BOOL CKVFolderListCtrl::MoveTo(const std::string& folderName) {
  const std::string target = FlcJoinPath(m_folder, folderName);
  // Goes down one level only: the name check turns away "..", "." and names holding a slash.
  if (!(m_op & FLC_OP_OPENFOLDER) || !FlcIsUsableName(folderName) || !FolderExists(target)) return FALSE;
  m_folder = FlcNormalised(target);
  m_selected = -1;
  m_scroll = 0;
  Refresh();
  Notify(FLCN_FOLDERCHANGED, -1);
  return TRUE;
}

BOOL CKVFolderListCtrl::DoDeleteItem(int index) {
  const CFLCItemInfo* item = GetItem(index);
  // Items handed in through SetItems may have no path; there is nothing on disk to delete for
  // them.
  if (item == nullptr || !(m_op & FLC_OP_DELETE) || item->path.empty() || !PathExists(item->path)) return FALSE;
  // Deleting cannot be undone: the user confirms it first.
  const std::string question = "\"" + item->title + "\"\n" + (item->folder ? m_deleteFolderQuestion : m_deleteFileQuestion);
  if (MessageBoxA(GetSafeHwnd(), question, GetWindowText(), MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;
  // A folder goes with everything in it.
  const bool removed = item->folder ? RemoveFolderTree(item->path) : RemoveFile(item->path);
  if (!removed) return FALSE;
  // Passing the index selects the item that moved into the gap. The item pointer is dead from here
  // on.
  Refresh(index);
  Notify(FLCN_CONTENTCHANGED, m_selected);
  return TRUE;
}

BOOL CKVFolderListCtrl::DoUIRenameItem(int index) {
  const CFLCItemInfo* item = GetItem(index);
  if (item == nullptr || !(m_op & FLC_OP_RENAME) || GetSafeHwnd() == nullptr) return FALSE;
  EndRename(FALSE);
  // Selecting may scroll the list, so the rectangle is taken only afterwards.
  Select(index, true);
  CRect rect = GetItemRect(index);
  // In the cell styles the box covers just the lowest 20 pixels of the cell, near the title; in
  // details it takes the whole row.
  if (m_dispStyle != FLC_STYLE_DETAILS) rect.top = rect.bottom - kFlcTextLineHeight - 4;
  m_edit = CInPlaceEdit::Open(this, kFlcRenameEditId, rect, item->title);
  if (!m_edit) return FALSE;
  m_renaming = index;
  return TRUE;
}

// Closes the rename box, taking over the name when accept is set. A name that is refused or cannot
// be given on disk returns FALSE with the box still open and m_renaming kept, so the user can
// correct it. An unchanged name just closes the box and counts as accepted.
BOOL CKVFolderListCtrl::EndRename(BOOL accept) {
  if (m_renaming < 0 || !m_edit) return FALSE;
  const int index = m_renaming;
  const CFLCItemInfo* item = GetItem(index);
  if (accept && item != nullptr) {
    const std::string name = FlcTrimBlanks(m_edit->GetText());
    if (name != item->title) {
      // The title shows a file without its extension, so it is put back: "b" becomes "b.txt" for
      // "txt". Folders keep the name as typed.
      const std::string fileName = item->folder || m_ext.empty() ? name : name + "." + m_ext;
      const std::string target = FlcJoinPath(m_folder, fileName);
      // Two names that differ only in case are one file on the user's Windows-era folders.
      const bool sameButCase = EqualsNoCase(name, item->title);
      // When only the case changes, the target found on disk may be the item itself, so it is not
      // taken as a clash.
      bool taken = !sameButCase && PathExists(target);
      // Also compares without case against the other items of the same kind, where PathExists on a
      // case-sensitive disk would find nothing.
      for (int i = 0; i < GetItemCount() && !taken; ++i)
        taken = i != index && m_items[i].folder == item->folder && EqualsNoCase(m_items[i].name, name);
      if (!FlcIsUsableName(name) || taken) return FALSE;
      if (std::rename(item->path.c_str(), target.c_str()) != 0) return FALSE;
      // The refresh below replaces the items: keep what is needed of the renamed one first.
      const std::string newName = item->folder ? name : FlcWithoutExtension(fileName, m_ext);
      // The rename is closed before Refresh, whose own EndRename then finds nothing to do.
      m_renaming = -1;
      m_edit->DestroyWindow();
      m_edit.reset();
      Refresh();
      SetSelectedIndex(GetSpecifiedIndex(newName));
      Notify(FLCN_CONTENTCHANGED, m_selected);
      return TRUE;
    }
  }
  m_renaming = -1;
  m_edit->DestroyWindow();
  m_edit.reset();
  // Returns the keyboard to the list, so arrow keys work again at once.
  SetFocus();
  return accept;
}

BOOL CKVFolderListCtrl::DoUINewFolder(const std::string& name) {
  if (!(m_op & FLC_OP_NEWFOLDER) || m_folder.empty()) return FALSE;
  const std::string base = name.empty() ? m_newFolderName : name;
  std::string folderName = base;
  // Tries numbers until one is free: if "New" and "New (2)" exist, the folder becomes "New (3)".
  for (int n = 2; PathExists(FlcJoinPath(m_folder, folderName)); ++n) folderName = base + " (" + std::to_string(n) + ")";
  if (!CreateFolderTree(FlcJoinPath(m_folder, folderName))) return FALSE;
  Refresh();
  // Is -1 when the list does not show subfolders; the folder exists all the same, but no rename is
  // started.
  const int index = GetSpecifiedIndex(folderName);
  SetSelectedIndex(index);
  Notify(FLCN_CONTENTCHANGED, index);
  // Comes after the notification, because an owner that refreshes in its answer would close the
  // box again.
  if ((m_op & FLC_OP_RENAME) && index >= 0) DoUIRenameItem(index);
  return TRUE;
}

// ---- Geometry and drawing ---------------------------------------------------------------------------------

int CKVFolderListCtrl::HeaderHeight() const { return m_dispStyle == FLC_STYLE_DETAILS ? kFlcRowHeight : 0; }

CSize CKVFolderListCtrl::CellSize() const {
  CRect client;
  GetClientRect(&client);
  switch (m_dispStyle) {
    // At least one pixel wide, since the list may be laid out before it has a size.
    case FLC_STYLE_DETAILS: return CSize(std::max(client.Width(), 1), kFlcRowHeight);
    case FLC_STYLE_THUMBNAIL: return CSize(kFlcThumbCellWidth, kFlcThumbCellHeight);
    default: return CSize(kFlcIconCellWidth, kFlcIconCellHeight);
  }
}

int CKVFolderListCtrl::Columns() const {
  if (m_dispStyle == FLC_STYLE_DETAILS) return 1;
  CRect client;
  GetClientRect(&client);
  // A list narrower than one cell still has one column, as GetItemRect and ClampScroll divide by
  // this.
  return std::max(1, client.Width() / CellSize().cx);
}

// In client coordinates with scrolling applied. Example: icon cells of 88 by 72 in a client 300
// wide make 3 columns, so with m_scroll 20 item 7 is in column 1 of row 2, at x 88 and y 2 * 72 -
// 20 = 124.
CRect CKVFolderListCtrl::GetItemRect(int index) const {
  if (index < 0 || index >= GetItemCount()) return CRect();
  const CSize cell = CellSize();
  const int columns = Columns();
  const int x = (index % columns) * cell.cx;
  const int y = HeaderHeight() + (index / columns) * cell.cy - m_scroll;
  return CRect(x, y, x + cell.cx, y + cell.cy);
}

int CKVFolderListCtrl::HitTest(CPoint point) const {
  // Rows scrolled under the heading must not be hit through it.
  if (point.y < HeaderHeight()) return -1;
  for (int i = 0; i < GetItemCount(); ++i)
    if (GetItemRect(i).PtInRect(point)) return i;
  return -1;
}

// Keeps m_scroll between 0 and the part of the content that does not fit. Seven icons in 3 columns
// fill 3 rows, 216 pixels; a view of 150 allows at most 66. Must run after changes to the items,
// style or size.
void CKVFolderListCtrl::ClampScroll() {
  CRect client;
  GetClientRect(&client);
  const int rows = (GetItemCount() + Columns() - 1) / Columns();
  const int content = rows * CellSize().cy;
  const int view = std::max(0, client.Height() - HeaderHeight());
  m_scroll = std::clamp(m_scroll, 0, std::max(0, content - view));
}

void CKVFolderListCtrl::EnsureVisible(int index) {
  if (index < 0 || index >= GetItemCount()) return;
  CRect client;
  GetClientRect(&client);
  const CRect rect = GetItemRect(index);
  // Scrolls by just the hidden amount: an item whose top is 30 pixels above the visible area moves
  // the offset back by 30.
  if (rect.top < HeaderHeight()) m_scroll -= HeaderHeight() - rect.top;
  else if (rect.bottom > client.bottom) m_scroll += rect.bottom - client.bottom;
  ClampScroll();
}

void CKVFolderListCtrl::OnSize(UINT, int, int) {
  // A new width can change the number of columns, and with it the height of the content.
  ClampScroll();
  Invalidate();
}

void CKVFolderListCtrl::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_WINDOW));
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < GetItemCount(); ++i) {
    const CRect rect = GetItemRect(i);
    if (rect.bottom <= HeaderHeight() || rect.top >= client.bottom) continue;
    DrawItem(dc, i, rect);
  }
  // The heading is painted after the items so that it covers a row scrolled halfway beneath it.
  if (m_dispStyle == FLC_STYLE_DETAILS) {
    CRect header(client.left, client.top, client.right, client.top + kFlcRowHeight);
    dc.FillSolidRect(header, GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(header.left, header.bottom - 1, header.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect nameHead(header.left + 4, header.top, header.right - kFlcTimeColumnWidth, header.bottom);
    // Without a time heading there is no time column, and the name takes the full width; DrawItem
    // does the same for the rows.
    if (m_timeHeading.empty()) nameHead.right = header.right;
    dc.DrawText(m_nameHeading, &nameHead, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!m_timeHeading.empty()) {
      CRect timeHead(header.right - kFlcTimeColumnWidth, header.top, header.right, header.bottom);
      dc.FillSolidRect(timeHead.left, header.top + 3, 1, kFlcRowHeight - 6, GetSysColor(COLOR_BTNSHADOW));
      timeHead.left += 4;
      dc.DrawText(m_timeHeading, &timeHead, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
  }
}

void CKVFolderListCtrl::DrawItem(CDC& dc, int index, const CRect& rect) {
  const CFLCItemInfo& item = m_items[index];
  const bool selected = m_multi ? std::find(m_multiSelected.begin(), m_multiSelected.end(), index) != m_multiSelected.end()
                                : index == m_selected;
  const COLORREF textColor = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  if (m_dispStyle == FLC_STYLE_DETAILS) {
    if (selected) dc.FillSolidRect(rect, GetSysColor(COLOR_HIGHLIGHT));
    const CRect icon(rect.left + 2, rect.top + 2, rect.left + 2 + kFlcSmallIconSize, rect.top + 2 + kFlcSmallIconSize);
    DrawDefaultPicture(dc, item, icon);
    dc.SetTextColor(textColor);
    CRect text(icon.right + 4, rect.top, rect.right - (m_timeHeading.empty() ? 0 : kFlcTimeColumnWidth), rect.bottom);
    dc.DrawText(item.title, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    FileStatus status;
    // The time is read from disk each time the row is drawn. If that fails, the column stays
    // blank.
    if (!m_timeHeading.empty() && !item.folder && GetFileStatus(item.path, &status)) {
      char when[32] = {};
      std::tm parts{};
      localtime_r(&status.lastWriteTime, &parts);
      std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &parts);
      CRect time(rect.right - kFlcTimeColumnWidth + 4, rect.top, rect.right, rect.bottom);
      dc.DrawText(when, &time, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    return;
  }
  const bool thumbnail = m_dispStyle == FLC_STYLE_THUMBNAIL;
  const int pictureWidth = thumbnail ? kFlcThumbWidth : kFlcIconSize;
  const int pictureHeight = thumbnail ? kFlcThumbHeight : kFlcIconSize;
  // Centred across the cell: a thumbnail of 108 in a cell of 124 starts 8 pixels in, an icon of 32
  // in 88 starts 28 in.
  const CRect picture(rect.left + (rect.Width() - pictureWidth) / 2, rect.top + 6,
                      rect.left + (rect.Width() - pictureWidth) / 2 + pictureWidth, rect.top + 6 + pictureHeight);
  bool drawn = false;
  // Only files are offered to the owner for drawing; a zero answer brings the default picture.
  if (thumbnail && !item.folder) {
    FLCDrawItem draw{index, &dc, picture};
    // Saved and restored around the callback, so colours or modes the owner sets do not leak into
    // the frame and title.
    dc.SaveDC();
    drawn = Notify(FLCN_DRAWITEM, index, &draw) != 0;
    dc.RestoreDC(-1);
  }
  if (thumbnail) {
    // The frame lies one pixel outside the picture and so does not cover what the owner drew.
    dc.FillSolidRect(picture.left - 1, picture.top - 1, picture.Width() + 2, 1, GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(picture.left - 1, picture.bottom, picture.Width() + 2, 1, GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(picture.left - 1, picture.top, 1, picture.Height(), GetSysColor(COLOR_BTNSHADOW));
    dc.FillSolidRect(picture.right, picture.top, 1, picture.Height(), GetSysColor(COLOR_BTNSHADOW));
  }
  if (!drawn) {
    const CRect icon(picture.left + (picture.Width() - kFlcIconSize) / 2, picture.top + (picture.Height() - kFlcIconSize) / 2,
                     picture.left + (picture.Width() + kFlcIconSize) / 2, picture.top + (picture.Height() + kFlcIconSize) / 2);
    DrawDefaultPicture(dc, item, icon);
  }
  CRect text(rect.left + 2, picture.bottom + 4, rect.right - 2, picture.bottom + 4 + kFlcTextLineHeight + 2);
  // Here only the title is highlighted, which leaves the picture's colours alone; in details the
  // whole row is.
  if (selected) dc.FillSolidRect(text, GetSysColor(COLOR_HIGHLIGHT));
  dc.SetTextColor(textColor);
  dc.DrawText(item.title, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// Draws in fractions of r, so one routine serves the 16 pixel row icon and the 32 pixel cell icon.
void CKVFolderListCtrl::DrawDefaultPicture(CDC& dc, const CFLCItemInfo& item, const CRect& r) const {
  const COLORREF edge = GetSysColor(COLOR_BTNSHADOW);
  const int w = r.Width();
  const int h = r.Height();
  if (item.folder) {
    // A folder: a tab over a wider body.
    const COLORREF body = RGB(240, 200, 90);
    // At 32 pixels the tab runs from 4 to 9 and the body from 8 to 28: the extra pixel overlaps
    // the body, so no gap shows between them.
    dc.FillSolidRect(r.left, r.top + h / 8, w * 2 / 5, h / 8 + 1, body);
    dc.FillSolidRect(r.left, r.top + h / 4, w, h * 5 / 8, body);
    dc.FillSolidRect(r.left, r.top + h / 4, w, 1, edge);
    dc.FillSolidRect(r.left, r.top + h * 7 / 8 - 1, w, 1, edge);
    return;
  }
  // A page with its corner turned down.
  const int left = r.left + w / 6;
  const int right = r.right - w / 6;
  const int fold = w / 4;
  dc.FillSolidRect(left, r.top, right - left, h, RGB(255, 255, 255));
  dc.FillSolidRect(left, r.top, 1, h, edge);
  dc.FillSolidRect(left, r.bottom - 1, right - left, 1, edge);
  dc.FillSolidRect(right - 1, r.top + fold, 1, h - fold, edge);
  dc.FillSolidRect(left, r.top, right - left - fold, 1, edge);
  // The diagonal joins the end of the top edge to the start of the right one, both cut short by
  // fold: at 32 pixels it takes 8 steps of one pixel.
  for (int i = 0; i < fold; ++i) dc.FillSolidRect(right - fold + i, r.top + i, 1, 1, edge);
  // Three lines of text at a quarter, half and three quarters of the height; the first is shorter
  // to stay clear of the corner.
  for (int row = 1; row < 4; ++row)
    dc.FillSolidRect(left + 3, r.top + row * h / 4, right - left - 6 - (row == 1 ? fold : 0), 1, RGB(160, 170, 190));
}

// ---- Input ------------------------------------------------------------------------------------------------

LRESULT CKVFolderListCtrl::Notify(int code, int index, FLCDrawItem* draw) {
  // Zero without a callback makes DrawItem fall back to the default picture.
  if (!m_proc) return 0;
  // The owner may refill the list from the callback: keep the callback alive while it runs.
  NotifyProc proc = m_proc;
  return proc(this, code, index, draw, m_user);
}

BOOL CKVFolderListCtrl::ClickItemAsUser(int index) {
  if (!IsWindowEnabled()) return FALSE;
  EndRename(TRUE);
  // The index is checked only now because an accepted rename has refreshed the items. A click
  // beside the items clears the selection.
  Select(index >= 0 && index < GetItemCount() ? index : -1, true);
  return TRUE;
}

BOOL CKVFolderListCtrl::CtrlClickItemAsUser(int index) {
  // Outside the multiple style, or beside the items, Ctrl makes no difference.
  if (!m_multi || index < 0 || index >= GetItemCount()) return ClickItemAsUser(index);
  if (!IsWindowEnabled()) return FALSE;
  EndRename(TRUE);
  const auto at = std::find(m_multiSelected.begin(), m_multiSelected.end(), index);
  if (at != m_multiSelected.end()) {
    m_multiSelected.erase(at);
    // Taking an item out makes the latest clicked of the rest the current one: 2, 5, 7 without 7
    // leaves 5.
    m_selected = m_multiSelected.empty() ? -1 : m_multiSelected.back();
  } else {
    m_multiSelected.push_back(index);
    m_selected = index;
  }
  Invalidate();
  Notify(FLCN_SELCHANGED, m_selected);
  return TRUE;
}

BOOL CKVFolderListCtrl::DoubleClickItemAsUser(int index) {
  // Reads m_selected rather than index, as it shows whether the click ended on an item.
  if (!ClickItemAsUser(index) || m_selected < 0) return FALSE;
  Notify(FLCN_ACTIVATE, m_selected);
  return TRUE;
}

// Returns TRUE when the key was used here, even if the selection could not move further. Delete,
// F2 and Backspace return what their operation answers, and with nothing selected the first two do
// nothing.
BOOL CKVFolderListCtrl::KeyAsUser(UINT virtualKey) {
  if (!IsWindowEnabled()) return FALSE;
  const int count = GetItemCount();
  const int columns = Columns();
  switch (virtualKey) {
    case VK_RETURN:
      if (IsRenaming()) return EndRename(TRUE);
      // A return handler replaces FLCN_ACTIVATE. It is copied before the call so that it can set
      // another handler while it runs.
      if (m_returnHandler) {
        std::function<void()> handler = m_returnHandler;
        handler();
      } else if (m_selected >= 0) {
        Notify(FLCN_ACTIVATE, m_selected);
      }
      return TRUE;
    // EndRename(FALSE) itself returns FALSE, so TRUE is given separately to mark the key as used.
    // Without a rename the key is left to the caller.
    case VK_ESCAPE: return IsRenaming() ? (EndRename(FALSE), TRUE) : FALSE;
    case VK_DELETE: return DoDeleteItem(m_selected);
    case kFlcVkF2: return DoUIRenameItem(m_selected);
    case VK_BACK: return MoveUp();
    case VK_HOME: if (count > 0) Select(0, true); return TRUE;
    case VK_END: if (count > 0) Select(count - 1, true); return TRUE;
    case VK_LEFT: if (m_selected > 0) Select(m_selected - 1, true); return TRUE;
    // Also works without a selection: -1 + 1 picks the first item.
    case VK_RIGHT: if (m_selected + 1 < count) Select(m_selected + 1, true); return TRUE;
    // Moves by a whole row: with 3 columns item 7 goes to 4, while item 1 stays, having no row
    // above.
    case VK_UP: if (m_selected - columns >= 0) Select(m_selected - columns, true); return TRUE;
    case VK_DOWN:
      // Without a selection the first press enters the list at its first item.
      if (m_selected < 0 && count > 0) Select(0, true);
      else if (m_selected + columns < count) Select(m_selected + columns, true);
      return TRUE;
    default: return FALSE;
  }
}

void CKVFolderListCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // Needed for the list to receive the keys that OnKeyDown handles.
  SetFocus();
  if (flags & MK_CONTROL) {
    CtrlClickItemAsUser(HitTest(point));
  } else {
    ClickItemAsUser(HitTest(point));
  }
}

void CKVFolderListCtrl::OnLButtonDblClk(UINT, CPoint point) {
  const int index = HitTest(point);
  // A double click beside the items is ignored, so it activates nothing.
  if (index >= 0) DoubleClickItemAsUser(index);
}

void CKVFolderListCtrl::OnKeyDown(UINT ch, UINT, UINT) { KeyAsUser(ch); }

LRESULT CKVFolderListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The rename box reports its end with this message; a nonzero wParam accepts the typed name,
  // zero drops it.
  if (message == WM_INPLACE_EDIT_END) {
    // A name refused on Enter keeps the box open for another try.
    EndRename(wParam != 0 ? TRUE : FALSE);
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CKVFolderListCtrl::OnMouseWheel(UINT, short delta, CPoint) {
  // A full notch of 120 moves 40 pixels, with a positive delta towards the top. Multiplying first
  // keeps the small steps of fine wheels: a delta of 30 still moves 10 pixels.
  m_scroll -= delta * kFlcWheelStep / kFlcWheelDelta;
  ClampScroll();
  Invalidate();
  return TRUE;
}
