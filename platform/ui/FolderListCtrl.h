#pragma once
// CKVFolderListCtrl: the folder list of the page dialogs. It shows one folder of a tree under a root: its
// sub-folders (when asked) and the files of one extension, as icons, as a details list or as thumbnails that
// its owner draws. It can go up (never above the root) and into a folder, and, as far as its operation mask
// allows, delete an item, rename one in place and make a new folder. It tells its owner through one callback:
//   1 the content changed (an item deleted, renamed or made)   2 the selection changed
//   3 an item was activated (double click, Enter)             4 the shown folder changed
//   5 draw this item's picture (index, DC, rectangle; answer TRUE when drawn, else the default picture)
//   6 the list was filled again.
// Items show their name without the list's extension. Derived lists may fill the list themselves (Refresh).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CEdit;

// Notification codes of the callback.
constexpr int FLCN_CONTENTCHANGED = 1;
constexpr int FLCN_SELCHANGED = 2;
constexpr int FLCN_ACTIVATE = 3;
constexpr int FLCN_FOLDERCHANGED = 4;
constexpr int FLCN_DRAWITEM = 5;
constexpr int FLCN_REFRESHED = 6;

// Operation mask bits (SetOp): 255 allows all, 0 none.
constexpr DWORD FLC_OP_DELETE = 0x01;
constexpr DWORD FLC_OP_RENAME = 0x02;
constexpr DWORD FLC_OP_NEWFOLDER = 0x04;
constexpr DWORD FLC_OP_OPENFOLDER = 0x08;  // going up and into folders
constexpr DWORD FLC_OP_ALL = 0xFF;

// Display styles (SetDispStyle): 1 icons, 3 thumbnails, 4 details.
constexpr int FLC_STYLE_ICON = 1;
constexpr int FLC_STYLE_THUMBNAIL = 3;
constexpr int FLC_STYLE_DETAILS = 4;
// Sort style 1: folders first, then by name without case.
constexpr int FLC_SORT_FOLDERS_FIRST = 1;

// One item: its full path, its name (what GetSpecifiedIndex matches and GetCurSelInfo answers) and the title
// it shows.
struct CFLCItemInfo {
  std::string path;
  std::string name;
  std::string title;
  bool folder = false;
};

// The record of notification 5: the item to draw, where, and on what.
struct FLCDrawItem {
  int index = -1;
  CDC* dc = nullptr;
  CRect rect;
};

class CKVFolderListCtrl : public CWnd {
  DECLARE_DYNCREATE(CKVFolderListCtrl, CWnd)
  CKVFolderListCtrl();
  ~CKVFolderListCtrl() override;

  // (list, code, item index or -1, the draw record of code 5 or null, the user value) -> the answer.
  using NotifyProc = std::function<LRESULT(CKVFolderListCtrl* list, int code, int index, FLCDrawItem* draw,
                                           LPARAM user)>;

  using CWnd::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // Forgets the items copied or cut for pasting (none are kept between runs of a dialog).
  virtual void ClearCB();
  void SetNotifyProc(NotifyProc proc, LPARAM user);
  void SetOp(DWORD op) { m_op = op; }
  DWORD GetOp() const { return m_op; }
  void SetSortStyle(int style) { m_sortStyle = style; }
  void SetDispStyle(int style);
  int GetDispStyle() const { return m_dispStyle; }
  // A field the owner may set before the list shows (kept for the owner; the list does not read it).
  void SetOwnerField(int value) { m_ownerField = value; }
  int GetOwnerField() const { return m_ownerField; }
  // The headings of the details style: the name column and, when given, the modified-time column of files.
  void SetDetailsHeadings(const std::string& name, const std::string& modified = std::string());
  // The name a new folder gets (a number follows when it is taken).
  void SetNewFolderName(const std::string& name) { m_newFolderName = name; }
  // The questions that confirm a delete (the item's title is shown above them).
  void SetDeleteQuestions(const std::string& file, const std::string& folder) {
    m_deleteFileQuestion = file;
    m_deleteFolderQuestion = folder;
  }

  // Shows folder (the root when empty or outside it) under root: the files ending in "." + extension and,
  // with subFolders, the folders. selectName (an item's name) is selected when present. FALSE when the root
  // does not exist and cannot be made.
  BOOL Show(const std::string& root, const std::string& folder, const std::string& extension, BOOL subFolders,
            const std::string& selectName = std::string());
  const std::string& GetRootFolder() const { return m_root; }
  const std::string& GetCurrentFolder() const { return m_folder; }
  // The shown folder's name (the last part of its path).
  std::string GetCurrentFolderName() const;
  const std::string& GetExtension() const { return m_ext; }

  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // 0 when nothing is selected; otherwise 1 with the item's full path, its name and whether it is a folder.
  int GetCurSelInfo(std::string& path, std::string& name, BOOL& folder) const;
  int GetItemInfo(int index, std::string& path, std::string& name, BOOL& folder) const;
  const CFLCItemInfo* GetItem(int index) const;
  int GetSelectedIndex() const { return m_selected; }
  // Multiple selection: a click with Ctrl adds an item to the selection or takes it out; a plain click selects
  // that item alone. Off by default.
  void SetMultiStyle(BOOL multi);
  BOOL IsMultiStyle() const { return m_multi ? TRUE : FALSE; }
  // The selected items in the order they were chosen (one at most without multiple selection).
  std::vector<int> GetSelectedIndices() const;
  // Selects, focuses and scrolls the item into view (-1 clears the selection); tells nobody.
  void SetSelectedIndex(int index);
  // The index of the item whose name is text (without case), -1 when none.
  int GetSpecifiedIndex(const std::string& text) const;

  BOOL CanMoveUp() const;
  BOOL MoveUp();
  // Opens the shown folder's sub-folder of that name.
  BOOL MoveTo(const std::string& folderName);
  // Fills the list again from the folder; afterwards the item at focusIndex (clamped) gets the focus when the
  // list had it. Derived lists fill it their own way. Ends with notification 6.
  virtual void Refresh(int focusIndex = -1);

  // Deletes the item (a folder with everything in it) after the user confirmed it; notification 1.
  virtual BOOL DoDeleteItem(int index);
  // Starts renaming the item in place; the edit ends with EndRename or when it loses the focus.
  virtual BOOL DoUIRenameItem(int index);
  // Makes a new folder in the shown folder (name: the new-folder name, made unique) and starts renaming it.
  virtual BOOL DoUINewFolder(const std::string& name = std::string());
  // Enter normally activates the selected item (notification 3); a dialog that runs its OK on Enter instead
  // hands its own action here (an empty function restores the default).
  void SetReturnHandler(std::function<void()> handler) { m_returnHandler = std::move(handler); }
  BOOL IsRenaming() const { return m_renaming >= 0; }
  // Ends an in-place rename: with accept the edit's text becomes the item's name (FALSE and the edit stays
  // open when the name cannot be used: empty, a character no file name holds, or taken); without, nothing
  // changes.
  BOOL EndRename(BOOL accept);
  CEdit* GetRenameEdit() const { return m_edit.get(); }

  // Where the item lies in the client area (scrolled), and the item under a point (-1: none).
  CRect GetItemRect(int index) const;
  int HitTest(CPoint point) const;

  // A user's actions by the same path as the mouse and the keys.
  BOOL ClickItemAsUser(int index);
  // A click with Ctrl: with multiple selection the item joins the selection or leaves it.
  BOOL CtrlClickItemAsUser(int index);
  BOOL DoubleClickItemAsUser(int index);
  BOOL KeyAsUser(UINT virtualKey);

 protected:
  // Tells the owner; derived lists may answer codes themselves (a list that draws its own pictures).
  virtual LRESULT Notify(int code, int index, FLCDrawItem* draw = nullptr);
  // The items, for a derived list that fills them itself.
  void SetItems(std::vector<CFLCItemInfo> items);

  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Select(int index, bool notify);
  void EnsureVisible(int index);
  void DrawItem(CDC& dc, int index, const CRect& rect);
  void DrawDefaultPicture(CDC& dc, const CFLCItemInfo& item, const CRect& rect) const;
  // Columns and cell sizes of the present style.
  int Columns() const;
  CSize CellSize() const;
  int HeaderHeight() const;
  void ClampScroll();

  std::string m_root;
  std::string m_folder;
  std::string m_ext;
  bool m_subFolders = false;
  std::vector<CFLCItemInfo> m_items;
  int m_selected = -1;
  bool m_multi = false;
  std::vector<int> m_multiSelected;
  DWORD m_op = 0;
  int m_sortStyle = FLC_SORT_FOLDERS_FIRST;
  int m_dispStyle = FLC_STYLE_ICON;
  int m_ownerField = 0;
  int m_scroll = 0;
  std::string m_newFolderName = "新資料夾";
  std::string m_nameHeading = "名稱";
  std::string m_timeHeading = "修改日期";
  std::string m_deleteFileQuestion = "確定要刪除這個檔案嗎？";
  std::string m_deleteFolderQuestion = "確定要刪除這個資料夾及其中的所有內容嗎？";
  NotifyProc m_proc;
  std::function<void()> m_returnHandler;
  LPARAM m_user = 0;
  int m_renaming = -1;
  std::unique_ptr<CEdit> m_edit;
};
