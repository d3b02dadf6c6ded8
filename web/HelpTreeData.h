#pragma once
// The help panel's tree providers: each fills the panel's one tree with its items (the user's symbol lists, the
// lists and groups, the indicator points, the favourite pages, the page's menu) and decides what choosing an
// item does. The panel owns them and hands every tree and service notification of its current tab to its
// provider; the defaults do nothing and answer TRUE.

#include <string>

#include "frame/ZRHelpPanel.h"
#include "platform/core/WinTypes.h"

class CTabCtrl;
class CToolTipCtrl;
class CWnd;
class CZRHelpTreeCtrl;
struct NMHDR;

// Provider numbers: a provider's index in the panel's array.
constexpr int kHelpProviderUserList = 0;
constexpr int kHelpProviderUserGroup = 1;
constexpr int kHelpProviderTecPoint = 2;
constexpr int kHelpProviderFavorite = 3;
constexpr int kHelpProviderHtml = 4;
constexpr int kHelpProviderCount = 5;

// Images of the tree's image list: folders carry their open state in their image.
constexpr int kHelpImageOpen = 0;
constexpr int kHelpImageClosed = 1;
constexpr int kHelpImageLeaf = 2;
constexpr int kHelpImageListOpen = 7;
constexpr int kHelpImageListClosed = 8;
constexpr int kHelpImageListLeaf = 9;

// The page-menu tab's message (WM_OPEN_HELP_URL) is the frame's; the favourites tab opens a layout file with the
// frame's link message (WM_MAINFRAME_OPENLINK, wParam the path's text).

// What the panel hands a provider with a notification.
struct HelpTreeEvent {
  CZRHelpTreeCtrl* tree = nullptr;
  // The panel's owner (the main frame), else its parent.
  CWnd* owner = nullptr;
  // The tree notification; null for service notifications.
  NMHDR* header = nullptr;
  // The message's result slot.
  LRESULT* result = nullptr;
};

class CZRHelpTreeDataBase {
 public:
  virtual ~CZRHelpTreeDataBase() = default;
  virtual void SetTreeCtrl(CZRHelpTreeCtrl* /*tree*/) {}
  virtual BOOL AddTab(CTabCtrl* /*tabs*/, int /*position*/) { return TRUE; }
  virtual BOOL AddTabTip(CTabCtrl* /*tabs*/, CToolTipCtrl* /*tips*/, int /*position*/) { return TRUE; }
  virtual BOOL FillTree(CZRHelpTreeCtrl* tree) = 0;
  virtual BOOL OnSelChanged(HelpTreeEvent& /*event*/) { return TRUE; }
  virtual BOOL OnSelChanging(HelpTreeEvent& /*event*/) { return TRUE; }
  virtual BOOL OnItemExpanding(HelpTreeEvent& /*event*/) { return TRUE; }
  virtual BOOL OnItemExpanded(HelpTreeEvent& /*event*/) { return TRUE; }
  virtual BOOL OnClick(HelpTreeEvent& /*event*/) { return TRUE; }
  virtual BOOL OnRClick(HelpTreeEvent& /*event*/) { return TRUE; }
  virtual BOOL OnDataNotify(HelpTreeEvent& /*event*/, int /*notifyType*/, LPARAM /*payload*/) { return TRUE; }
  virtual BOOL OnLoginNotify(HelpTreeEvent& /*event*/, int /*type*/, LPARAM /*record*/) { return TRUE; }
  virtual BOOL DoCommand(int /*type*/, const std::string& /*text*/) { return TRUE; }
  virtual void RemoveTabTip(CTabCtrl* /*tabs*/, CToolTipCtrl* /*tips*/) {}
  virtual void Reset() {}

 protected:
  // The shared tab and tip of a provider: a tab with the text of textId and the tab image at the position, and
  // a tip whose id and text are tipId. FALSE without the control.
  static BOOL InsertProviderTab(CTabCtrl* tabs, int position, UINT textId, int image);
  static BOOL RegisterTabTip(CTabCtrl* tabs, CToolTipCtrl* tips, int position, UINT tipId);
  static void UnregisterTabTip(CToolTipCtrl* tips, UINT tipId);
};
