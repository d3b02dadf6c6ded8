#pragma once
// The user's system parameters (SysParam.xml of the user data folder) and the user's field and symbol colour
// texts (SysColor.xml beside it): loaded at start-up and after a login, read by every window, saved by the frames.

#include <functional>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "platform/core/WinTypes.h"

class CKVTitleMgr;

// KVSCall codes announcing a saved parameter file and changed colours.
constexpr int kKvsCallSysParamSaved = 12;
constexpr int kKvsCallColorsChanged = 24;
// Results of the colour readers.
constexpr int kSysColorMismatch = 0;  // no list to match, or the values do not fit it
constexpr int kSysColorLoaded = 1;
constexpr int kSysColorNoFile = 2;
// Schemes per item of the current and the old colour texts.
constexpr int kSysColorSchemes = 6;
constexpr int kSysColorOldSchemes = 3;
// The category that the old symbol colour text has no values for.
constexpr int kSysColorOldSkippedCategory = 45;

class CSysParam {
 public:
  CSysParam();

  // The store of the running program (g_pSysParam): sets its folder and loads SysParam.xml of it.
  static BOOL Load(const std::string& folder);
  static void GetDefaultFontFaces(std::string& textFace, std::string& digitFace);

  // Where the title manager (field table) comes from: the stock manager hands it over once the login's column
  // titles are loaded; until then (or without a source) there is none.
  static void SetTitleMgrSource(std::function<const CKVTitleMgr*()> source);
  static const CKVTitleMgr* GetTitleMgr();
  // The screen's default font size: the font manager's rule for the primary screen. The test seam: a source
  // installed here gives the size instead, so a test holds a screen of its choice (the program installs none).
  static void SetScreenDefaultSizeSource(std::function<int()> source);
  static int GetScreenDefaultFontSize();

  void SetFolder(const std::string& folder) { m_folder = folder; }
  const std::string& GetFolder() const { return m_folder; }
  BOOL LoadFile(const std::string& path);
  BOOL Reload();
  std::string GetSysParamPath() const;
  std::string GetSysColorPath() const;
  BOOL Save(const std::string& path);
  BOOL SaveFile();
  void SetDefaults();
  void ReplaceInFile(const std::string& oldText, const std::string& newFolder);

  // ---- Colours (SysColor.xml) ---------------------------------------------------------------------------
  std::string GetFieldColorText() const { return m_fieldColor; }
  std::string GetSymbolColorText() const { return m_symbolColor; }
  void SetFieldColorText(const std::string& text) { m_fieldColor = text; }
  void SetSymbolColorText(const std::string& text) { m_symbolColor = text; }
  int ReadFieldColors();
  int ReadSymbolColors();
  int LoadColors();
  BOOL WriteSysColor(BOOL oldForm);
  BOOL LoadColorsOnly();

  // ---- Getters and setters -------------------------------------------------------------------------------
  void GetDefaultFontFacesOf(std::string& textFace, std::string& digitFace) const;
  void SetDefaultFontFaces(const std::string& textFace, const std::string& digitFace);
  UINT GetHomePageType(int slot) const;
  void SetHomePageType(int slot, UINT type);
  std::string GetHomePageUrl(int slot) const;
  void SetHomePageUrl(int slot, const std::string& text);
  void GetUserDefExch(std::vector<UINT>& out) const { out = m_userDefExch; }
  void SetUserDefExch(const std::vector<UINT>& list) { m_userDefExch = list; }
  void GetUserDefExchOrder(std::vector<UINT>& out) const { out = m_userDefExchOrder; }
  void SetUserDefExchOrder(const std::vector<UINT>& list) { m_userDefExchOrder = list; }
  std::string GetCustomPage0() const { return m_customPage0; }
  std::string GetCustomPage1() const { return m_customPage1; }
  void SetCustomPage0(const std::string& text) { m_customPage0 = text; }
  void SetCustomPage1(const std::string& text) { m_customPage1 = text; }
  BOOL IsRTSortEnabled() const { return m_rtSort; }
  void SetRTSortEnabled(BOOL on) { m_rtSort = on ? 1 : 0; }

  int GetInvalidIDType() const { return m_invalidIdType; }
  void SetInvalidIDType(int v) { m_invalidIdType = v; }
  BOOL GetCustom0() const { return m_custom0; }
  BOOL GetCustom1() const { return m_custom1; }
  void SetCustom0(BOOL v) { m_custom0 = v; }
  void SetCustom1(BOOL v) { m_custom1 = v; }
  int GetDefaultFont() const { return m_defaultFont; }
  void SetDefaultFont(int v) { m_defaultFont = v; }
  BOOL GetAutoSavePage() const { return m_autoSavePage; }
  void SetAutoSavePage(BOOL v) { m_autoSavePage = v; }
  BOOL GetKeyBoardType() const { return m_keyBoardType; }
  void SetKeyBoardType(BOOL v) { m_keyBoardType = v; }
  BOOL GetRemRecentSymbol() const { return m_remRecentSymbol; }
  void SetRemRecentSymbol(BOOL v) { m_remRecentSymbol = v; }
  BOOL GetSingleTab() const { return m_singleTab; }
  void SetSingleTab(BOOL v) { m_singleTab = v; }
  BOOL GetSingleBigTab() const { return m_singleBigTab; }
  void SetSingleBigTab(BOOL v) { m_singleBigTab = v; }
  BOOL GetSingleFrameDockingInspect() const { return m_singleFrameDockingInspect; }
  void SetSingleFrameDockingInspect(BOOL v) { m_singleFrameDockingInspect = v; }
  int GetDefExchMode() const { return m_defExchMode; }
  void SetDefExchMode(int v) { m_defExchMode = v; }
  BOOL GetLastPage() const { return m_lastPage; }
  void SetLastPage(BOOL v) { m_lastPage = v; }
  BOOL GetLastTVMode() const { return m_lastTVMode; }
  void SetLastTVMode(BOOL v) { m_lastTVMode = v; }
  BOOL GetUseLastPage() const { return m_useLastPage; }
  void SetUseLastPage(BOOL v) { m_useLastPage = v; }
  BOOL GetSaveSettingByAcc() const { return m_saveSettingByAcc; }
  void SetSaveSettingByAcc(BOOL v) { m_saveSettingByAcc = v; }
  BOOL GetAutoRegulateTime() const { return m_autoRegulateTime; }
  void SetAutoRegulateTime(BOOL v) { m_autoRegulateTime = v; }
  int GetGridLineType() const { return m_gridLineType; }
  void SetGridLineType(int v) { m_gridLineType = v; }
  int GetShowDataUpdateBkClr() const { return m_showDataUpdateBkClr; }
  void SetShowDataUpdateBkClr(int v) { m_showDataUpdateBkClr = v; }
  int GetNewsFont() const { return m_newsFont; }
  void SetNewsFont(int v) { m_newsFont = v; }
  BYTE GetFieldAutoSort() const { return m_fieldAutoSort; }
  void SetFieldAutoSort(BYTE v) { m_fieldAutoSort = v; }
  int GetFieldAutoSortSecs() const { return m_fieldAutoSortSecs; }
  void SetFieldAutoSortSecs(int v) { m_fieldAutoSortSecs = v; }
  BYTE GetShowTSEKData() const { return m_showTSEKData; }
  void SetShowTSEKData(BYTE v) { m_showTSEKData = v; }
  BYTE GetFixCursorCommodity() const { return m_fixCursorCommodity; }
  void SetFixCursorCommodity(BYTE v) { m_fixCursorCommodity = v; }
  BOOL GetAlertHistDlgShow() const { return m_alertHistDlgShow; }
  void SetAlertHistDlgShow(BOOL v) { m_alertHistDlgShow = v; }
  BYTE GetShowSimQuote() const { return m_showSimQuote; }
  void SetShowSimQuote(BYTE v) { m_showSimQuote = v; }

  // The registry value "UseMultiMarket" of the user key's section "Settings"; 0 when missing.
  static DWORD GetUseMultiMarket();
  static void SetUseMultiMarket(DWORD value);

  // Members read and written directly by their users, as the frames always did.
  int m_invalidIdType = 1;
  BOOL m_autoSavePage = 1;
  BOOL m_keyBoardType = 1;
  BOOL m_remRecentSymbol = 1;
  int m_defaultFont = 0;
  BOOL m_saveSettingByAcc = 1;

 private:
  std::string BuildText() const;
  int ReadColorSection(bool fields);
  void ReadOldColorAttributes(const std::string& sysParamPath);

  std::string m_folder;
  BOOL m_custom0 = 1;
  BOOL m_custom1 = 1;
  std::string m_customPage0;
  std::string m_customPage1;
  std::string m_textFont;
  std::string m_digitFont;
  std::string m_symbolColor;
  std::string m_fieldColor;
  BOOL m_singleTab = 1;
  BOOL m_singleBigTab = 0;
  BOOL m_singleFrameDockingInspect = 1;
  int m_defExchMode = 0;
  std::vector<UINT> m_userDefExch;
  std::vector<UINT> m_userDefExchOrder;
  UINT m_homePageType[2] = {0, 0};
  std::string m_homePageUrl[2];
  BOOL m_lastPage = 0;
  BOOL m_lastTVMode = 1;
  BOOL m_useLastPage = 0;
  BOOL m_autoRegulateTime = 1;
  int m_gridLineType = 0;
  int m_showDataUpdateBkClr = 0;
  int m_newsFont = 0;
  BYTE m_rtSort = 0;
  BYTE m_fieldAutoSort = 0;
  int m_fieldAutoSortSecs = 10;
  BYTE m_showTSEKData = 0;
  BYTE m_fixCursorCommodity = 0;
  BOOL m_alertHistDlgShow = 0;
  BYTE m_showSimQuote = 1;
};

// The store of the running program.
extern CSysParam* g_pSysParam;
