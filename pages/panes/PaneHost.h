#pragma once
// What pane frames and panes need of the windows above them. The main frame (found as a window's top-level
// ancestor) implements IPaneMainFrame; the page window (the parent of a frame's split window) implements
// IPaneFrameSite. Both sit above the pane framework, so they are reached through these interfaces; every
// answer of IPaneMainFrame has the neutral default of a frame with one workspace and no bars.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/modules/NavigationMap.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Cursor.h"

class CColorSet;
class CInspector;
class CKVSymbolEditToolBar;
class CListID;
class CMenu;
class CMultiPageData;
class COrder;
class CPageData;
class CPaneFrame;
class CPaneWnd;
struct CRect;
class CStockAttr;
class CStockKey;
class CToolMgr;
class CWnd;

// The record command 6426 hands to the frame manager: a symbol and its price (raw / scale).
struct SendPriceRecord {
  std::string symbol;
  double price = 0;
  double scale = 0;
  int32_t raw = 0;
};

class INewsDetailBar;
class ISectionBar;
class IZRSymbolAlertInspector;

class IPaneMainFrame {
 public:
  // Every main frame owns a drawing-tool manager; GetToolMgr answers it unless a frame says otherwise.
  IPaneMainFrame();
  virtual ~IPaneMainFrame();
  IPaneMainFrame(const IPaneMainFrame&) = delete;
  IPaneMainFrame& operator=(const IPaneMainFrame&) = delete;
  // The frame's colour set, which its windows draw with.
  virtual CColorSet* GetFrameColorSet() const = 0;
  // Whether the window lies in the workspace the frame shows.
  virtual BOOL IsInActiveWorkspace(const CWnd* /*wnd*/) const { return TRUE; }
  // The frame shows neither caption nor bars: pane frames drop their border and tab strip.
  virtual BOOL IsBareFullScreen() const { return FALSE; }
  // The active view shows the print preview.
  virtual BOOL IsInPrintPreview() const { return FALSE; }
  // Pane frames draw the link-group colours only while this is set.
  virtual BOOL GetShowSync() const { return TRUE; }
  // Sends WM_PANE_CHILD_CMD (13, flag) to the frame and hides the docked inspector bar.
  virtual void HideInspector(BOOL /*flag*/) {}
  // Shows a text in the status bar's message pane at once (a drawing tool's text for the point under the cursor);
  // a frame without a status bar ignores it. WM_SETMESSAGESTRING with AFX_IDS_IDLEMESSAGE puts the idle text back.
  virtual void SetStatusText(const std::string& /*text*/) {}
  // Repaints the status bar at once (after a text a view set while the pointer moves); nothing without one.
  virtual void RefreshStatusBar() {}
  // The frame's floating inspector bar, which the inspector tool fills; null when the frame has none.
  virtual CInspector* GetInspector() const { return nullptr; }
  // The frame's news detail bar, made at the first ask; null when the frame has none.
  virtual INewsDetailBar* GetNewsBar() { return nullptr; }
  // The frame's section bar, which shows a symbol's period page; made at the first ask, null when the frame has
  // none.
  virtual ISectionBar* GetSectionBar() { return nullptr; }
  // Hands a mode and a list id (or none) to the frame's report and quote windows.
  virtual void BroadcastListID(int /*mode*/, const CListID* /*listId*/) {}
  // The pending link text of the open-link commands.
  virtual void SetLinkTarget(const std::string& /*key*/) {}
  // The active pane of the frame's active page view; null when the active view shows no page.
  virtual CPaneWnd* GetActivePagePane() const { return nullptr; }
  // The frame's drawing-tool manager; null when the frame has none.
  virtual CToolMgr* GetToolMgr() const { return m_toolMgr.get(); }
  // Sends a message to every window of the frame (the tool hosts' change announcements).
  virtual void SendToDescendants(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  // Hands a quote cell's price (the field of a symbol's key) to the frame's order pane; with checkOnly it only
  // tells whether it would. A frame without a trade-pane manager does nothing and answers FALSE.
  virtual BOOL SendPriceToOrderPane(CStockKey* /*key*/, int /*field*/, BOOL /*checkOnly*/, int /*index*/) {
    return FALSE;
  }
  // Hands a given price of a symbol (in its currency, not its integer units) to the order pane with the side's
  // command (6621 buy, 6622 sell); with checkOnly it only tells whether it would. FALSE without a trade-pane
  // manager.
  virtual BOOL OfferPriceToOrderPane(CStockKey* /*key*/, double /*price*/, UINT /*side*/, BOOL /*checkOnly*/,
                                     int /*mode*/) {
    return FALSE;
  }
  // Hands a quote field's orders to the frame's order view (the option chain's arbitrage trades): the text
  // stands for the value of the arbitrage fields; an empty list leaves the orders to the frame. With checkOnly it
  // only tells whether it would. A frame without a trade-pane manager takes nothing and frees the orders.
  virtual BOOL OrderFromQuote(CStockKey* /*key*/, int /*field*/, const std::string& /*text*/, BOOL /*checkOnly*/,
                              std::vector<std::unique_ptr<COrder>> /*orders*/);
  // TRUE once per frame: the first time a double click trades an arbitrage price, its notice is shown.
  virtual BOOL TakeArbitrageNotice() { return FALSE; }
  // Opens an order (or, without one, the command's order form) in the frame's trade bar in an open-order mode
  // (-1: the trade settings'); 0 when the frame has no trade bar.
  virtual int OpenOrderInTradeBar(UINT /*command*/, const COrder* /*order*/, int /*mode*/) { return 0; }
  // Opens a pane's link key (a symbol, or a symbol and a list joined by "|"); newWindow for command 6481.
  virtual void OpenLink(const std::string& /*key*/, BOOL /*newWindow*/, int /*index*/) {}
  // The frame's context menu for a symbol, by its attributes or by its type, sub-type and id; the caller owns it.
  // Null when the frame has none for that symbol.
  virtual std::unique_ptr<CMenu> CreateSymbolMenuFor(const CStockAttr& attr);
  virtual std::unique_ptr<CMenu> CreateSymbolMenu(int symbolType, int subType, const std::string& symbolId);
  // The trimmed text of the frame's symbol box.
  virtual std::string GetSymbolBoxText() const { return std::string(); }
  // The frame's symbol edit bar, made when first asked for: a pane shows it over its title's symbol and takes
  // what the user types there. Null when the frame has none.
  virtual CKVSymbolEditToolBar* GetSymbolEditToolBar() { return nullptr; }
  // What the user typed for a symbol (an id, a code or a name), resolved to a symbol id; FALSE when it names
  // none.
  virtual BOOL ResolveSymbolInput(const std::string& /*text*/, std::string& /*id*/) { return FALSE; }
  // The frame's alert inspector window, which lists the alerts of a symbol whose mark is clicked; null when the
  // frame has none (the charts then show no alert marks).
  virtual CWnd* GetAlertInspector() const { return nullptr; }
  // The same inspector as the symbol-alert manager drives it; null when the frame has none.
  virtual IZRSymbolAlertInspector* GetSymbolAlertInspector() const { return nullptr; }
  // Hides the frame's alert inspector (and clears its shown flag); nothing when it has none.
  virtual void HideAlertInspector() {}
  // Stores a text for a numbered function and runs it.
  virtual void PostFunction(int /*code*/, const std::string& /*param*/) {}
  // The module map of that id (FALSE when the configuration has none), and whether the login's user functions
  // grant an address that asks for one (";EXCHAUTH:").
  virtual BOOL GetNavigationMap(int /*id*/, NavigationMap& /*map*/) const { return FALSE; }
  virtual BOOL HasUIFunc(const std::string& /*address*/) const { return FALSE; }
  // Hides the frame's trade docking pane, docked or floating (through its status bar); a page that shows its
  // own trade pane asks it.
  virtual void HideTradeDockPane() {}

 private:
  std::unique_ptr<CToolMgr> m_toolMgr;
};

class IPaneFrameSite {
 public:
  virtual ~IPaneFrameSite() = default;
  // The page set of the page window's document and its active page (null without them).
  virtual CMultiPageData* GetSitePageSet() const = 0;
  virtual CPageData* GetSitePageData() const = 0;
  // Marks the document modified (CkvDoc::SetModifiedLevel); 0 without a document.
  virtual int SetDocModified(int level, BOOL updateTitle, BOOL force) = 0;
  virtual CPaneFrame* GetActiveFrame() const = 0;
  virtual void ActivateFrame(CPaneFrame* frame) = 0;
  // Whether a frame of the active page is zoomed (frames then draw no link colours).
  virtual BOOL HasZoomedFrame() const { return FALSE; }
  // Whether the frame lies in the split window of the active page.
  virtual BOOL IsFrameOnActivePage(const CPaneFrame* /*frame*/) const { return TRUE; }
  // The frame is being destroyed.
  virtual void OnPaneFrameDestroyed(CPaneFrame* /*frame*/) {}
  // The page's split window changed (CKVSplitWnd action types: 0 resize, 1 and 3 layout and merge, 2 split).
  virtual void OnSplitAction(int /*type*/) {}
  // Gives a symbol chosen in a pane to the other panes of the page that share its link group (with the link
  // text when the pane announced one). doubleClick: the user double-clicked the symbol, which makes it the main
  // frame's active symbol instead.
  virtual void SyncSymbol(CPaneWnd* /*from*/, const std::string& /*symbol*/, const std::string& /*text*/,
                          BOOL /*doubleClick*/) {}
  // Gives a symbol a pane shows to the panes of the active page that share its link group.
  virtual void ShowSymbolInPage(CPaneWnd* /*from*/, int /*group*/, const std::string& /*symbol*/) {}
  // Adjusts a pane's menu for the page: item 6121 stays only on a system page set.
  virtual void AdjustPageMenu(CMenu* menu);
  // Moves a bar of the active page's split window from the left edge of oldRect to that of newRect (the
  // user pane folds itself this way); FALSE when nothing moved.
  virtual BOOL MoveBar(const CRect& /*oldRect*/, const CRect& /*newRect*/, BOOL /*flag*/, int /*code*/) {
    return FALSE;
  }
  // The cursor panes show now (the page window's link cursor while its link dialog runs); FALSE for none.
  virtual BOOL GetLinkCursor(HCURSOR* /*cursor*/) const { return FALSE; }
};

// The main frame a window belongs to: its top-level ancestor when that implements IPaneMainFrame, else the nearest
// ancestor that does (a window standing on its own under one of no frame), else null.
IPaneMainFrame* GetPaneMainFrame(const CWnd* wnd);
// Whether that frame has its alert inspector window, which lists the alerts of a clicked alert mark: without it
// the panes' alert marks have nothing to open and are not shown.
BOOL FrameHasAlertInspector(const CWnd* wnd);
// The colour set of the main frame a window belongs to (null outside one).
CColorSet* GetWndColorSet(const CWnd* wnd);
// One colour of that set; black outside a main frame.
COLORREF GetWndColor(const CWnd* wnd, int index);

// What panes need of the application, handed down at start-up; each has a neutral default.
struct PaneServices {
  // Start-up has finished (the mode wizard waits for it).
  std::function<BOOL()> isAppInitDone;
  // The frame manager's trade-bar state.
  std::function<int()> tradeBarState;
  // System pages may be edited (the pane-set item of the pane menu).
  std::function<BOOL()> isEditSystemPage;
  // Hands the record of command 6426 to the frame manager, which gives it to the alerts' set-up.
  std::function<void(const SendPriceRecord& record)> sendPrice;
};
void SetPaneServices(PaneServices services);
const PaneServices& GetPaneServices();
