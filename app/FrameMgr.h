#pragma once
// The frame manager: the program's hidden top-level window. It is never shown; as the application's main
// window its destruction ends the run. It parents the service managers' hidden windows, owns and numbers the
// main frames, runs the dialogs other parts must find again, receives what a second instance hands over and
// opens the tray menu.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/TradeServiceMgr.h"
#include "app/AuthExpiryCheck.h"
#include "app/EntitlementCatalogue.h"
#include "app/FrameCommands.h"
#include "app/FrameHotkeys.h"
#include "app/FrameMiniMode.h"
#include "app/NoticePopupSettings.h"
#include "platform/ui/Wnd.h"

class CAccountMgr;
class CBucketOrderMgr;
class CMiniTradeDlg;
class CMiniZRChartDlg;
struct MiniChartRequest;
class IMiniWindow;
class COrderFolderDlg;
class CQTModeData4;
class CQuickTradeDlg4;
class CTradeBookBar;
class CTradeBookDlg;
class CStrategyMgr;
class CCloudSyncEventImp;
class CAddOnPlugins;
class CBrokerWebLogin;
class IStrategyStoreURLMgr;
class CDialog;
class CCAMgr;
class CTradeSvcAccount;
class CHtmlDataStore;
class CKvcMgr;
class IProgramFacts;
class CUnLoginAnnounceDlg;
class CCommLog;
class CCommLogDlg;
class CMsgBoardDlg;
class CCommStatusDlg;
class CLogWatcherDlg;
class CUserInfoDlg;
class CPopupEdit;
class CDailyAlertTimer;
class CHistScheduleDlg;
class CkvDoc;
class CKVMap;
class CMainMenuInfo;
class CMapMgr;
class CReportMapMgr;
class CRegistrySaveBatch;
class ISymbolFinder;
class CMainFrame;
class COrder;
class CServerClock;
class CTimerWatchdog;
class CTrayMenu;
class CTrayNotices;
class CUserListStore;
class CZRAppImp;
namespace pugi {
class xml_document;
}

class CActReportConfigMgr;
class CActPopupControl;
class CPopupControl;
class CAppUpdates;
struct AppUpdateEntry;
struct BarControlRecord;
struct BarControlUpdate;
class CMenu;
struct HqPushedPopup;
class CActReportWnd;
class CWinActReportDlg;
class IActReportHost;
class CRedirectUrlWnd;

// The texts of an order or fill notice, built together: line 1 the status, line 2 the account and order number,
// line 3 the instrument and the report's details, and the time the report list shows.
struct ReportContent {
  std::string line1, line2, line3, time;
};

class CFrameMgr : public CWnd {
 public:
  // Start-up hands the frame manager what it reads of the program and the service-manager host it starts and
  // stops; both outlive it.
  CFrameMgr(IProgramFacts& program, CKvcMgr& services);
  ~CFrameMgr() override;

  // The window class is kFrameMgrClassPrefix followed by the edition code; a second instance finds the running
  // one by it.
  static void SetEditionCode(const std::string& editionCode);
  static std::string GetClassNameText();

  // The frame manager whose window exists (at most one at a time), or null.
  static CFrameMgr* GetLive();

  // Creates the window and starts every service manager's second phase under it. FALSE at the first failure.
  BOOL Init(int addOnFrames);
  void SetStartFrameCap(int cap) { startFrameCap_ = cap; }
  // Opens the main frames: mode 0 at start-up, 1 one more frame, 2 and 3 one frame followed by a command.
  BOOL CreateMainFrames(int mode, CWnd* param);
  int GetMainFrameCount() const { return static_cast<int>(mainFrames_.size()); }
  int GetAddOnFrames() const { return addOnFrames_; }
  int GetStartFrameCap() const { return startFrameCap_; }
  // Frame n of the array (creation order), or null when n is out of range.
  CMainFrame* GetMainFrame(int n) const;
  // The first frame whose window is active; else the first frame with a window; null when there is none.
  CMainFrame* GetActiveMainFrame() const;
  // The smallest number from 1 up that no existing frame carries.
  int GetFreeFrameNumber() const;
  // A frame's window is gone: FALSE when the frame is not in the array; else it leaves the array and, when it
  // was the last, the last-frame rule runs.
  BOOL OnMainFrameDestroyed(CMainFrame* frame);
  // The last-frame rule, also the end of the exit command.
  void FinishProgram();
  // Set by the exit command, cleared when the frames it closed are all closed.
  void SetExitRequested(BOOL requested) { exitRequested_ = requested; }
  BOOL IsExitRequested() const { return exitRequested_; }
  BOOL IsClosing() const { return closing_ ? TRUE : FALSE; }
  int GetTradeBarState() const { return tradeBarState_; }
  // A trade bar changes the state: a value other than the current one is stored, every main frame takes it
  // and hears WM_TRADEBAR_STATE (kTradeBarLayout) to put back the bar layout of its key for that state.
  void SetTradeBarState(int state);
  // The registry key (below the current user's root) of the settings of frame number n.
  std::string GetFrameSettingsKey(int frameNumber) const;

  // The modal runner: every dialog that the close handler, the tray or the login flow must find again runs
  // through it. Any window type with DoModal() runs; a null dialog answers 1 at once.
  template <class Dialog>
  int RunModal(Dialog* dialog) {
    if (dialog == nullptr) {
      ClearModalMark();
      return 1;
    }
    // The dialog's window exists only once DoModal made it: until then the mark asks the dialog (which outlives
    // this call) for its handle, and from then on it keeps the handle.
    MarkModalDialog([dialog] { return dialog->GetSafeHwnd(); });
    ModalMarkReset reset{this};
    BringForModal();
    return static_cast<int>(dialog->DoModal());
  }
  // The modal mark: none; a command that may open library dialogs runs; or the runner shows a dialog. The dialog
  // is kept by its window handle and looked up in the window table, so a dialog that is gone is found nowhere.
  enum class ModalMark { None, Command, Dialog };
  ModalMark GetModalMark() const { return modalMark_; }
  void MarkModalCommand();
  void MarkModalDialog(HWND dialog);
  void ClearModalMark();
  // The window of the dialog the runner shows; null when none runs or its window is gone.
  CWnd* GetModalDialog() const;
  // TRUE when the modal runner shows a live login dialog (one carrying ILoginDialogMark); with bringToFront it
  // comes to the foreground.
  BOOL IsLoginDialogUp(BOOL bringToFront);

  // The broker's start message of a trade service (the trade library's HTML message "StartMessage"), shown
  // without a modal loop in the start-message window; FALSE (nothing shown) without the window, the trade
  // library or a message.
  BOOL ShowStartMessage(const std::string& tsid);
  // The start-message window (its window exists once a start message was shown).
  CUnLoginAnnounceDlg* GetStartMessageDlg() const { return startMessageDlg_.get(); }

  // ---- Trade tool windows above every main frame (FrameMgrTradeWindows.cpp) ----
  // The next quick-trade window for its slot, over owner, after the risk warning; TRUE also when nothing opened
  // because the service is not connected or the user refused the warning; FALSE with five windows shown or
  // when the window cannot be made.
  BOOL OpenQuickTradeWindow(CWnd* owner);
  // The five slots to QTBarSetting.xml in the user's data folder, written whole or not at all.
  void SaveQuickTradeSettings();
  // The trade book: restored when minimised, else shown when hidden and hidden when shown.
  BOOL ToggleTradeBook();
  // The order folder: restored when minimised; shown when hidden or forced, else hidden. FALSE without a
  // reference frame and without any main frame.
  BOOL ToggleOrderFolder(CMainFrame* reference, BOOL forceShow);
  // With open the folder shows first; the message goes to the folder when it exists. TRUE.
  BOOL SendToOrderFolder(UINT message, WPARAM wParam, LPARAM lParam, CMainFrame* reference, BOOL open);
  // The mini trade window over the frame (null: the first main frame), toggled; FALSE without a frame.
  BOOL ToggleMiniTrade(CMainFrame* frame);
  // The mini trade window shown with the order on its account's page; the window's answer.
  BOOL OpenMiniTradeWithOrder(const COrder* order, CMainFrame* frame);
  CQTModeData4* GetQuickTradeSlot(int index) const;
  CQuickTradeDlg4* GetQuickTradeWindow(int index) const;
  CTradeBookDlg* GetTradeBookDlg() const { return tradeBookDlg_.get(); }
  // The trade book's floating bar, made hidden at the start; null before Init made it.
  CTradeBookBar* GetTradeBookBar() const { return tradeBookBar_.get(); }
  COrderFolderDlg* GetOrderFolderDlg() const { return orderFolderDlg_.get(); }
  CMiniTradeDlg* GetMiniTradeDlg() const { return miniTradeDlg_.get(); }

  // The login identity manager of the run (also the trade library's account interface); null before Init and
  // after the close.
  CAccountMgr* GetAccountMgr() const { return accountMgr_.get(); }
  // The certificate settings of the login ids; null before Init and after the close.
  CCAMgr* GetCAMgr() const { return caMgr_.get(); }
  // The order buckets of the run: read at each trade login, saved at the close; null before Init and after
  // the close.
  CBucketOrderMgr* GetBucketOrderMgr() const { return bucketOrderMgr_.get(); }
  // The symbol pick the trade views' own edit fields use, kept for the run.
  CTradeServiceMgr* GetTradeServiceMgr() const { return tradeServiceMgr_.get(); }
  // The kept option strategies: made at Init, read at each login, written at the close.
  CStrategyMgr* GetStrategyMgr() const { return strategyMgr_.get(); }

  // The connection-request flag: set when a connect was asked for while a disconnect runs, so the switch
  // connects again afterwards.
  void SetConnRequestFlag(int flag) { connRequestFlag_ = flag; }
  int GetConnRequestFlag() const { return connRequestFlag_; }

  // ---- Identities of a trade service (FrameMgrIdentities.cpp) ----
  // Makes the identity the service's current one: a listed identity that is logged out logs in first (its
  // login dialog over parent), and nothing changes when it stays out.
  void SwitchTradeUID(const std::string& tsid, const std::string& uid, CWnd* parent);
  // The identity list of the active trade service (1935), when its login allows further identities.
  void OpenAccountSetup();
  // The broker's futures password page of the active trade service (1936), in the desktop browser; empty when
  // the service names none (the command is then greyed).
  std::string FuturesPasswordPage() const;
  // The account web entry of the active trade service (its Hong Kong account verification page, 6274): the
  // service's view setting 20004, else the installation's [Web] HKVerifyPage, opened by the partner handler
  // "CTrustIE" for the service. FALSE (logged, and said to the user when no address is known) when nothing opens.
  BOOL OpenHKVerifyPage(CWnd* owner);
  bool CanOpenAccountSetup() const;
  // The identity manager (11075, 1937) over parent (null: over the main frames).
  void RunMultiAccount(CWnd* parent);
  // With 1 the next trade logout asks nothing and the trade login starts again after it.
  void SetReloginAfterLogout(int flag) { reloginAfterLogout_ = flag; }
  int GetReloginAfterLogout() const { return reloginAfterLogout_; }
  // Sets that flag and posts the trade logout (1941).
  void LogoutAndRelogin();
  // A tool window of the frame manager: made from its template with the frame manager as its parent the first
  // time, restored when minimised, else shown, and brought to the front; FALSE without one or when it cannot be
  // made.
  BOOL ShowToolWindow(CDialog* window, UINT templateId);

  // A service manager reports its connection state (0 to 5) with a text of its own.
  void OnConnStateChanged(int state, const char* text);
  // The history schedule window the frame manager keeps (its window exists once the scheduler first started
  // or the user asked for it).
  CHistScheduleDlg* GetHistScheduleDlg() const { return histScheduleDlg_.get(); }
  // The text of a connection state; empty for a state outside 0 to 5.
  static std::string GetStateText(int state);
  // The tool tip of a state: the application title, " - " and the state text.
  static std::string GetStateToolTip(int state);
  // Called by OnConnStateChanged after the frame manager's own handling, with the state, its tool tip and the
  // notice text for the communication logs (empty when the state makes no notice). The tray icon and the
  // communication logs listen here.
  using ConnStateListener = std::function<void(int state, const std::string& toolTip, const std::string& notice)>;
  void AddConnStateListener(ConnStateListener listener) { connStateListeners_.push_back(std::move(listener)); }
  int GetLastConnState() const { return lastConnState_; }

  // Whether a frame-manager command may run now (the menus grey what may not). Ids without a rule of the frame
  // manager answer TRUE.
  BOOL IsCommandEnabled(UINT id) const;
  // The state the command rules read now.
  FrameCommandState GetCommandState() const;

  // The exit command without its question: remembers how many frames were open, then closes them from the last
  // to the first (the first by a posted close, so the command returns before the last frame goes).
  void CloseAllMainFrames();
  int GetFramesToClose() const { return framesToClose_; }
  // A message box on top of everything, owned by the frame manager when owner is null.
  int ShowTopMessage(const std::string& text, CWnd* owner, UINT type);
  // Sends the message to every main frame in array order; FALSE without main frames, or when asked only after
  // the start-up and it has not finished.
  BOOL BroadcastToMainFrames(UINT message, WPARAM wParam, LPARAM lParam, BOOL onlyWhenInitialised);
  // Sends the message to the first main frame that is not minimised; FALSE when there is none (or before the
  // start-up finished). result gets what the frame answered.
  BOOL ForwardToMainFrame(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr);
  void EnableMainFrames(BOOL enable);
  // Text n of the first main frame (0: its window title); empty without a main frame or for another n.
  std::string GetMainFrameText(int n) const;
  // The login service's last error, or the default text when it has none.
  std::string GetLoginErrorText() const;

  // The orders of a state report (WM_ORDER_STATE_NOTIFY's lParam).
  using OrderList = std::vector<COrder*>;

  // The timers and the server clock. StartTimerEvents creates the clock and registers with the data service's
  // timer events; StopTimerEvents ends both. GetServerTime is 0 without a clock.
  BOOL StartTimerEvents();
  void StopTimerEvents();
  std::int64_t GetServerTime(BOOL force);
  CTimerWatchdog* GetTimerWatchdog() const { return watchdog_.get(); }
  CDailyAlertTimer* GetDailyAlertTimer() const { return dailyTimer_.get(); }
  // The daily operation timer 5 runs (the symbol-alert library's); unset: nothing runs.
  void SetDailyOperation(std::function<bool()> operation);

  // The tray icons and the communication logs (built by Init).
  CTrayNotices* GetTrayNotices() const { return trayNotices_.get(); }
  CCommLog* GetCommLog() const { return commLog_.get(); }
  int ShowPopupMessage(int kind, const std::string& text, int value);
  // The communication-log window of a kind (0: the real-time log, 1: the order and fill report log; built by
  // Init, its window made when first shown).
  CCommLogDlg* GetCommLogWindow(int kind) const;
  // The message board (built by Init, its window made when first shown) and the page its web button opens (the
  // installation's, until the login names the user's own).
  CMsgBoardDlg* GetMsgBoard() const { return msgBoard_.get(); }
  // ---- The frame manager's own windows (FrameMgrWindows.cpp) ----
  // The communication-status window (built by Init, its window made when first shown).
  CCommStatusDlg* GetCommStatusDlg() const { return commStatusDlg_.get(); }
  void ShowCommStatus();
  // The user-information window (built by Init, its window made when first shown), shown with the login name and
  // its current page refreshed.
  CUserInfoDlg* GetUserInfoDlg() const { return userInfoDlg_.get(); }
  void ShowUserInfo();
  // The user information on its update page; action kUserVerActionDownload also downloads (or installs) the
  // selected package.
  void ShowVersionPage(int action);
  // A version notice of the login service reached the update page (found: 1 a newer version).
  void OnVersionNotice(int found);
  // The log watcher over the main log (built by Init, its window made when first shown, restored when minimised).
  CLogWatcherDlg* GetLogWatcherDlg() const { return logWatcherDlg_.get(); }
  void ShowLogWatcher();
  // The installed application of menu entry n (command 1900 + n), or null; running it starts its program,
  // checked to be an executable file of the installation, with no argument and no shell. FALSE (logged) when it
  // is refused or does not start.
  const AppUpdateEntry* GetAppEntry(int entry) const;
  BOOL RunAppEntry(int entry);
  // The program entry n may run (CAppUpdates::ResolveExecutable); never this program itself, which runs already.
  BOOL ResolveAppEntry(int entry, std::string* path, std::string* reason) const;
  // The log sending (12002): the program folder's log-sending tool, when it is there as an executable file,
  // started with the user's login name as one argument ("/UserID=<name>"), not waited for.
  std::string GetLogSenderPath() const;
  BOOL CanSendLogs() const;
  BOOL SendLogs();
  // The entries that may run, each under its run command with its menu text (its name, else its key).
  std::vector<std::pair<UINT, std::string>> GetRunnableAppEntries() const;
  // The help of entry n (command 1800 + n): its help file beside its program (CAppUpdates::ChooseHelpFile),
  // opened with the desktop's handler. Without the entry or its file the program's own help (1934) is asked for
  // instead. FALSE when no help opened.
  BOOL RunAppEntryHelp(int entry);
  // The program's own help book (1934): the installation's kProgramHelpBook, opened with the desktop's handler for
  // the edition; the command is greyed while the installation has none. FALSE when it did not open.
  std::string GetHelpBookPath() const;
  BOOL OpenHelpBook();
  // The data service's last system-status code, as the stock manager reported it (0 before any).
  int GetHqSystemStatus() const { return hqSystemStatus_; }
  void SetMsgBoardUrl(const std::string& url);
  // The application interface the plug-in libraries reach the program through (built by Init).
  CZRAppImp* GetZRApp() const { return zrApp_.get(); }
  // The two hot keys (minimode.xml of the user data folder).
  CFrameHotkeys& GetHotkeys() { return hotkeys_; }
  // The display states the hot keys switch between, with the keyboard hook and the mini window.
  CFrameMiniMode& GetMiniMode() { return miniMode_; }
  // The mini window's floating chart of one symbol for a request of the mini window (show, hide, transparency,
  // fade level): made hidden at the first show request and kept for the run. 0 without a request or when the
  // chart cannot be made, else 1; a show writes the alpha it shows into the request.
  int ShowMiniChart(MiniChartRequest* request);
  // The chart and its windows reload (F5); FALSE while there is no chart.
  BOOL ReloadMiniChart();
  CMiniZRChartDlg* GetMiniChartDlg() const { return miniChartDlg_.get(); }
  // What the chart asks and tells the mini window; null while there is none.
  IMiniWindow* GetMiniWindow() const;
  // The add-on plug-ins of the program's Plugin folder, one registry for every frame (built by Init), and the
  // event sink their windows get.
  CAddOnPlugins* GetAddOnPlugins() const { return addOnPlugins_.get(); }
  // The strategy store's address manager (made with the symbol-alert data; null before or without it).
  IStrategyStoreURLMgr* GetStrategyStore() const { return strategyStore_.get(); }
  // How often the tray asked for its menu, and the menu it opens (built on the first request).
  int GetPopupListRequests() const { return popupListRequests_; }
  CTrayMenu* GetTrayMenu() const { return trayMenu_.get(); }

  // Every main frame's status-bar clock shows the server time (a re-read of the data service); with check the
  // authorisation expiry check runs at that time too. Nothing without the server clock.
  void UpdateClock(BOOL check);

  // What the HTML views ask of the frame manager. Without the URL-redirect window the look-ups answer the key
  // as it came; the HTML data store is the user's data folder's file named by the installation's language,
  // opened for each call: reading fails before the file exists, writing for an empty text; without a cloud-sync
  // sink nothing happens.
  // The server's page map (the hidden redirect window, made and loaded at the first question): answer gets
  // what its script function answers for the values, or the address while the map cannot answer.
  void AskPageMap(const std::string& function, const std::vector<std::string>& values, const std::string& url,
                  std::function<void(const std::string&)> answer);
  // Loads the page map for the logged-in user (its address with the application id, data set and features).
  void LoadRedirectPage();
  CRedirectUrlWnd* GetRedirectWnd() const { return redirectWnd_.get(); }
  BOOL ReadHtmlData(const std::string& key, std::string& out) const;
  BOOL WriteHtmlData(const std::string& key, const std::string& data);
  // The login service's cloud-sync event (1 after a login, 0 at a logout) goes to the cloud-sync object.
  void FireCloudSync(int code);
  // The one cloud-sync object, made detached in Init (nothing attaches the cloud library yet); null before.
  CCloudSyncEventImp* GetCloudSync() const { return cloudSync_.get(); }
  // At a login: every main frame shows its order-return tab and opens the module of the account type there.
  void ShowOrderReturnTabs(int accountType);
  // Connects the command service with the login's database server and the user's data key; a refusal is logged.
  // The result is kept for the application interface.
  void ConnectCommandService();
  // The login's symbol-alert data: started over the alert manager, given the user's record and switched on.
  // FALSE without the application object or its alert manager; TRUE when only the data is missing.
  BOOL InitSymbolAlertData();
  // The program's end: the alert libraries let go of the application object and the data goes.
  void EndSymbolAlertData();
  // Every main frame reloads its per-field (per-symbol) colour table; every main frame saves the selected group
  // of its bookmark bar.
  void ReloadFieldColors();
  void ReloadSymbolColors();
  void SaveBookmarkGroups();
  // The relogin state: set while a login is done again on the user's behalf (the frames then keep their bar
  // state through the logout), with the symbol ids to announce again once the user is back in ("a,b").
  void SetReloginState(const std::string& pendingSymbols);
  BOOL IsRelogin() const { return relogin_ ? TRUE : FALSE; }
  // Clears the relogin state and hands over its pending symbol ids ("" when none).
  std::string TakePendingReloginSymbols();
  // The module maps of the application XML (read with the configuration's menus), the sales-menu maps for the
  // ids they serve (1500 to 1506); FALSE when there is none.
  BOOL GetModuleMap(int mapId, CKVMap& out) const;
  // Opens a link of the frames' external form ("ohttp://", "ohttps://") or a plain web address in the
  // desktop's browser; FALSE (logged) for anything that is not a web address or when the desktop cannot.
  static BOOL OpenExternalLink(const std::string& link);

  // A PNG file the first main frame is written to once it has painted, and again when the user has logged in;
  // empty: no screenshot.
  void SetScreenshotPath(std::string path) { screenshotPath_ = std::move(path); }
  // Writes the first main frame to the screenshot file now, and logs the result; FALSE without a path or frame,
  // or when the file cannot be written.
  BOOL WriteScreenshotNow();

  // What the frames' services ask of the frame manager (app/ProgramWiring.cpp wires them).
  // The first paint of any main frame: its time since process start goes to the main log, once.
  void OnFirstPainted(CMainFrame* frame);
  // The link that waited for the login (command line, second start), opened once; nothing when none waits.
  void OpenPendingLink();
  // The data refresh dialog; parent null: the first main frame (the frame manager without one).
  void ShowRefreshDialog(CWnd* parent);
  // The configuration's symbol context menu of a type, with the items of the symbol (empty id: none); kept
  // until the next one is asked for.
  const CMainMenuInfo* SymbolMenuDefinition(int symbolType, int subType, const std::string& symbolId);
  // The server clock's time as last read (no new reading); 0 without a clock.
  std::int64_t GetClockTime() const;
  // The trade connection the main frames last reported (state and text), for their indicators.
  void RecordTradeConnState(int state, const std::string& text);
  int GetTradeConnState(std::string& text) const;
  // TRUE when any main frame's window is disabled (a modal dialog is up somewhere).
  BOOL IsAnyMainFrameDisabled() const;
  // The content window of a document in whichever frame's workspace shows it; null when none does.
  CWnd* FindDocumentContent(const CkvDoc& document) const;
  // The symbol finder every frame's symbol box searches through, kept for as long as the frame manager lives.
  ISymbolFinder* KeepSymbolFinder(std::unique_ptr<ISymbolFinder> finder);
  // Run once when the window goes, after the frames and the service managers ended (what was wired to the
  // frame manager is undone there).
  void AddDestroyListener(std::function<void()> listener) { destroyListeners_.push_back(std::move(listener)); }

  // ---- a trade account logged in or out (FrameMgrTradeLogin.cpp) ----
  // Each main frame's trade-login notice: kind 2 logged in, 0 logged out (any other kind answers kind - 2 and
  // does nothing); text is the notice's account text. The trade windows of the frame manager follow the change;
  // the answer is the quick-trade first-use flag (set to 1 by a logout).
  int OnTradeLoginChanged(int kind, const std::string& text);
  int GetQuickTradeFirstUse() const { return quickTradeFirstUse_; }
  // The login service's order-report settings (command 35): exactly two digits, the first the auto-show
  // setting, the second the sound setting, both kept in the user's settings; any other text changes nothing.
  void ApplyActReportSettings(const std::string& text);

  // ---- order and fill notices (FrameMgrActReport.cpp) ----
  // The notice of an order record (the notice window's OnActReport): 1 without showing when the user's notice
  // settings keep its kind quiet, 0 when IsActReportAllowed refuses it, else what ShowActWarnning of a copy gives.
  int ShowActReport(const COrder& order);
  // An order of a state report: shown (the taller pop-up) only when it failed and the mini mode is off.
  BOOL OnOrderStateReport(const COrder& order);
  // FALSE for a successful new-order report or one shown only on failure, a status the trade service's
  // configuration does not show, and while the mini mode is on.
  BOOL IsActReportAllowed(const COrder& order) const;
  // The notice itself: a card of the return-report list (style 0x2) or a desktop pop-up (fromOrderState: the
  // taller pop-up of a state report). FALSE when the texts cannot be built.
  BOOL ShowActWarnning(std::unique_ptr<COrder> copy, int fromOrderState);
  // A fill that passes the settings lights the tray: the trade icon blinks with the notice's balloon.
  void FlashActReport(const COrder& order);
  // Opens a notice's order: the command of its record goes to the active main frame's trade-command entry
  // (restored first when minimised). TRUE.
  BOOL OpenActReportOrder(const COrder* order);
  // The mini mode's state (0: off); while it is not 0 no notice shows.
  void SetMiniModeState(int state) { miniModeState_ = state; }
  int GetMiniModeState() const { return miniModeState_; }
  // The notice pop-ups shown, oldest first.
  const std::vector<std::unique_ptr<CActPopupControl>>& GetActPopups() const { return actPopups_; }
  // A service notice (the login and data services, a forced logout) in the one notice pop-up at the screen's
  // corner, replacing the open one; nothing while the user turned notice pop-ups off or a frame is bare full
  // screen. 1 when shown or suppressed, 0 when the pop-up cannot be made.
  int ShowServiceNotice(const std::string& text);
  // The notice pop-up's record; ShowNoticePopup builds the pop-up from it (1 when nothing is to show: the
  // setting is off or a frame is bare full screen; 0 when it cannot be made or is open; 1 when shown).
  NoticePopupSettings& GetNoticeSettings() { return noticeSettings_; }
  // The login service's messages as one notice (kind 2): a line each, the first one's key "<sequence>,<time>" and
  // its page, which the link opens (the page gets the login's headers only on a trusted host over https).
  int ShowServiceMessages(const std::string& lines, const std::string& key, const std::string& page);
  // A plain notice (kind 0: no link), such as a file update's result.
  int ShowPlainNotice(const std::string& text);
  // The modal notice of a message check without messages (CNoticeNone): its text, and a link that opens the
  // service's page as a notice's link does. The dialog's result.
  INT_PTR ShowNoMessagesNotice(const std::string& text);
  int ShowNoticePopup();
  // Closes the notice pop-up, its text box first; TRUE when it is not shown (or was never made).
  void CloseNoticePopup();
  BOOL IsNoticePopupClosed() const;

  // ---- the entitlements of the login (FrameMgrEntitlements.cpp) ----
  // After each login: the catalogue is built from the login service's catalogue text and, when it has one, the
  // expiry notice shown and the ended entitlements checked. On the login that followed an ending, the ended
  // list is handed on instead (the flag cleared), so an entitlement the service still lists as ended does not
  // log in again and again.
  void OnLoginEntitlements();
  // The catalogue's items from the login service's catalogue text (its user information 31).
  void BuildCatalogue();
  std::string GetEntitlementName(const std::string& id, const std::string& subId) const;
  const CEntitlementCatalogue& GetCatalogue() const { return catalogue_; }
  // The entitlements ending within five hours in the expiry pop-up, a line each; nothing when none does.
  void ShowExpiryNotice();
  // Marks the ended entitlements (the exchanges listed) and asks the login service to log in again.
  void CheckExpired();
  BOOL IsEntitlementExpired() const { return entitlementExpired_; }
  std::string GetExpiredList() const { return expiredList_; }
  void SetEntitlementExpired(BOOL expired) { entitlementExpired_ = expired; }
  // The expiry pop-up (shown until closed): FALSE when it is open already or cannot be made; TRUE when shown or
  // suppressed (the user turned notice pop-ups off, a frame is bare full screen).
  BOOL ShowExpiryPopup(const std::string& text);
  void CloseExpiryPopup();
  BOOL IsExpiryPopupClosed() const;
  const CPopupControl* GetExpiryPopup() const { return expiryPopup_.get(); }

  // ---- the update path (FrameMgrUpdates.cpp) ----
  // The installed applications (the user key's AppList, read at start-up) and their updates.
  CAppUpdates& GetAppUpdates() { return *appUpdates_; }
  // A trade server's version text (<Data><KEY><Version Lang Ver Url/></KEY></Data>) taken into the entries.
  int CheckAppVersions(const std::string& xml);
  // The login service's newest versions taken into the entries and, when one is above its installed version,
  // the update notice (kind 1; its link: 6623 + the highest update level). 1 when an update was found.
  int ShowUpdateNotice();
  // Takes a downloaded installer to run when the program ends, after asking (ask) and only when the file
  // passes the downloaded-program check (its signature by the update signer); then the program is asked to
  // end. FALSE, with the reason shown, when the file is missing or fails the check.
  BOOL RunUpdateInstaller(const std::string& path, BOOL ask, CWnd* owner);
  // The modal notice that this version may not log in: the service's text (37068 when it gave none), the user
  // logged out first. TRUE when the user accepted it.
  BOOL ShowForcedVersionDialog();
  // A notice the data service pushed, in a pop-up of its own stacked above the older ones; a link opens its
  // address (the active trade service's id in place of "@TSID"). 0 when suppressed by full screen, else 1.
  int ShowPushedMessage(const HqPushedPopup& message);
  // The notice pop-up (null before the first notice) and the pushed-message pop-ups open, oldest first.
  const CPopupControl* GetNoticePopup() const { return noticePopup_.get(); }
  // The read-only box that shows the text of a notice or pushed-message pop-up (null: none, or not a pop-up of
  // the frame manager's).
  const CPopupEdit* GetPopupEdit(const CPopupControl* popup) const;
  const std::vector<std::unique_ptr<CPopupControl>>& GetTextPopups() const { return textPopups_; }
  // Where a new pop-up of the size goes (its bottom-right corner) when its anchor is the corner given and the
  // others lie where they are: stacked upwards above the older ones, then in columns to the left, and at the
  // anchor itself once the area (its top and left edges) is full.
  static CPoint PlacePopupAt(CSize size, CPoint anchor, const std::vector<CRect>& others, const CRect& area);

  // ---- the texts of a notice (FrameMgrActReportText.cpp) ----
  // By deal kind: 0 securities, 1, 2, 3 and 6 futures and options, 4 overseas (the second form when the order
  // says so), 5 emerging; FALSE (logged) for another kind.
  static BOOL FormatReportContent(const COrder& order, ReportContent* content, int fromOrderState);
  static BOOL FormatStockReport(const COrder& order, ReportContent* content);
  static BOOL FormatFutOptReport(const COrder& order, ReportContent* content);
  static BOOL FormatHKReport(const COrder& order, ReportContent* content);
  static BOOL FormatHKReport2(const COrder& order, ReportContent* content);
  static BOOL FormatKind5Report(const COrder& order, ReportContent* content);
  // The hidden notice window (child 338), the return-report list (made hidden with the main frames) and the
  // last command a notice opened.
  CActReportWnd* GetActReportWnd() const { return actReportWnd_.get(); }
  CWinActReportDlg* GetActReportList() const { return actReportList_.get(); }
  // The status bar's notice button (WM_STATUSBAR_TOPMOST): the return-report list shown, the first time placed
  // at the work area's corner, later hidden when shown and shown when hidden. 1.
  LRESULT ToggleActReportWindow();
  // After a trade login: every main frame's trade pane of the active service shows the trade bar the trade
  // settings' pane type asks for (the keyboard bar for 1, else the order-entry bar).
  void RefreshTradeBars();
  // Every main frame shows the active trade service's trade pane, docked at its side again.
  void ShorEvoruPanes();
  const std::string& GetLastActReportCommand() const { return lastActReportCommand_; }

  // The holdings of the active trade service's logged-in user, comma-separated (the page bridge's GetHoldings);
  // empty without one.
  std::string ActiveHoldings() const;

 // The program's input before any window handles it (the frame manager is the application's main window): the
  // alert library's windows first, then each loaded add-on plug-in; TRUE when one took the message.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCopyData(CWnd* from, COPYDATASTRUCT* data) override;

 private:
  IProgramFacts& program_;
  CKvcMgr& services_;

  struct ModalMarkReset {
    CFrameMgr* owner;
    ~ModalMarkReset() { owner->ClearModalMark(); }
  };
  void MarkModalDialog(std::function<HWND()> handleOf);
  void BringForModal();
  LRESULT OnShellCommand(WPARAM wParam);
  LRESULT OnOpenMainFrame();
  // Hands a view link to the active main frame's link dispatcher, or keeps it until the pages exist.
  // Opens a view link in the active main frame; without a frame that shows pages it waits in the link store.
  void OpenLinkInActiveFrame(const struct LinkRecord* link);
  void RunSwitchConnectionCommand();
  void LinkLoginService();
  void WriteSettingsAtDestroy();
  void DestroyRemainingFrames();
  void RunExitCommand();
  void RunMarkedForward(UINT forwardId);
  void ToggleShowPopup();
  LRESULT OnOrderStateNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnFrameClosed();
  LRESULT OnOfflineLogout();
  LRESULT OnTimeChange();
  LRESULT OnShowPopupList();
  LRESULT OnServerTime(WPARAM date, LPARAM time);
  LRESULT OnExitWaitEnded();
  // The quick-trade slots and windows, the trade book, the order folder and the mini trade window.
  void CreateQuickTradeSlots();
  void ReloadQuickTradeSlots();
  // The first slot of the number (slot order), or null.
  CQTModeData4* FindQuickTradeSlot(int slotNo) const;
  LRESULT OnQuickTradeSettingsChanged(LPARAM settings);
  LRESULT OnQuickTradeSlotChanged(LPARAM settings);
  LRESULT OnQuickTradeClosed(WPARAM window);
  void SpreadQuickTradeSettings(const CQTModeData4& from);
  void TradeWindowsLoginChanged(BOOL login, const std::string& text);
  void DestroyTradeWindows();
  // The trade book bar, hidden on the frame manager; FALSE when it cannot be made (the start then fails).
  BOOL CreateTradeBookBar();
  // The mini trade window made (created tells), placed for the frame (null: the first) and restored when
  // minimised; null without a window or a frame.
  CMiniTradeDlg* PrepareMiniTrade(CMainFrame* frame, bool* created);
  // A new window's account pages: every account of the active service.
  static void OpenMiniTradePages(CMiniTradeDlg& window, bool created);
  // A command or message whose window or library this program does not have: one log line, nothing else.
  void LogNotAvailable(const char* what, UINT id) const;
  // The command bars' notifications: a pop-up about to open gets a help item per installed application in place
  // of the plain help item; the controls the frame manager makes (1900, 7004); dynamic items lose their
  // descriptions.
  LRESULT OnBarInitPopup(CMenu* popup);
  LRESULT OnBarCreateControl(BarControlRecord* record);
  LRESULT OnBarControlUpdate(BarControlUpdate* update);
  // The trade service the trade library has active; null when none.
  CTradeSvcAccount* ActiveTradeService() const;
  void RunReloginAfterLogout();
  // Commands 1924 and 1925: the communication-log window of the kind, made the first time, shown (restored
  // when minimised).
  void ShowCommLogWindow(int kind);
  // Command 1922: the message board, made the first time, shown (restored when minimised).
  void ShowMsgBoard();
  void CreateMsgBoard();
  // The frame manager's own windows: made at Init, their windows gone before the services end.
  void CreateOwnWindows();
  void DestroyOwnWindows();
  // Opens a page a notice or the message board names in the program's browser window, the active trade
  // service's id in place of "@TSID". The login's request headers do not go with it: they identify the user.
  void OpenNoticePage(std::string address, const std::string& caption);
  // The history schedule window and the data refresh: the hooks the scheduler and the refresh dialogs reach the
  // frame manager and the services through, the scheduler's start and stop on connection states 3 and 0, and
  // the two commands.
  void LinkHistoryAndRefresh();
  void UnlinkHistoryAndRefresh();
  void ShowHistorySchedule();
  // The trade password change of server 0 (a trade edition's 1927).
  void RunPasswordCommand();
  void RunTradeServerCommand(UINT id);
  // The trade library's deal manager and stock manager, the stock manager's window on the trade notify lists.
  BOOL InitTradeLibrary();
  // The account manager saves its file and goes (once).
  void EndTradeManagers();
  void ShowSymbolInFirstFrame(const std::string& text);
  // Every main frame with a status bar shows the time on its clock.
  void ShowClockOnFrames(std::int64_t time);
  LRESULT OnTrayNotify(UINT mouseMessage);
  void CreateShellParts();
  void CreateAddOnPlugins();
  void CreateWebLogin();
  // The frame manager's links made in Init (app/ProgramWiring.cpp): the stock manager's host, the colour rules'
  // sources, the configuration's services and the plug-ins' application object.
  void LinkStockMgrHost();
  void LinkColorSources();
  void LinkConfigServices();
  void CreateZRApp();
  class ActReportHost;
  void CreateActReportWnd();
  void CreateActReportList();
  // The return-report list the first time it shows: top-most at the work area's bottom right corner.
  void PlaceActReportListOnce();
  void DestroyActReports();
  void RunActReportSettings();
  LRESULT OnActReportNotify(WPARAM wParam, LPARAM lParam);
  // The pop-up of a notice, placed against the others and shown; its clicks and its closing.
  void ShowActPopup(std::unique_ptr<COrder> copy, const ReportContent& content, int fromOrderState);
  LRESULT OnActPopupNotify(WPARAM code, LPARAM popup);
  // Every pop-up's clicks and closing: the order and fill ones, the pushed messages, then the notice.
  LRESULT OnPopupNotify(WPARAM code, LPARAM lParam);
  LRESULT OnTextPopupNotify(WPARAM code, LPARAM lParam);
  LRESULT OnNoticePopupNotify(WPARAM code, LPARAM lParam);
  LRESULT OnExpiryPopupNotify(WPARAM code, LPARAM lParam);
  // A notice-like pop-up's delays, size and place at the corner, clear of the order and fill pop-ups, the
  // pushed messages and the notice given (null: none).
  void PlaceNoticeFrame(CPopupControl& popup, CSize size, UINT showDelay, const CPopupControl* notice);
  BOOL AnyFrameBareFullScreen() const;
  // The server clock moved to the time: once past the login's authorisation expiry, the connected user is
  // logged out and told.
  void CheckAuthExpiry(std::int64_t serverTime);
  void LinkDataServiceNotices();
  void CloseActPopup(CActPopupControl* popup);
  BOOL LoadModuleMaps(const pugi::xml_document& doc);
  BOOL LoadReportMaps(const pugi::xml_document& doc);

  int addOnFrames_ = 0;
  int startFrameCap_ = 0;
  bool closing_ = false;
  BOOL exitRequested_ = FALSE;
  int tradeBarState_ = 0;
  // Program-wide: the quick-trade windows' first use after a trade logout.
  int quickTradeFirstUse_ = 0;
  int connRequestFlag_ = 0;
  int reloginAfterLogout_ = 0;
  int lastConnState_ = 0;
  // The trade connection the main frames last reported (state and text), for their indicators.
  int tradeConnState_ = 0;
  std::string tradeConnText_;
  ModalMark modalMark_ = ModalMark::None;
  // The marked dialog's window, and until the dialog has one, how to ask the running dialog for it.
  mutable HWND modalDialog_ = nullptr;
  mutable std::function<HWND()> modalDialogHandleOf_;
  std::vector<CMainFrame*> mainFrames_;
  std::vector<ConnStateListener> connStateListeners_;
  std::vector<std::function<void()>> destroyListeners_;
  int framesToClose_ = 0;
  int popupListRequests_ = 0;
  std::unique_ptr<CServerClock> clock_;
  mutable std::unique_ptr<CHtmlDataStore> htmlData_;
  std::unique_ptr<CRedirectUrlWnd> redirectWnd_;
  CHtmlDataStore* HtmlData() const;
  std::unique_ptr<CTimerWatchdog> watchdog_;
  std::unique_ptr<CHistScheduleDlg> histScheduleDlg_;
  std::unique_ptr<CDailyAlertTimer> dailyTimer_;
  std::function<bool()> dailyOperation_;
  std::unique_ptr<CTrayNotices> trayNotices_;
  std::unique_ptr<CTrayMenu> trayMenu_;
  std::unique_ptr<CCommLog> commLog_;
  std::unique_ptr<CCommLogDlg> commLogWindows_[2];
  std::unique_ptr<CMsgBoardDlg> msgBoard_;
  std::unique_ptr<CCommStatusDlg> commStatusDlg_;
  std::unique_ptr<CUserInfoDlg> userInfoDlg_;
  std::unique_ptr<CLogWatcherDlg> logWatcherDlg_;
  int hqSystemStatus_ = 0;
  std::unique_ptr<CZRAppImp> zrApp_;
  CFrameHotkeys hotkeys_;
  CFrameMiniMode miniMode_{*this, program_, services_};
  std::unique_ptr<CAddOnPlugins> addOnPlugins_;  // after the application object: it goes first
  std::unique_ptr<CBrokerWebLogin> webLogin_;
  std::shared_ptr<IStrategyStoreURLMgr> strategyStore_;
  // Shared: the host's type is the notices' file's own.
  std::shared_ptr<IActReportHost> actReportHost_;
  std::unique_ptr<CActReportWnd> actReportWnd_;
  std::unique_ptr<CWinActReportDlg> actReportList_;
  std::vector<std::unique_ptr<CActPopupControl>> actPopups_;
  std::unique_ptr<CPopupControl> noticePopup_;
  // The entitlements' expiry pop-up, apart from the notice pop-up (its text box is one of popupEdits_).
  std::unique_ptr<CPopupControl> expiryPopup_;
  NoticePopupSettings noticeSettings_;
  std::unique_ptr<CAppUpdates> appUpdates_;
  void LoadAppUpdates();
  CAuthExpiryCheck authExpiry_;
  CEntitlementCatalogue catalogue_;
  BOOL entitlementExpired_ = FALSE;
  std::string expiredList_;
  std::vector<std::unique_ptr<CPopupControl>> textPopups_;
  // The text box of each notice and pushed-message pop-up shown, a child of its pop-up's window: it goes before
  // its pop-up does (declared after the pop-ups, it goes first at the end too).
  std::map<const CPopupControl*, std::unique_ptr<CPopupEdit>> popupEdits_;
  void AttachPopupEdit(CPopupControl& popup, const CRect& rect, const std::string& text, COLORREF back);
  void DropPopupEdit(const CPopupControl* popup);
  bool actReportListPlaced_ = false;
  int miniModeState_ = 0;
  std::string lastActReportCommand_;
  // One act-report configuration per trade service, for the run.
  std::unique_ptr<CActReportConfigMgr> actReportConfigs_;
  // The command service's start and last connect results (0: done), as the application interface reports them.
  int cmdServiceInitResult_ = 0;
  int cmdServiceConnection_ = 0;
  std::unique_ptr<CUserListStore> pageListStore_;
  std::string screenshotPath_;
  bool firstPaintSeen_ = false;
  bool relogin_ = false;
  std::string reloginSymbols_;
  std::unique_ptr<CMapMgr> moduleMaps_;
  std::unique_ptr<CReportMapMgr> reportMaps_;
  // From the close on, the registry's saves wait for the frame manager's end: the exit writes its files once.
  std::unique_ptr<CRegistrySaveBatch> exitSave_;
  std::unique_ptr<CMainMenuInfo> symbolMenu_;
  // Long-lived, as the symbol boxes of every frame search through it.
  std::unique_ptr<ISymbolFinder> symbolFinder_;
  std::unique_ptr<CBucketOrderMgr> bucketOrderMgr_;
  std::unique_ptr<CTradeServiceMgr> tradeServiceMgr_;
  std::array<std::unique_ptr<CQTModeData4>, 5> quickTradeSlots_;
  // Read at a trade login: only slots read from the user's file are written back.
  bool quickTradeSlotsLoaded_ = false;
  std::vector<std::unique_ptr<CQuickTradeDlg4>> quickTradeWnds_;
  std::unique_ptr<CTradeBookDlg> tradeBookDlg_;
  std::unique_ptr<CTradeBookBar> tradeBookBar_;
  std::unique_ptr<COrderFolderDlg> orderFolderDlg_;
  std::unique_ptr<CMiniTradeDlg> miniTradeDlg_;
  std::unique_ptr<CMiniZRChartDlg> miniChartDlg_;
  // The chart made (hidden) at the first show request, placed beside the mini window at a show.
  CMiniZRChartDlg* PrepareMiniChart();
  void PlaceMiniChart(const MiniChartRequest& request);
  std::unique_ptr<CStrategyMgr> strategyMgr_;
  std::unique_ptr<CCloudSyncEventImp> cloudSync_;
  void CreateCloudSync();
  std::unique_ptr<CAccountMgr> accountMgr_;
  std::unique_ptr<CCAMgr> caMgr_;
  std::unique_ptr<CUnLoginAnnounceDlg> startMessageDlg_;
};
