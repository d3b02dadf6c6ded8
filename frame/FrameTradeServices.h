#pragma once
// What a main frame's trade side asks of the trade views and the trade services: the trade pane and its layout,
// the trade view's groups and login, trade menus and commands, and the trade connection's indicators.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TradeMenuMaps.h"
#include "frame/TradeMsgConnection.h"
#include "platform/core/WinTypes.h"

class CKvtAppProp;
class CMainFrame;
class CMatchReportBarData;
class COrder;
class IMatchReportBarContent;
class CTradeReportPaneFace;
class CTradeReportDlgFace;
class CWnd;

struct FrameTradeServices {
  // The title of the frame's current trade pane (the trade service it shows); empty when there is none.
  std::function<std::string(const CMainFrame* frame)> tradePaneTitle;
  // The trade layout document the frame's trade workspace reads; empty: the current trade pane's (the trade-pane
  // manager keeps one per pane). Null: the trade workspace finds no group documents.
  std::function<CKvtAppProp*(const CMainFrame* frame)> tradeLayoutDocument;
  // The frame's trade view (the trade workspace's group window) as the trade panes need it: whether the frame
  // has one; a switch to a group index (the view's initial update, SwitchGroup and current group); the trade
  // login notice (logged in: NotifyTradeLogin, then the views' states loaded; logged out: the states stored first).
  std::function<bool(CMainFrame* frame)> hasTradeView;
  std::function<void(CMainFrame* frame, int groupIndex)> tradeViewSwitchGroup;
  std::function<void(CMainFrame* frame, const std::string& tsid, BOOL loggedIn, int flag)> tradeViewLogin;
  // The market bits a trade group index needs (the trade library's group masks); 0 for a group without any.
  // Empty: no group is known to need any, so the group-view bar shows every group.
  std::function<int(int groupIndex)> tradeGroupMask;
  // The trade menus' builder of the trade views' library; empty: the frame shows no trade menus.
  TradeMenuBuilders tradeMenuBuilders;
  // The link of the trade bridge's web entry (trade menu command 9980); false when the bridge has none.
  std::function<bool(std::string& link)> tradeWebEntryLink;
  // The frame's trade command ("Q:..." after a send, "F:..." with a bar's state) to the trade view.
  std::function<void(CMainFrame* frame, const std::string& command)> execTradeCommand;
  // After orders were sent: the login service's automatic-trade flag (user information item 18, 0 when
  // unavailable) and keeping it as the user's "AutoTrade" setting.
  std::function<int()> autoTradeInfo;
  std::function<void(int value)> saveAutoTrade;
  // Trade login (WM_KVS_NOTIFY type 8): the frame manager takes the state (2 logged in, else 0) and the notice's
  // account text (its trade-service id).
  std::function<void(CMainFrame* frame, int state, const std::string& text)> tradeLoginChanged;
  // The program is a trade edition: the status bar shows the trade-message connections indicator.
  std::function<bool()> tradeEdition;
  // The message manager's trade-message connections, which the indicator lists; empty: none.
  std::function<std::vector<TradeMsgConnection>()> tradeMsgConnections;
  // The trade library's connection state of its active trade service (the caption's first trade state); empty:
  // no trade library, and the caption shows no trade states.
  std::function<int()> tradeLibraryState;
  // The frame manager records the indicator's state and text after each trade-message notification (type 7).
  std::function<void(int state, const std::string& text)> recordTradeConnState;
  // The trade-service record of a trade-service id (the active trade pane's title): its menu switch; false
  // without a record.
  std::function<bool(const std::string& tradeServiceId)> tradeMenuSwitch;
  // The frame manager's trade-bar state (CFrameMgr::GetTradeBarState); empty: no frame manager.
  std::function<int()> tradeBarState;
  // The status bar's trade book (pane 5077) or active report (5092) button of a frame was clicked.
  std::function<void(CMainFrame* frame, UINT pane)> tradeButtonClicked;
  // The trade report pane of docking pane 6703, not yet made (the pane makes its window with the frame as
  // parent); empty: the frame's own face, which shows only the service and its state.
  std::function<std::shared_ptr<CTradeReportPaneFace>(CMainFrame* frame)> createTradeReportPane;
  // The floating trade report window, not yet made (the frame makes its window hidden); empty: the frame's own
  // face.
  std::function<std::unique_ptr<CTradeReportDlgFace>(CMainFrame* frame)> createTradeReportDlg;
  // The account report window of a command (kCmdAccountSettlement to kCmdAccountLast), made hidden with
  // the frame as its owner; null for a view that is not there. Whether a command has one (else it is greyed).
  std::function<std::unique_ptr<CWnd>(CMainFrame* frame, UINT command)> createAccountReport;
  std::function<bool(UINT command)> hasAccountReport;
  // The window of the fills report bar (the trade views' fills report window), not yet made; empty: the frame
  // has no fills report bar and commands 6262 and 6263 stay greyed.
  std::function<std::unique_ptr<IMatchReportBarContent>(CMainFrame* frame)> createMatchReportBarWnd;
  // The bar's settings dialog on a copy of the frame's settings, modal: true after OK (the copy holds the
  // user's choice).
  std::function<bool(CMainFrame* frame, CMatchReportBarData& settings)> runMatchReportBarDialog;
  // The user settings' ActReportStyle.
  std::function<int()> actReportStyle;
  // The frame manager's mini trade window: toggled for the frame (command 6265), opened with an order (the
  // window copies it), and its window, the owner of the orders it sends. Empty: no mini trade window, and 6265
  // is greyed.
  std::function<bool(CMainFrame* frame)> toggleMiniTrade;
  std::function<bool(CMainFrame* frame, const COrder& order)> openMiniTradeWithOrder;
  std::function<HWND()> miniTradeWindow;
  // The trade settings sheet over the frame, modal; true after OK (the settings were committed and saved).
  std::function<bool(CMainFrame* frame)> editTradeSettings;
  // The trade safety sheet over the frame, modal; true after OK (the limits were committed and saved).
  std::function<bool(CMainFrame* frame)> editTradeSafety;
  // Every main frame shows the active trade service's trade pane (command 6433); empty: the command is greyed.
  std::function<void()> showTradePanes;
  // The signing dialog over the frame for the broker's certificate-protected page at the address, modal;
  // empty: command 6452 is greyed.
  std::function<void(CMainFrame* frame, const std::string& url)> openWebCASign;
};

const FrameTradeServices& GetFrameTradeServices();
