// The K-chart pane's keys: typed codes through the key map to command objects, function keys and Ctrl
// combinations straight to command objects, drawing-tool keys to the tool layer, the rest to the chart window.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "config/SysParam.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/KChartModeData.h"

namespace {

// Turns keyboard input into command objects that run against the pane, or passes it to the drawing
// tools or the chart window. The keyboard type is read from the system parameters at each use,
// with 0 when there are none, and picks one of two variants both for typed numbers and for plain
// key presses. The key handlers give an active drawing tool precedence over the chart's own keys.
// Commands built for single keys live only while they run, whereas the one from typed text stays
// in m_keyCommand.
int KKeysKeyboardType() { return g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0; }

// The command object of a typed number shared by both keyboard types; null for 29, 30 and unknown numbers.
std::shared_ptr<CKBCmdInterface> KKeysSharedCommand(int number) {
  using namespace kcmd;
  switch (number) {
    case 0: return std::make_shared<CKBCmdFrequencySetting>();
    case 1: return std::make_shared<CKBCmdMainChartTypeSetting>();
    case 2: return std::make_shared<CKBCmdTAIndexSetting>();
    case 3: return std::make_shared<CKBCmdTAIndexParamSetting>();
    case 4: return std::make_shared<CKBCmdAddTASubChart>();
    case 5: return std::make_shared<CKBCmdRemoveTAChart>();
    case 6: return std::make_shared<CKBCmdToggleGridLine>();
    case 7: return std::make_shared<CKBCmdToggleHighLowPrice>();
    case 8: return std::make_shared<CKBCmdToggleInspectorTool>();
    case kKeyNumberToolA: return std::make_shared<CKBCmdSwitchTool>(kKeyToolA);
    case kKeyNumberToolB: return std::make_shared<CKBCmdSwitchTool>(kKeyToolB);
    case kKeyNumberToolC: return std::make_shared<CKBCmdSwitchTool>(kKeyToolC);
    case kKeyNumberToolD: return std::make_shared<CKBCmdSwitchTool>(kKeyToolD);
    default: break;
  }
  // Both runs map consecutive numbers to consecutive tool keys: the first number of a run gives
  // its base key, the third gives base + 2. The bounds are inclusive.
  if (number >= kKeyNumberToolRun1First && number <= kKeyNumberToolRun1Last)
    return std::make_shared<CKBCmdSwitchTool>(kKeyToolRun1Base + static_cast<UINT>(number - kKeyNumberToolRun1First));
  if (number >= kKeyNumberToolRun2First && number <= kKeyNumberToolRun2Last)
    return std::make_shared<CKBCmdSwitchTool>(kKeyToolRun2Base + static_cast<UINT>(number - kKeyNumberToolRun2First));
  // Null lets each caller try the numbers of its own keyboard type before it falls back to the
  // default command.
  return nullptr;
}

}  // namespace

// Never returns null: a number outside the shared set, including those for titles and search,
// gives CKBCmdDefault here.
std::shared_ptr<CKBCmdInterface> CKChartPaneWnd::CreateKeyCommand0(int number) {
  if (auto command = KKeysSharedCommand(number)) return command;
  return std::make_shared<CKBCmdDefault>();
}

// Tries the shared numbers first, then adds the two that only this keyboard type knows; anything
// else gives CKBCmdDefault.
std::shared_ptr<CKBCmdInterface> CKChartPaneWnd::CreateKeyCommand1(int number) {
  if (auto command = KKeysSharedCommand(number)) return command;
  if (number == kcmd::kKeyNumberTitles) return std::make_shared<CKBCmdToggleAllTAIndexTitle>();
  if (number == kcmd::kKeyNumberSearch) return std::make_shared<CKBCmdQueryStockDB>();
  return std::make_shared<CKBCmdDefault>();
}

// TRUE means that the key map knew the text, not that the command had an effect. An unknown text
// returns before m_keyCommand is touched.
BOOL CKChartPaneWnd::OnKeyText(const std::string& text) {
  int number = 0;
  if (m_keyMap == nullptr || !m_keyMap->Lookup(text, number)) return FALSE;
  const int type = KKeysKeyboardType();
  // With a type other than 0 or 1 neither line assigns, so the command built last stays in place.
  if (type == 0) m_keyCommand = CreateKeyCommand0(number);
  if (type == 1) m_keyCommand = CreateKeyCommand1(number);
  // Kept: the object may be run again while it is the last one built.
  std::shared_ptr<CKBCmdInterface> command = m_keyCommand;
  // The local pointer shares ownership, so the object outlives its own Execute even if that call
  // leads to m_keyCommand being replaced.
  if (command != nullptr) command->Execute(this);
  return TRUE;
}

// Passes on a fixed set of keys: plus, minus, F2 to F4 and F6 to F24. They go to HandleChartKey
// whatever the keyboard type, with a repeat count of 1 and no flags.
BOOL CKChartPaneWnd::OnPaneKeyDown(UINT key, int* allowDefault) {
  if (allowDefault != nullptr) *allowDefault = 1;
  // F5 is left out of the range because OnPaneSysKeyDown deals with it.
  const bool functionKey = key == kcmd::kKeyAdd || key == kcmd::kKeySubtract ||
                           (key >= kcmd::kKeyF2 && key <= kcmd::kKeyF4) || (key >= kcmd::kKeyF6 && key <= kcmd::kKeyF24);
  return functionKey ? HandleChartKey(key, 1, 0) : FALSE;
}

// Returns FALSE for an id it does not own, so the caller can tell it was not handled.
BOOL CKChartPaneWnd::ExecCommand(int command) {
  const UINT id = static_cast<UINT>(command);
  if (id >= kcmd::kCmdSliceFirst && id <= kcmd::kCmdSliceLast) {
    // The distance from the slice base is the argument: the id base + 3 slices with 3.
    RunKeyCommand(CKBCmdSliceNWindow(static_cast<int>(id - kcmd::kCmdSliceBase)));
    return TRUE;
  }
  if (id == kcmd::kCmdLogChart) {
    RunKeyCommand(CKBCmdTALogChart());
    return TRUE;
  }
  if (id == kcmd::kCmdAdjustK) {
    RunKeyCommand(CKBCmdAdjustK());
    return TRUE;
  }
  return FALSE;
}

// GetAsyncKeyState sets the top bit of its signed result while the key is down, which makes it
// negative. It reads the key at the moment of the call, not when the message was queued.
BOOL CKChartPaneWnd::IsCtrlDown() const { return GetAsyncKeyState(VK_CONTROL) < 0; }

// Replaces certain keys by the single code kToolKeyCode before the tool layer sees them. Without
// settings, without a tool pane, or with another main chart type than kToolKeyMainType, the key
// comes back unchanged.
UINT CKChartPaneWnd::TranslateToolKey(UINT key) const {
  CKChartModeData* data = const_cast<CKChartPaneWnd*>(this)->GetKModeData();
  CToolPaneBase* tools = GetToolPane();
  if (data == nullptr || tools == nullptr || data->GetMainChartType(data->GetFreqType()) != kcmd::kToolKeyMainType)
    return key;
  auto in = [key](const auto& codes) { return std::find(std::begin(codes), std::end(codes), key) != std::end(codes); };
  // This set is replaced only while a tool holds the capture or Ctrl is down; the next set needs
  // no such condition.
  if ((tools->IsToolCapture() || IsCtrlDown()) && in(kcmd::kToolKeysCaptured)) return kcmd::kToolKeyCode;
  if (in(kcmd::kToolKeysAlways)) return kcmd::kToolKeyCode;
  return key;
}

// The order of the steps decides who gets a key: symbol paging, then an active drawing tool, then
// Ctrl combinations, then plain keys, and last the chart window.
BOOL CKChartPaneWnd::HandleChartKey(UINT key, UINT repeat, UINT flags) {
  using namespace kcmd;
  // Tested before the tool manager and the active tool, so Page Up and Page Down change the symbol
  // in either state.
  if (key == kKeyPageUp || key == kKeyPageDown) {
    RunKeyCommand(CKBCmdNextStock(key == kKeyPageUp ? ID_PANE_PREV_SYMBOL : ID_PANE_NEXT_SYMBOL));
    return TRUE;
  }
  if (GetToolMgr() == nullptr) return FALSE;
  const bool ctrl = IsCtrlDown();
  if (IsDrawingToolActive()) {
    // While a tool is active, only these few commands still run, and ran remembers whether one
    // did.
    BOOL ran = TRUE;
    if (ctrl && key == kKeyHome)
      RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomReset));
    else if (key == kKeyAdd)
      RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomIn));
    else if (key == kKeySubtract)
      RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomOut));
    else if (key == kKeyF2)
      RunKeyCommand(CKBCmdToggleInspectorTool());
    else
      ran = FALSE;
    // The right arrow skips the translation and reaches the tool as itself.
    const UINT toolKey = key == kKeyRight ? key : TranslateToolKey(key);
    // The tool gets the key even when a command has just run. Its answer is not used: the result
    // tells only whether a command ran.
    if (CToolPaneBase* tools = GetToolPane()) tools->OnToolKeyMessage(WM_KEYDOWN, toolKey, repeat, flags);
    return ran;
  }
  // A Ctrl combination not listed here falls through to the plain keys, so Ctrl+F2 acts like F2.
  // F3 and F4 must be tested here first: Ctrl+F3 toggles the grid, while F3 alone toggles the
  // indicator titles.
  if (ctrl) {
    switch (key) {
      case kKeyHome: RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomReset)); return TRUE;
      case kKeyD: RunKeyCommand(CKBCmdToggleMABackMark()); return TRUE;
      case kKeyM: RunKeyCommand(CKBCmdToggleMATitle()); return TRUE;
      case kKeyF3: RunKeyCommand(CKBCmdToggleGridLine()); return TRUE;
      case kKeyF4: RunKeyCommand(CKBCmdToggleHighLowPrice()); return TRUE;
      case kKeyF10: RunKeyCommand(CKBCmdToggleYCoord()); return TRUE;
      default: break;
    }
  }
  switch (key) {
    case kKeyMultiply: RunKeyCommand(CKBCmdFrequencySetting()); return TRUE;
    case kKeyAdd: RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomIn)); return TRUE;
    case kKeySubtract: RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomOut)); return TRUE;
    case kKeyF2: RunKeyCommand(CKBCmdToggleInspectorTool()); return TRUE;
    case kKeyF3: RunKeyCommand(CKBCmdToggleAllTAIndexTitle()); return TRUE;
    case kKeyF6: RunKeyCommand(CKBCmdQueryStockDB()); return TRUE;
    case kKeyF7: RunKeyCommand(CKBCmdAddTASubChart()); return TRUE;
    case kKeyF8: RunKeyCommand(CKBCmdTAIndexSetting()); return TRUE;
    case kKeyF9: RunKeyCommand(CKBCmdMagnifyFocusWindow()); return TRUE;
    case kKeyF12: RunKeyCommand(CKBCmdTAIndexParamSetting()); return TRUE;
    default: break;
  }
  return m_chartWnd != nullptr && m_chartWnd->OnChartKey(key, repeat, flags);
}

// The variant for keyboard type 0. It has no function keys or symbol paging of its own; what it
// does not take goes to the chart window.
BOOL CKChartPaneWnd::HandleChartKey0(UINT key, UINT repeat, UINT flags) {
  using namespace kcmd;
  if (GetToolMgr() == nullptr) return FALSE;
  const bool ctrl = IsCtrlDown();
  if (IsDrawingToolActive()) {
    // With a tool active, zooming needs Ctrl here, unlike in HandleChartKey. The key still goes on
    // to the tool, and this time the tool's answer is the result.
    if (ctrl && key == kKeyAdd) RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomIn));
    if (ctrl && key == kKeySubtract) RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomOut));
    const UINT toolKey = key == kKeyRight ? key : TranslateToolKey(key);
    CToolPaneBase* tools = GetToolPane();
    return tools != nullptr && tools->OnToolKeyMessage(WM_KEYDOWN, toolKey, repeat, flags);
  }
  // Ctrl+Left zooms in and Ctrl+Right zooms out; neither reaches the chart window.
  if (ctrl && (key == kKeyLeft || key == kKeyRight)) {
    RunKeyCommand(CKBCmdChangeTimeRange(key == kKeyLeft ? kCmdZoomIn : kCmdZoomOut));
    return TRUE;
  }
  // There is no return on purpose of flow: after the zoom reset, Home also goes to the chart
  // window, whose answer becomes the result.
  if (key == kKeyHome) RunKeyCommand(CKBCmdChangeTimeRange(kCmdZoomReset));
  return m_chartWnd != nullptr && m_chartWnd->OnChartKey(key, repeat, flags);
}

// Any keyboard type other than 0 and 1 ignores the key. The handlers' results are dropped, and the
// base class is not called.
void CKChartPaneWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  const int type = KKeysKeyboardType();
  if (type == 0) HandleChartKey0(key, repeat, flags);
  if (type == 1) HandleChartKey(key, repeat, flags);
}

// FALSE leaves the key unhandled, which includes F5 while a drawing tool is active.
BOOL CKChartPaneWnd::OnPaneSysKeyDown(UINT key) {
  if (key != kcmd::kKeyF5 || GetToolMgr() == nullptr || IsDrawingToolActive()) return FALSE;
  RunKeyCommand(CKBCmdTALogChart());
  return TRUE;
}

// The tool layer sees the key first, untranslated, unlike on key down. Only a key it declines
// reaches the base class.
void CKChartPaneWnd::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  CToolPaneBase* tools = GetToolPane();
  if (tools != nullptr && tools->OnToolKeyMessage(WM_KEYUP, key, repeat, flags)) {
    // A key release that a tool consumed marks the pane as modified.
    SetModified(kcmd::kModifiedSymbol, TRUE, FALSE);
    return;
  }
  CPaneWnd::OnKeyUp(key, repeat, flags);
}

void CKChartPaneWnd::OnChar(UINT ch, UINT repeat, UINT flags) {
  CToolPaneBase* tools = GetToolPane();
  if (tools == nullptr) {
    CPaneWnd::OnChar(ch, repeat, flags);
    return;
  }
  // While a drawing tool is active, a character stops here even if the tool declined it, so the
  // base class does not act on typing meant for the tool.
  if (tools->OnToolKeyMessage(WM_CHAR, TranslateToolKey(ch), repeat, flags) || IsDrawingToolActive()) return;
  CPaneWnd::OnChar(ch, repeat, flags);
}

// Takes an rvalue so that callers can pass a temporary, which lives until this call returns. It
// must not be stored, and m_keyCommand is left alone.
void CKChartPaneWnd::RunKeyCommand(CKBCmdInterface&& command) { command.Execute(this); }
