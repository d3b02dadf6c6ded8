// The K-chart pane's commands and their update rules: settings sheet, fonts, frequencies, main chart types,
// overlays, sub-chart indicators, chart styles, symbol stepping and search.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "data/StockList.h"
#include "data/SymbolUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/excel/ExcelAp.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeFontCommand.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/AddGraSetDlg.h"
#include "ta/kchart/KChartGraSetDlg.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSelGraDlg.h"
#include "ta/kchart/KChartStyleStore.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

// These types exclude a pane from export and grey its overlay, indicator-setting and add or remove
// commands.
bool KCmdIsOtherWindowType(int type) {
  return std::find(std::begin(kcmd::kOtherWindowTypes), std::end(kcmd::kOtherWindowTypes), type) !=
         std::end(kcmd::kOtherWindowTypes);
}

// Both ends belong to the range.
bool KCmdIn(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

// The category of a sub-chart indicator command, set by command apart from the id ranges.
int KCmdIndicatorCategory(UINT c) {
  if (c == 8660 || c == 8661 || KCmdIn(c, 8672, 8676) || c == 8684 || c == 8685 || KCmdIn(c, 8720, 8727)) return 100;
  if (KCmdIn(c, 8681, 8683) || KCmdIn(c, 8750, 8786)) return 200;
  if (KCmdIn(c, 8800, 8833)) return 1000;
  if (KCmdIn(c, 8850, 8867)) return 2000;
  // This range encloses several ids listed above, so it has to be tested last: 8682 must give 200,
  // while 8670 falls through to 0. Ids outside all the lists give -1.
  if (KCmdIn(c, 8650, 8704)) return 0;
  return -1;
}

// The overlay flag of a command 8620-8636 of the main settings: read (set false) or inverted (set true).
BOOL KCmdOverlayFlag(CKChartMainParam& main, UINT command, bool invert) {
  // The command must lie in the overlay range, as both callers check first; the index is used
  // without a test here.
  const int index = static_cast<int>(command - kcmd::kCmdOverlayFirst);
  if (command <= kcmd::kCmdOverlayMALast) {
    if (invert) main.SetMA(index, !main.IsMA(index));
    return main.IsMA(index);
  }
  using Get = BOOL (CKChartMainParam::*)() const;
  using Set = void (CKChartMainParam::*)(BOOL);
  // The pairs stand in command order right after the last moving-average command, so that command
  // + 1 picks the Alligator pair at index 0. Inserting or moving a pair shifts the meaning of the
  // ids behind it.
  static const std::pair<Get, Set> kOthers[] = {
      {&CKChartMainParam::IsAlligator, &CKChartMainParam::SetAlligator},
      {&CKChartMainParam::IsMAChannel, &CKChartMainParam::SetMAChannel},
      {&CKChartMainParam::IsBBand, &CKChartMainParam::SetBBand},
      {&CKChartMainParam::IsSAR, &CKChartMainParam::SetSAR},
      {&CKChartMainParam::IsCDP, &CKChartMainParam::SetCDP},
      {&CKChartMainParam::IsIKH, &CKChartMainParam::SetIKH},
      {&CKChartMainParam::IsPVHAccum, &CKChartMainParam::SetPVHAccum},
      {&CKChartMainParam::IsZigZag, &CKChartMainParam::SetZigZag},
      {&CKChartMainParam::IsCtrlCost, &CKChartMainParam::SetCtrlCost}};
  const auto& [get, set] = kOthers[command - kcmd::kCmdOverlayMALast - 1];
  if (invert) (main.*set)(!(main.*get)());
  return (main.*get)();
}

}  // namespace

// ---- Tables ----------------------------------------------------------------------------------------------------

std::pair<int, int> CKChartPaneWnd::SubChartCommandToIndicator(UINT command) {
  // The category comes from the command alone, the indicator id from its place in a range. A
  // command found in no range gives -1 for both, whatever its category.
  const int category = KCmdIndicatorCategory(command);
  const int c = static_cast<int>(command);
  for (const kcmd::IndicatorCommandRange& range : kcmd::kIndicatorRanges) {
    // The base itself is not a command of the range: base + 1 maps to firstId + 1, and offsets
    // stop at span - 1.
    if (range.base < c && c - range.base < range.span) return {category, range.firstId + c - range.base};
  }
  return {-1, -1};
}

// The reverse of the id half of SubChartCommandToIndicator, with the same open bounds; an id in no
// range gives 0. A new range must keep offsets equal on both sides.
UINT CKChartPaneWnd::IndicatorToCommand(int id) {
  for (const kcmd::IndicatorCommandRange& range : kcmd::kIndicatorRanges) {
    const int offset = id - range.firstId;
    if (offset > 0 && offset < range.span) return static_cast<UINT>(range.base + offset);
  }
  return 0;
}

int CKChartPaneWnd::MainTypeFromCommand(UINT command) {
  // The range test guards the table access below; ids outside it take the default type.
  if (!KCmdIn(command, kcmd::kCmdMainTypeFirst, kcmd::kCmdMainTypeLast)) return kcmd::kMainTypeDefault;
  return kcmd::kMainTypeOfCommand[command - kcmd::kCmdMainTypeFirst];
}

// Searches the same table backwards from type to command. If a type stood in it twice, the first
// command would be returned, and a type not listed gives the default command.
UINT CKChartPaneWnd::CommandFromMainType(int type) {
  for (size_t i = 0; i < std::size(kcmd::kMainTypeOfCommand); ++i)
    if (kcmd::kMainTypeOfCommand[i] == type) return kcmd::kCmdMainTypeFirst + static_cast<UINT>(i);
  return kcmd::kCmdMainTypeDefault;
}

// ---- Services of the commands -------------------------------------------------------------------------------

int CKChartPaneWnd::GetShownChartCount() {
  // Counts for the current frequency: a main chart with sub charts 0 and 3 shown gives 3. A pane
  // without settings gives 0.
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return 0;
  const int freq = data->GetFreqType();
  int count = data->HasMainChart(freq) ? 1 : 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i) count += data->IsSubChartShown(freq, i) ? 1 : 0;
  return count;
}

// The sheet edits a second copy of its own, so the caller's copy stays untouched on cancel,
// without a registered factory, or when the sheet holds no K-chart settings.
BOOL CKChartPaneWnd::RunKSettingsSheet(CKChartModeData& copy, int pageSet) {
  const PagedSheetFactory& factory = GetModePagedSettingsSheet(PM_KCHART);
  if (!factory) return FALSE;
  std::unique_ptr<CModeSettingsSheet> sheet = factory(this, std::make_unique<CKChartModeData>(copy), pageSet);
  // The pointer belongs to the sheet, so its contents must be copied out before the sheet goes out
  // of scope.
  auto* edited = sheet != nullptr ? dynamic_cast<CKChartModeData*>(sheet->GetModeDataCopy()) : nullptr;
  if (edited == nullptr || kvDoModal(sheet.get()) != IDOK) return FALSE;
  copy = *edited;
  return TRUE;
}

void CKChartPaneWnd::ApplyKCopy(CKChartModeData& copy) {
  CKChartModeData* data = GetKModeData();
  // Repaints when ApplyModeData reports success and the window exists.
  if (data != nullptr && ApplyModeData(data, &copy) && GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

// The store is created on first use, so other methods should reach it through here and not through
// the member, which may still be null.
CKChartStyleStore& CKChartPaneWnd::GetStyleStore() {
  if (m_styleStore == nullptr) m_styleStore = std::make_shared<CKChartStyleStore>();
  return *m_styleStore;
}

void CKChartPaneWnd::ReloadStyles(const CKChartModeData& settings) {
  // Load takes a non-const pointer; the scratch copy keeps the caller's settings unchanged.
  CKChartModeData scratch = settings;
  GetStyleStore().Load(&scratch);
}

// The guard is passed in so that it lives in the caller until the dialog has closed. A TRUE result
// also means the settings exist, which the callers rely on when they dereference them.
BOOL CKChartPaneWnd::CanOpenDialog(CSingleDBChecker& guard) {
  return GetKModeData() != nullptr && !IsPageLocked() && guard.Check(this);
}

BOOL CKChartPaneWnd::IsDrawingToolActive() const {
  CToolMgr* tools = GetToolMgr();
  // Tool type 0 counts as no tool.
  return tools != nullptr && tools->GetCurToolType() != 0;
}

// ---- Commands ------------------------------------------------------------------------------------------------------

BOOL CKChartPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CKChartModeData* data = GetKModeData();
  CWnd* frame = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  // Single ids are handled before the ranges further down, so an id with a case here never reaches
  // a range test. Handled commands return TRUE even when the pane has no settings and nothing
  // happens.
  switch (id) {
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      OnFontCommand(id);
      return TRUE;
    case ID_PANE_SETTINGS:
    case kcmd::kCmdSettingsButton:
      EditKSettings(id);
      return TRUE;
    case ID_PANE_DEFAULT_FONTS:
      if (frame != nullptr) frame->PostMessage(WM_COMMAND, ID_PAGE_DEFAULT_FONTS, 0);
      return TRUE;
    case ID_PANE_PREV_SYMBOL:
    case ID_PANE_NEXT_SYMBOL:
      RunKeyCommand(CKBCmdNextStock(id));
      if (IPaneMainFrame* main = GetPaneMainFrame(this)) main->HideInspector(FALSE);
      return TRUE;
    case ID_PANE_SHOW_TITLE:
      if (data == nullptr) return TRUE;
      data->SetShowTitle(!data->GetShowTitle());
      if (m_chartWnd != nullptr) m_chartWnd->OnShowTitleChanged();
      // Marked after the chart window has reacted to the new title state.
      SetModified(kcmd::kModifiedSettings, TRUE, FALSE);
      return TRUE;
    case kcmd::kCmdZoomOut:
    case kcmd::kCmdZoomIn:
    case kcmd::kCmdZoomReset:
      if (data == nullptr) return TRUE;
      if (m_chartWnd != nullptr) m_chartWnd->OnTimeRangeCommand(id);
      SetFocus();
      // Zooming is recorded under the symbol flag, not the settings flag used by most commands
      // here.
      SetModified(kcmd::kModifiedSymbol, TRUE, FALSE);
      return TRUE;
    case kcmd::kCmdFrequencyMenu:
      // The menu object lives until the tracking call returns.
      if (auto menu = BuildFrequencyMenu()) TrackMenuAtButton(menu.get(), 1);
      return TRUE;
    case kcmd::kCmdExport:
      OnExport();
      return TRUE;
    case kcmd::kCmdButtonMenu:
      if (auto menu = BuildKChartMenu()) TrackMenuAtButton(menu.get(), 0);
      return TRUE;
    case kcmd::kCmdStyleSelect:
      OnStyleSelect();
      return TRUE;
    case kcmd::kCmdStyleAdd:
      OnStyleAdd();
      return TRUE;
    case kcmd::kCmdStyleManage:
      OnStyleManage();
      return TRUE;
    case kcmd::kCmdCompareSymbol:
      OnCompareSymbol();
      return TRUE;
    case kcmd::kCmdHighLow:
      RunKeyCommand(CKBCmdToggleHighLowPrice());
      return TRUE;
    case kcmd::kCmdInspectorTool:
      RunKeyCommand(CKBCmdSwitchTool(ID_DRAW_TOOL_INSPECTOR));
      return TRUE;
    case kcmd::kCmdIndexSetting:
      RunKeyCommand(CKBCmdTAIndexSetting());
      return TRUE;
    case kcmd::kCmdIndexParamSetting:
      RunKeyCommand(CKBCmdTAIndexParamSetting());
      return TRUE;
    case kcmd::kCmdAddSubChart:
      RunKeyCommand(CKBCmdAddTASubChart());
      return TRUE;
    case kcmd::kCmdRemoveChart:
      RunKeyCommand(CKBCmdRemoveTAChart());
      return TRUE;
    case kcmd::kCmdSymbolSearch:
      OnSymbolSearch();
      return TRUE;
    default:
      break;
  }
  // The block commands follow. These tests also establish the id ranges that the handlers use for
  // table indexes without checking again.
  if (KCmdIn(id, kcmd::kCmdStylePickFirst, kcmd::kCmdStylePickLast)) {
    OnStylePick(id);
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdFreqFirst, kcmd::kCmdFreqLast)) {
    OnFrequencyCommand(id);
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdMainTypeFirst, kcmd::kCmdMainTypeLast)) {
    OnMainTypeCommand(id);
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdOverlayFirst, kcmd::kCmdOverlayLast)) {
    OnOverlayCommand(id);
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdIndicatorFirst, kcmd::kCmdIndicatorLast)) {
    OnIndicatorCommand(id);
    return TRUE;
  }
  // Ids not claimed above go to the base pane.
  return CPaneWnd::OnCommand(wParam, lParam);
}

void CKChartPaneWnd::OnFontCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || !IsReady()) return;
  const BOOL changed = ApplyFontCommand(*data, command);
  // The chart is told just when a font really changed, while the modified mark is set in either
  // case.
  if (changed && m_chartWnd != nullptr) m_chartWnd->OnSettingsChanged();
  if (IsInspectorShown() && GetSafeHwnd() != nullptr) {
    Invalidate(FALSE);
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
  }
  SetModified(kcmd::kModifiedSettings, TRUE, FALSE);
}

void CKChartPaneWnd::EditKSettings(UINT command) {
  // Recorded before the checks, so it reflects the latest request even if the dialog is refused.
  m_settingsFromMenu = command == ID_PANE_SETTINGS;
  CSingleDBChecker guard;
  if (!CanOpenDialog(guard)) return;
  CKChartModeData* data = GetKModeData();
  // The reset comes before the copy is made, so the sheet starts from the reset state and applying
  // the copy does not bring the old state back.
  data->ResetChartState(data->GetFreqType());
  CKChartModeData copy = *data;
  const int pageSet = command == ID_PANE_SETTINGS ? kcmd::kSheetPagesAll : kcmd::kSheetPagesIndicators;
  if (!RunKSettingsSheet(copy, pageSet)) return;
  // The store is loaded from the edited settings, not from the pane's, which still hold the old
  // values at this point.
  ReloadStyles(copy);
  if (ApplyModeData(data, &copy) && GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CKChartPaneWnd::OnFrequencyCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  const int freq = CFrequencyUtility::SwitchFrequencyType(command);
  // Compared with the frequency in use for the data, so choosing the current one causes no reload
  // or modified mark.
  if (freq == GetDataFreq(GetStockKey(), data)) return;
  // The new frequency has to be in the settings before the chart window and the latest bars are
  // refreshed.
  data->SetFreq(freq);
  if (CStockKey* key = GetStockKey()) key->UpdateTick(freq, 0, 0);
  if (m_chartWnd != nullptr) m_chartWnd->OnFrequencyChanged();
  RefreshLatestBars(-1);
  SetModified(kcmd::kModifiedSettings, TRUE, FALSE);
}

void CKChartPaneWnd::OnMainTypeCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  const int freq = data->GetFreqType();
  // The chart state is reset even when the chosen type turns out to be the current one.
  data->ResetChartState(freq);
  data->SetLoaded(FALSE);
  const int type = MainTypeFromCommand(command);
  const int before = data->GetMainChartType(freq);
  m_mainType = type;
  // An unchanged type needs no new window, unless the pane has none yet; then the code goes on and
  // creates it.
  if (m_chartWnd != nullptr && before == type) return;
  SetModified(kcmd::kModifiedSettings, TRUE, FALSE);
  CToolMgr* tools = GetToolMgr();
  if (tools == nullptr) return;
  // A tool working on the current chart window must let go of the capture before that window is
  // replaced.
  if (m_chartWnd != nullptr && tools->CurToolBelongsTo(m_chartWnd)) {
    m_chartWnd->ReleaseToolCapture();
    m_chartWnd->ActivateTools();
  }
  if (!CreateChartWnd(type)) return;
  // The type enters the settings after the window was created, so a failed creation leaves the
  // stored type alone. From here on m_chartWnd is the new window and is used without a null test.
  data->SetMainChartTypeAll(type);
  CRect client;
  GetClientRect(&client);
  // The new window is laid out first, then marked for recalculation and handed the current tool;
  // the paint at the end shows the finished state.
  LayoutChildren(client);
  m_chartWnd->SetNeedRecalc();
  tools->ActivateOnPane(m_chartWnd);
  if (tools->GetCurToolType() == kpane::kToolInspector) m_chartWnd->ActivateInspectorTool(TRUE);
  m_chartWnd->Invalidate(TRUE);
  m_chartWnd->UpdateWindow();
}

void CKChartPaneWnd::OnOverlayCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  // Inverts the flag for the current frequency; the main settings of other frequencies are not
  // touched here.
  KCmdOverlayFlag(*data->GetMainParam(data->GetFreqType()), command, true);
  if (m_chartWnd != nullptr) m_chartWnd->OnIndicatorsChanged();
  SetModified(kcmd::kModifiedSettings, TRUE, FALSE);
}

void CKChartPaneWnd::OnIndicatorCommand(UINT command) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  const int freq = data->GetFreqType();
  // The focus counts shown sub charts from 1, while the settings are indexed by slot. With slots
  // 0, 2 and 3 shown, focus 2 means slot 2. A negative result means there is no such sub chart.
  const int index = kbcmd::ShownSubChart(*data, freq, data->GetFocusIndex());
  if (index < 0) return;
  CKChartSubParam* sub = data->GetSubParam(freq, index);
  const auto [category, id] = SubChartCommandToIndicator(command);
  // Position 0 holds the category and position 1 the indicator id; both must be set before the
  // arguments are filled in for them.
  sub->SetID(0, category);
  sub->SetID(1, id);
  if (category == -1 && id == -1) return;
  // The parameters kept for the indicator, else the frequency's defaults.
  data->FillSubParamArguments(freq, *sub);
  if (m_chartWnd != nullptr) m_chartWnd->OnIndicatorsChanged();
  SetModified(kcmd::kModifiedSettings, TRUE, FALSE);
}

BOOL CKChartPaneWnd::CanExport(std::string* name, KExportTable* table, int* rows, int* columns) {
  CKChartModeData* data = GetKModeData();
  // Export needs a CTAChartWnd; a missing window or one of another class fails the cast and gives
  // FALSE.
  auto* chart = dynamic_cast<CTAChartWnd*>(m_chartWnd);
  if (data == nullptr || chart == nullptr || KCmdIsOtherWindowType(data->GetMainChartType(data->GetFreqType())))
    return FALSE;
  // The data is collected in locals, so the caller's variables stay unchanged on failure. Each
  // output pointer may be null, which lets a caller ask just whether export is possible, though
  // the full table is still built.
  std::string symbol;
  KExportTable filled;
  int r = 0, c = 0;
  if (!chart->ExportChartData(symbol, filled, r, c)) return FALSE;
  if (name != nullptr) *name = symbol;
  if (table != nullptr) *table = std::move(filled);
  if (rows != nullptr) *rows = r;
  if (columns != nullptr) *columns = c;
  return TRUE;
}

void CKChartPaneWnd::OnExport() {
  CKChartModeData* data = GetKModeData();
  // Leaves silently for types that have no export; the message below is for a chart that could
  // export but delivered no data.
  if (data == nullptr || KCmdIsOtherWindowType(data->GetMainChartType(data->GetFreqType()))) return;
  std::string name;
  KExportTable table;
  int rows = 0, columns = 0;
  if (!CanExport(&name, &table, &rows, &columns)) {
    kvShowMessage(kcmd::IDS_NOTHING_TO_EXPORT, MB_OK);
    return;
  }
  DDETA(LoadString(kcmd::IDS_EXPORT_TITLE), name, table, rows, columns);
}

void CKChartPaneWnd::OnSymbolSearch() {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  std::string symbol;
  // Cancelling the search and an empty result both leave the page as it is.
  if (!SearchSymbol(this, std::string(), symbol) || symbol.empty()) return;
  ShowSymbolInPage(symbol);
  // The message carries a pointer into the local string, so it must be sent and not posted:
  // SendMessage returns after the handler has run, while the string still exists.
  SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
}

void CKChartPaneWnd::OnCompareSymbol() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  std::string symbol;
  if (!SearchSymbol(this, std::string(), symbol) || symbol.empty()) return;
  // The symbol is stored before the chart window is notified.
  data->SetCompareSymbol(symbol);
  if (m_chartWnd != nullptr) m_chartWnd->OnSymbolChanged();
}

// ---- Chart styles -----------------------------------------------------------------------------------------------

void CKChartPaneWnd::OnStylePick(UINT command) {
  RunKeyCommand(CKBCmdSwitchTool(ID_DRAW_TOOL_INSPECTOR));
  const int index = static_cast<int>(command - kcmd::kCmdStylePickFirst);
  m_styleMenuIndex = index;
  // The command range can be larger than the menu last built, so the position is checked against
  // the stored names.
  if (index >= static_cast<int>(m_styleMenuNames.size())) return;
  m_currentStyle = m_styleMenuNames[static_cast<size_t>(index)];
  CKChartModeData* style = GetStyleStore().GetStyle(m_currentStyle);
  CKChartModeData* data = GetKModeData();
  if (style == nullptr || data == nullptr) return;
  // The style is applied from a copy, because ApplyModeData receives a modifiable pointer and the
  // stored style should stay as saved.
  CKChartModeData copy = *style;
  if (ApplyModeData(data, &copy) && GetSafeHwnd() != nullptr) Invalidate(TRUE);
  RunKeyCommand(CKBCmdSwitchTool(ID_DRAW_TOOL_INSPECTOR));
}

void CKChartPaneWnd::OnStyleSelect() {
  CSingleDBChecker guard;
  if (!CanOpenDialog(guard)) return;
  CKChartStyleStore& store = GetStyleStore();
  CKChartSelGraDlg dialog(&store, this);
  if (kvDoModal(&dialog) != IDOK) return;
  CKChartModeData* data = GetKModeData();
  ReloadStyles(*data);
  // OK without a selected style still saves the store, but leaves the pane's settings and current
  // style alone.
  if (dialog.GetSelIndex() < 0) {
    store.Save();
    return;
  }
  m_currentStyle = dialog.GetSelName();
  // The chosen style is also ticked, in addition to being applied.
  store.SetChecked(m_currentStyle, 1);
  if (CKChartModeData* style = store.GetStyle(m_currentStyle)) {
    CKChartModeData copy = *style;
    if (ApplyModeData(data, &copy) && GetSafeHwnd() != nullptr) Invalidate(TRUE);
  }
  store.Save();
}

void CKChartPaneWnd::OnStyleAdd() {
  CSingleDBChecker guard;
  if (!CanOpenDialog(guard)) return;
  CKChartStyleStore& store = GetStyleStore();
  // The limit is tested before the dialog opens, so no name is asked for that could not be stored.
  if (store.GetCount() >= kcmd::kMaxStyles) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kcmd::IDS_STYLE_LIMIT), MB_OK);
    return;
  }
  CAddGraSetDlg dialog(&store, this);
  if (kvDoModal(&dialog) != IDOK) return;
  const std::string& name = dialog.GetName();
  // Only so many styles fit the menu; a later one is kept but not offered there.
  store.SetChecked(name, store.CountChecked() < kcmd::kMaxMenuStyles ? 1 : 0);
  // The new style takes the pane's live settings as they are now, and Save below writes the store
  // out.
  store.AddStyle(name, *GetKModeData());
  m_currentStyle = name;
  store.Save();
}

void CKChartPaneWnd::OnStyleManage() {
  CSingleDBChecker guard;
  if (!CanOpenDialog(guard)) return;
  CKChartGraSetDlg dialog(&GetStyleStore(), 0, this);
  // The result is ignored: the dialog gets the store itself, and this pane's settings are not
  // changed here.
  kvDoModal(&dialog);
}

// ---- Update rules ---------------------------------------------------------------------------------------------------

BOOL CKChartPaneWnd::OnUpdateKChartCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  CKChartModeData* data = GetKModeData();
  // FALSE here and for ids not listed below tells the caller that the state was not set.
  if (data == nullptr) return FALSE;
  const int freq = data->GetFreqType();
  const int type = data->GetMainChartType(freq);
  const bool other = KCmdIsOtherWindowType(type);
  if (id == ID_PANE_PREV_SYMBOL || id == ID_PANE_NEXT_SYMBOL) {
    // Stepping needs an unlocked pane and a list with at least one symbol.
    cmdUI.Enable(!data->GetLockSymbol() && m_symbolList != nullptr && m_symbolList->GetCount() > 0);
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdFreqFirst, kcmd::kCmdFreqLast)) {
    cmdUI.Enable(TRUE);
    // Uses the same comparison as OnFrequencyCommand, so the ticked entry is the one whose choice
    // does nothing.
    cmdUI.SetCheck(CFrequencyUtility::SwitchFrequencyType(id) == GetDataFreq(GetStockKey(), data));
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdMainTypeFirst, kcmd::kCmdMainTypeLast)) {
    BOOL enable = data->GetShowPan(kcmd::kShowPanMainType) != 0;
    if (id == kcmd::kCmdMainTypeNone) {
      bool anyShown = false;
      // Hiding the main chart needs one of these sub charts to be shown, otherwise no chart from
      // this group would remain.
      for (int i = 0; i < kcmd::kSubChartsForNoMain; ++i) anyShown = anyShown || data->IsSubChartShown(freq, i);
      enable = enable && anyShown;
    }
    // The other windows' types stay greyed until their classes register.
    const int commandType = MainTypeFromCommand(id);
    // The "none" type is exempt from the class test, so its state rests on the checks above.
    if (commandType != kcmd::kMainTypeNone && GetChartClass(commandType) == nullptr) enable = FALSE;
    cmdUI.Enable(enable);
    // Going through CommandFromMainType means a type missing from the table ticks the default
    // command.
    cmdUI.SetCheck(CommandFromMainType(type) == id);
    return TRUE;
  }
  if (KCmdIn(id, kcmd::kCmdOverlayFirst, kcmd::kCmdOverlayLast)) {
    cmdUI.Enable(!other);
    // Passing false reads the flag without inverting it, so updating the menu does not change the
    // settings.
    cmdUI.SetCheck(!other && KCmdOverlayFlag(*data->GetMainParam(freq), id, false));
    return TRUE;
  }
  switch (id) {
    case kcmd::kCmdHighLow:
      cmdUI.SetCheck(data->GetShowHighLowPrice());
      return TRUE;
    case kcmd::kCmdInspectorTool: {
      CToolMgr* tools = GetToolMgr();
      cmdUI.SetCheck(tools != nullptr && tools->GetCurToolType() == kpane::kToolInspector);
      return TRUE;
    }
    case kcmd::kCmdIndexSetting:
    case kcmd::kCmdIndexParamSetting: {
      const int focus = data->GetFocusIndex();
      // The show-pan test applies to choosing an indicator, with separate switches for the main
      // chart (focus 0) and the sub charts. Parameter editing skips it.
      if (id == kcmd::kCmdIndexSetting &&
          data->GetShowPan(focus == 0 ? kcmd::kShowPanMainIndex : kcmd::kShowPanSubIndex) == 0) {
        cmdUI.Enable(FALSE);
        return TRUE;
      }
      if (other) {
        cmdUI.Enable(FALSE);
        return TRUE;
      }
      // Without the main chart the count equals the focus number of the last shown sub chart. With
      // the main chart, slots 0 and 1 and the last slot shown, the count is 4 and lastArea 3:
      // focus 3 greys the command, focus 2 leaves it enabled.
      const int lastArea = GetShownChartCount() - (data->HasMainChart(freq) ? 1 : 0);
      cmdUI.Enable(!(data->IsLastSubChartShown(freq) && focus == lastArea));
      return TRUE;
    }
    case kcmd::kCmdAddSubChart:
    case kcmd::kCmdRemoveChart:
      cmdUI.Enable(!other);
      return TRUE;
    case kcmd::kCmdSymbolSearch:
      // A locked pane keeps its symbol, so the search is greyed like the stepping commands.
      cmdUI.Enable(!data->GetLockSymbol());
      return TRUE;
    default:
      return FALSE;
  }
}
