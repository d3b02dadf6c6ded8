#pragma once
// CChildViewWnd: the base of every module window, the one content window a document's view holds (the page
// window, HTML views, profile views, trade views, the empty view). Its virtual operations are the contract
// between the view, the main frame and the content; the base answers each neutrally. It maps function keys to
// commands, opens the main frame's symbol entry when the user types into it, and stops the main frame's
// auto-play on user input. A module window deletes itself once its window is gone.
//
// The view and the main frame sit above the module windows, so a module window reaches them through the two
// interfaces below: the view is the module window's parent, the main frame its top-level ancestor.

#include <string>

#include "platform/ui/Wnd.h"

class CCmdUI;
class CDC;
class CkvDoc;
class CTime;
struct CPrintInfo;

// What a module window needs of the view that holds it.
class IModuleView {
 public:
  virtual ~IModuleView() = default;
  // The view's document (null without one).
  virtual CkvDoc* GetViewDocument() const = 0;
  // The workspace index of the child frame that shows the view; -1 when it has none.
  virtual int GetViewWorkspace() const { return -1; }
};

// What a module window needs of the main frame it lies in.
class IModuleMainFrame {
 public:
  virtual ~IModuleMainFrame() = default;
  // The workspace the frame shows (-1 when none).
  virtual int GetCurWorkspace() const { return -1; }
  // Stops the frame's auto-play; nothing when it is not playing.
  virtual void StopAutoPlay() {}
  // Opens the frame's symbol entry with the text, the caret at its end, and starts the search as the user
  // types; focus: the entry takes the focus; floating: opens the floating entry when no symbol box shows.
  virtual void OpenSymbolEntry(const std::string& /*text*/, BOOL /*focus*/, BOOL /*floating*/, int /*searchMode*/) {}
};

class CChildViewWnd : public CWnd {
  DECLARE_DYNCREATE(CChildViewWnd, CWnd)
  CChildViewWnd();
  ~CChildViewWnd() override;

  // ---- The contract between view, main frame and content (the base answers neutrally) ----------------------
  // The view calls it once the module window sits in it.
  virtual void InitialUpdate() {}
  // Printing: the range chosen in the view and the printer's page orientation.
  virtual void PrintView(CDC* /*dc*/, int /*printRange*/, int /*orientation*/, CPrintInfo* /*info*/) {}
  virtual void OnBeginPrinting(CDC* /*dc*/, CPrintInfo* /*info*/) {}
  virtual void OnEndPrinting() {}
  // A page the browser prints (a fixed page): the content runs its print or preview itself; FALSE when it has
  // no print of its own.
  virtual BOOL PrintByBrowser(BOOL /*preview*/) { return FALSE; }
  // The time a printed module page shows: year/month/day and the time with the hour 0 to 23 (on a twelve-hour
  // dial without a mark an afternoon would read as the morning).
  static std::string FormatPrintTime(const CTime& time);
  // The main frame's cancel command, with the Escape key code.
  virtual BOOL CancelTool(int /*key*/) { return FALSE; }
  virtual BOOL NotifyPanes(int /*value*/) { return FALSE; }
  // The view's frame was activated (TRUE) or deactivated.
  virtual void OnViewShow(BOOL /*shown*/) {}
  // A command text typed into the main frame's symbol box, offered here first; TRUE when taken.
  virtual BOOL OnKeyText(std::string& /*text*/) { return FALSE; }
  // The current symbol and the text of the current list id, carried along by the main frame.
  virtual BOOL GetSymbol(std::string& out);
  virtual BOOL GetListIDString(std::string& out);
  // Whether typing into the window opens the main frame's symbol entry.
  virtual BOOL AcceptsSymbolEntry() { return TRUE; }
  // Whether the main frame's Escape (6490) takes the user back to the workspace shown before instead of back a
  // page.
  virtual BOOL ReturnsToPreviousWorkspace() const { return FALSE; }
  // The document deletes its contents (closing or reloading); FALSE keeps them.
  virtual BOOL PrepareClose() { return TRUE; }
  // The state of a command item of the main frame the window rules (enabled, checked); TRUE when it ruled it.
  virtual BOOL UpdateCommand(CCmdUI& /*cmdUI*/) { return FALSE; }
  // A command of the main frame's pane-command ranges.
  virtual BOOL ExecPaneCommand(int /*command*/) { return FALSE; }
  // A virtual key with the function keys taken; the base asks the function-key table.
  virtual BOOL HandleKey(int virtualKey);
  // The function-key table: TRUE for a mapped key (its command is posted).
  virtual BOOL MapKeyToCommand(int virtualKey);
  // Posts WM_COMMAND (command, 0) to the window itself.
  virtual BOOL PostCommand(int command);

  // ---- Links upwards ---------------------------------------------------------------------------------------
  // The view holding the window (its parent when that is a view), or null.
  IModuleView* GetView() const;
  CkvDoc* GetDocument() const;
  // The main frame the window lies in (its top-level ancestor when that is one), and that window.
  IModuleMainFrame* GetMainFrame() const;
  CWnd* GetMainFrameWnd() const;
  // TRUE when the child frame of the window's document belongs to the workspace its main frame shows.
  BOOL IsInCurrentWorkspace() const;
  // Shows the window and moves it to the rectangle, without activating it (for derived windows' layouts).
  static void ShowAndMoveWindow(CWnd* wnd, int x, int y, int cx, int cy);

  // The input rules of a module window, offered the input of the window and of every window inside it before
  // that window gets it: a key or a right click stops auto-play, function keys become commands (keyboard
  // type 1), typed characters open the symbol entry. TRUE when the message was consumed.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // The steps of PreTranslateMessage, for windows that order them otherwise: a key-down or a right click stops
  // the main frame's auto-play (F6 excepted); with keyboard type 1 a key-down or right click that the function
  // keys map becomes its command (TRUE, consumed).
  void StopAutoPlayOnInput(const MSG* msg);
  BOOL TranslateFunctionKey(MSG* msg);
  // The rules for typed text alone (the last steps of PreTranslateMessage): from workspace 2 on a window that
  // refuses symbol entry keeps its input; a typed character opens the symbol entry. TRUE when consumed.
  BOOL TranslateSymbolEntry(MSG* msg);
  void PostNcDestroy() override;
};
