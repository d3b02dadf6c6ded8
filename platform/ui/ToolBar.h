#pragma once
// Tool bars and the status bar of a frame window, in Win32 terms: a tool bar is a child window holding
// buttons with command ids (a click sends WM_COMMAND to the owner), separators and embedded controls (any
// child window, such as a combo box); the owner's update handler enables and checks the buttons. The status
// bar holds panes with ids, widths and texts. Both show tool tips: a button's or a pane's own tip, or the text
// the owner gives when asked for the id (the TTN_NEEDTEXT role).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

class CToolTipCtrl;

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
  // Keeps an embedded control at a width (the bar's layout would otherwise size it by its contents).
  BOOL SetControlWidth(UINT id, int width);
  BOOL RemoveButton(UINT id);
  void RemoveAll();

  int GetButtonCount() const;
  // The id at a position (0 for a separator), or (UINT)-1.
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const;
  std::vector<UINT> GetCommandIds() const;

  BOOL SetButtonText(UINT id, const std::string& text);
  std::string GetButtonText(UINT id) const;
  // Shows the icon theme's picture of that name on a button (IconTheme.h): alone, or above the caption for a
  // button made with style 3. FALSE, and the button keeps its caption, when the theme has no such picture.
  BOOL SetButtonIcon(UINT id, const std::string& iconName);
  // TRUE when the button shows a picture.
  BOOL HasButtonIcon(UINT id) const;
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

  // Tool tips. A button shows its own tip (AddButton's or SetButtonTip's), else the text the handler gives for
  // its id (the owner's command tip), else its caption.
  using TipTextHandler = std::function<std::string(UINT id)>;
  void SetTipTextHandler(TipTextHandler handler);
  BOOL SetButtonTip(UINT id, const std::string& tip);
  std::string GetButtonTip(UINT id) const;
  // The rectangle of the item at a position in the bar's client coordinates; FALSE for a bad index or an item
  // without a face (hidden, or a bar without a widget).
  BOOL GetItemRect(int index, CRect* rect) const;
  // The tool under a point: the id of the item there (its rectangle in toolRect), or -1 for none (separators,
  // empty space). Subclasses drop the tips of some controls.
  virtual int OnToolHitTest(CPoint point, CRect* toolRect) const;
  // The tip that would show at a point of the bar now; empty when none.
  std::string GetTipTextAt(CPoint point) const;
  // The bar's tips (null for a bar without a widget).
  CToolTipCtrl* GetToolTips() const;

  // Buttons the bar is too narrow for: walking in order, the first item that does not fit and every one after
  // it are hidden for lack of space (not by the user: IsButtonVisible stays TRUE) and an overflow button at
  // the bar's end offers the buttons among them in a pop-up. Their ids, whether the overflow button shows, the
  // pop-up's items (copies of those buttons in their states; FALSE when there are none), and the pop-up at a
  // screen point, whose chosen command is clicked.
  std::vector<UINT> GetOverflowIds() const;
  BOOL IsOverflowShown() const;
  BOOL FillOverflowMenu(CMenu& menu) const;
  BOOL ShowOverflowMenu(CPoint screen);

  // A split button: a click on its face runs its command as before, its arrow opens a drop-down that the handler
  // fills each time it opens (the update handler then sets the items' states), and the chosen command goes to
  // the owner as WM_COMMAND. A null handler makes it a plain button again. FALSE for a missing button or an
  // embedded control.
  using DropDownHandler = std::function<void(UINT id, CMenu& menu)>;
  BOOL SetButtonDropDown(UINT id, DropDownHandler handler);
  BOOL HasButtonDropDown(UINT id) const;
  // The drop-down's items as it would open now; FALSE when the button has none or the handler added nothing.
  BOOL FillDropDownMenu(UINT id, CMenu& menu) const;
  // A user's press of the arrow: the drop-down opens below the button. FALSE for a missing or disabled split
  // button or an empty drop-down.
  BOOL DropDownAsUser(UINT id);

  // A right-click on the bar or one of its buttons asks the handler for the bar's context menu, at the screen
  // point clicked. Without a handler the bar shows none.
  using ContextMenuHandler = std::function<void(CPoint screen)>;
  void SetContextMenuHandler(ContextMenuHandler handler);
  // A user's right-click at a point of the bar's client area; FALSE when no handler took it.
  BOOL ContextMenuAsUser(CPoint point);

 protected:
  void OnSize(UINT type, int cx, int cy) override;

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
    bool fitsText = false;  // as wide as its text needs, whatever the text becomes (width: the least)
  };

  CStatusBar();
  ~CStatusBar() override;

  BOOL CreateStatusBar(CWnd* owner, UINT id, DWORD style = WS_CHILD | WS_VISIBLE);
  BOOL SetPanes(const std::vector<Pane>& panes);
  // Inserts one pane before the pane at index (at the end for the count); FALSE for an index outside 0..count.
  BOOL InsertPane(int index, const Pane& pane);
  int GetPaneCount() const;
  int CommandToIndex(UINT id) const;
  BOOL SetPaneText(int index, const std::string& text);
  std::string GetPaneText(int index) const;
  BOOL SetPaneWidth(int index, int width);
  int GetPaneWidth(int index) const;
  // The width a pane needs to show a text whole in the bar's font, its frame and margins included.
  int GetTextFitWidth(const std::string& text) const;
  // A pane drawn disabled (greyed) keeps its text; panes start enabled.
  BOOL SetPaneEnabled(int index, BOOL enabled);
  BOOL IsPaneEnabled(int index) const;
  // A child window of the bar (its parent) shown in a pane's place, sized to the pane's width; the bar does
  // not own it. Setting the panes again drops it from the bar.
  BOOL SetPaneControl(int index, CWnd* control);
  int GetBarHeight() const;
  void SetMinHeight(int height);

  // Tool tips of the panes: a pane's own tip, else the text the handler gives for the pane's id (cut to maxChars
  // characters, 0: no limit).
  using TipTextHandler = std::function<std::string(UINT paneId)>;
  void SetTipTextHandler(TipTextHandler handler, size_t maxChars = 0);
  BOOL SetPaneTip(int index, const std::string& tip);
  std::string GetPaneTip(int index) const;
  // The rectangle of a pane in the bar's client coordinates; FALSE for a bad index or a bar without a widget.
  BOOL GetItemRect(int index, CRect* rect) const;
  // The index of the pane under a point, or -1.
  int HitTestPane(CPoint point) const;
  // The tip that would show at a point of the bar now; empty when none.
  std::string GetTipTextAt(CPoint point) const;
  // The bar's tips (null for a bar without a widget).
  CToolTipCtrl* GetToolTips() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
