#pragma once
// Tool bars and the status bar of a frame window, in Win32 terms: a tool bar is a child window holding
// buttons with command ids (a click sends WM_COMMAND to the owner), separators and embedded controls (any
// child window, such as a combo box); the owner's update handler enables and checks the buttons. The status
// bar holds panes with ids, widths and texts.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

class CToolBar : public CWnd {
 public:
  CToolBar();
  ~CToolBar() override;

  // A child of the owner; commands go to the owner (the frame).
  BOOL CreateToolBar(CWnd* owner, UINT id, DWORD style = WS_CHILD | WS_VISIBLE);

  // style 1: icon only, 2: caption only, 3: icon and caption (the kit's button styles); text is the caption
  // and the tool tip.
  BOOL AddButton(UINT id, const std::string& text, int style = 2, const std::string& toolTip = std::string());
  BOOL InsertButton(int index, UINT id, const std::string& text, int style = 2);
  BOOL AddSeparator();
  // Places a child window (created with this bar as parent) in the bar under the command id.
  BOOL AddControl(CWnd* control, UINT id);
  BOOL RemoveButton(UINT id);
  void RemoveAll();

  int GetButtonCount() const;
  // The id at a position (0 for a separator), or (UINT)-1.
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const;
  std::vector<UINT> GetCommandIds() const;

  BOOL SetButtonText(UINT id, const std::string& text);
  std::string GetButtonText(UINT id) const;
  BOOL SetButtonVisible(UINT id, BOOL visible);
  BOOL IsButtonVisible(UINT id) const;
  BOOL IsButtonEnabled(UINT id) const;
  BOOL IsButtonChecked(UINT id) const;
  void EnableButton(UINT id, BOOL enable);
  void CheckButton(UINT id, BOOL check);

  void SetUpdateHandler(CmdUIHandler handler);
  // Asks the update handler for every button (the frame's idle update does this).
  void UpdateCommandUI();
  // A user's click: FALSE for a missing or disabled button; otherwise WM_COMMAND goes to the owner.
  BOOL ClickButton(UINT id);
  // The bar's natural height for laying it out in the frame.
  int GetBarHeight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

class CStatusBar : public CWnd {
 public:
  struct Pane {
    UINT id = 0;
    int width = 100;  // 0 or less: takes the rest of the bar
    std::string text;
  };

  CStatusBar();
  ~CStatusBar() override;

  BOOL CreateStatusBar(CWnd* owner, UINT id, DWORD style = WS_CHILD | WS_VISIBLE);
  BOOL SetPanes(const std::vector<Pane>& panes);
  int GetPaneCount() const;
  int CommandToIndex(UINT id) const;
  BOOL SetPaneText(int index, const std::string& text);
  std::string GetPaneText(int index) const;
  BOOL SetPaneWidth(int index, int width);
  int GetBarHeight() const;
  void SetMinHeight(int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
