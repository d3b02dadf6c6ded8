#pragma once
// The settings a main frame keeps in its own registry key: the key of its frame index (with the "Simple" form in
// trade-bar state 1), the frame section (per login user when settings are kept per account), every value of that
// section with its default, the trade-view and help values of the fixed "Setting" section, the last pages of the
// two page workspaces, the start monitor and the move of an old-generation key into the current one.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "frame/MonitorPlacement.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

// Key and section names.
inline constexpr const char* kFrameSimpleWord = "Simple";
inline constexpr const char* kFixedSettingSection = "Setting";
inline constexpr const char* kAccountSectionSuffix = "-Setting";
inline constexpr const char* kFrameBookmarkSection = "BMBar";

// Values of the frame section.
inline constexpr const char* kValBarSaved = "BarSaved";
inline constexpr const char* kValLastMonitor = "LastMonitor";
inline constexpr const char* kValShowSync = "ShowSync";
inline constexpr const char* kValColorSet = "ColorSet";
inline constexpr const char* kValShowTickPane = "ShowTickPane";
inline constexpr const char* kValMatchPage = "MatchPage";
inline constexpr const char* kValFXOIPage = "FXOIPage";
inline constexpr const char* kValMatchColorSet = "MatchColorSet";
// The order and fill reports' column layouts the user left: one segment per report kind.
inline constexpr const char* kValReportColumnLayout = "ReportColumnLayout";
inline constexpr const char* kValZRHelpDock = "ZRHelpDock";
inline constexpr const char* kValShowBottomNewsBar = "ShowBottomNewsBar";
// The names below are spelled as earlier versions wrote them, so their settings keep working.
inline constexpr const char* kValShowMatchReportBar = "ShowMatchReporBar";
inline constexpr const char* kValFloating = "Floaging";
inline constexpr const char* kValShowEasyBar = "ShowEasyBar";
inline constexpr const char* kValDispMode = "DispMode";
inline constexpr const char* kValLastUrl = "LastUrl%d";
inline constexpr const char* kValLastUrlTitle = "LastUrlTitle%d";
inline constexpr const char* kValLastWS = "LastWS";
// The folders the File menu's package commands last used.
inline constexpr const char* kValPageExportFolder = "PageExportFolder";
inline constexpr const char* kValPageImportFolder = "PageImportFolder";
inline constexpr const char* kValSymbolExportFolder = "SymbolExportFolder";
inline constexpr const char* kValSymbolImportFolder = "SymbolImportFolder";
// Values of the fixed section and of the bookmark bar's section.
inline constexpr const char* kValTradeViewInit = "TradeViewInit";
inline constexpr const char* kValZRHelpDocType = "szZRHelpDocType";
inline constexpr const char* kValBookmarkVisible = "Visible";
inline constexpr const char* kValBookmarkLastGroup = "LastGroup";

// Defaults on load.
constexpr int kDefBarSaved = 0;
constexpr int kDefLastMonitor = -1;
constexpr int kDefShowSync = 0;
constexpr int kDefColorSet = 0;
constexpr int kDefShowTickPane = 1;
constexpr int kDefMatchPage = 0;
constexpr int kDefFXOIPage = 0;
constexpr int kDefMatchColorSet = 0;
constexpr int kDefShowBottomNewsBar = 0;
constexpr int kDefShowMatchReportBar = 0;
constexpr int kDefFloating = 0;
constexpr int kDefShowEasyBar = 1;
constexpr int kDefDispMode = 0;
constexpr int kDefZRHelpDocType = 0;
constexpr int kDefBookmarkVisible = 0;
// The trade view's mode is written only below this number.
constexpr int kTradeViewModeLimit = 13;
// The order-return workspace's tab kind and the colour scheme MatchColorSet selects there.
constexpr int kOrderReturnTabKind = 2;
constexpr int kOrderReturnScheme = 2;
// Page workspaces whose last page is kept.
constexpr int kLastUrlWorkspaces = 2;

// The previous product generation's key word; its frame keys ("Software\<maker>\<product>\<word>\<n>") move
// into the current program's key once.
inline constexpr const char* kOldGenerationKeyWord = "Classic";

// The frame section's values that the frame keeps in memory.
struct FrameSettingValues {
  int showSync = kDefShowSync;
  int colorSet = kDefColorSet;
  int showTickPane = kDefShowTickPane;
  int matchPage = kDefMatchPage;
  int fxoiPage = kDefFXOIPage;
  int matchColorSet = kDefMatchColorSet;
  int showBottomNewsBar = kDefShowBottomNewsBar;
  int showMatchReportBar = kDefShowMatchReportBar;
  int floating = kDefFloating;
  int showEasyBar = kDefShowEasyBar;
  // The restore-help-panel flag: cleared on load, the help panel's shown state on save (value ZRHelpDock).
  BOOL restoreHelpPanel = FALSE;
};

// What SaveWorkspacePages knows of page workspace 0 or 1.
struct WorkspacePageState {
  // A workspace without a window or without a document is skipped (nothing written for it).
  bool hasWindow = false;
  bool hasDocument = false;
  // A new or blank document gives an empty link and caption.
  bool blank = false;
  std::string link;   // the document's page link
  std::string title;  // the document's title
  // The page text the frame remembers for the workspace ("caption;link"), when there is one.
  std::optional<std::string> remembered;
};

// The colour scheme a workspace of a tab kind takes, and whether it is marked as the order-return scheme.
struct WorkspaceColorScheme {
  int scheme = 0;
  bool orderReturn = false;
};
// Tab kind 2: scheme 2 with MatchColorSet, else 0, marked; other kinds: ColorSet, not marked.
WorkspaceColorScheme ColorSchemeForWorkspace(int tabKind, const FrameSettingValues& values);

class CFrameSettings {
 public:
  // Where the frame section's name comes from; asked at every load and save. A main frame's come from its login
  // services (the login user and the system parameter SaveSettingByAcc); empty functions give the fixed section.
  struct SectionSource {
    std::function<std::string()> userId;
    std::function<BOOL()> saveSettingByAcc;
  };

  CFrameSettings() = default;
  explicit CFrameSettings(SectionSource source) : source_(std::move(source)) {}

  // Opens the key of the frame index: "<user key>\<n>" in trade-bar state 0, "<user key>\<n>-Simple" in state
  // 1; FALSE for another state or when the program's key is not set.
  BOOL Open(int frameIndex, int tradeBarState);
  BOOL IsOpen() const { return config_.IsAppKeyOpen(); }
  int GetFrameIndex() const { return frameIndex_; }
  int GetTradeBarState() const { return tradeBarState_; }
  // The frame's key below HKEY_CURRENT_USER.
  const std::string& GetKeyPath() const { return config_.GetAppKeyPath(); }
  // "<user id>-Setting" with SaveSettingByAcc and a user, else "Setting"; computed anew at every call.
  std::string GetFrameSection() const;
  // The registry configuration of the frame's key, for the parts that load and save themselves through it.
  CAppRegConfig& GetRegConfig() { return config_; }

  // Single values of the frame section (missing: the default).
  int LoadInt(const std::string& name, int defaultValue) const;
  BOOL SaveInt(const std::string& name, int value);
  std::string LoadString(const std::string& name, const std::string& defaultText) const;
  BOOL SaveString(const std::string& name, const std::string& text);

  // The frame values of the table; LoadSettings clears the restore-help-panel flag, SaveSettings writes
  // ZRHelpDock from helpPanelShown and remembers it as that flag.
  void LoadSettings(FrameSettingValues& values) const;
  BOOL SaveSettings(FrameSettingValues& values, BOOL helpPanelShown);

  BOOL GetBarSaved() const;
  BOOL SetBarSaved();

  // TradeViewInit of the fixed section, written only for a mode below 13 (FALSE otherwise).
  BOOL SaveTradeViewInit(int mode);
  int LoadTradeViewInit(int defaultValue) const;
  int LoadZRHelpDocType() const;
  BOOL SaveZRHelpDocType(int type);

  // "LastUrl%d" / "LastUrlTitle%d" of page workspace 0 or 1 (FALSE for another workspace).
  BOOL SaveLastUrl(int workspace, const std::string& caption, const std::string& link);
  BOOL LoadLastUrl(int workspace, std::string& caption, std::string& link) const;
  BOOL SaveLastWS(int key);
  // Written only with more than one monitor and a monitor the window lies on.
  BOOL SaveLastMonitor(int monitorCount, int monitor);
  int LoadLastMonitor() const;
  int LoadDispMode() const;
  BOOL SaveDispMode(int state);
  // The last pages of workspaces 0 and 1 (a page equal to the configuration's default link is not kept, and
  // from the first such workspace on nothing falls back to the remembered page text), then LastWS and, with
  // more than one monitor, LastMonitor (monitor -1: the window lies on none, nothing written).
  BOOL SaveWorkspacePages(const std::vector<WorkspacePageState>& pages, const std::string& defaultLink,
                          int currentKey, int monitorCount, int monitor);
  // The bookmark bar's Visible value of section "BMBar".
  int LoadBookmarkVisible() const;

  // The start monitor of the frame: LastMonitor when valid and free of the listed frames, else the first free
  // monitor; its work rectangle. FALSE when every monitor has a frame (or there is none).
  BOOL GetStartMonitorRect(const std::vector<MonitorFrame>& frames, CRect* rect) const;

  // Copies "Software\<maker>\<product>\<oldWord>\<n>" into the current key of the same frame (keys without
  // sub-keys only, text and number values only, every key named "Setting" skipped), then deletes the old tree.
  // FALSE when there is no old key (nothing happens).
  BOOL MigrateOldRegistry(const std::string& oldWord = kOldGenerationKeyWord);

 private:
  CAppRegConfig config_;
  SectionSource source_;
  int frameIndex_ = 0;
  int tradeBarState_ = 0;
};
