/*
 * Turns the input offered to a module window into commands and calls on the main frame, and
 * supplies lookups and neutral answers for derived windows. A message passes three steps:
 * auto-play is stopped, function keys are mapped, then typed text may open the symbol entry.
 * Mapped keys are posted rather than sent, so their commands run after the current message is
 * done. View and main frame are not stored but found through the parent windows at each call, and
 * come back null while there is no window.
 */
#include "pages/modules/ChildViewWnd.h"

#include <algorithm>
#include <iterator>

#include "config/SysParam.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/Accelerator.h"

namespace {

struct FunctionKey {
  UINT key;
  UINT command;
};
// The lookup takes the first match, so a key must stand here only once. The receiver is not part
// of the table: IsFrameCommand decides it from the command.
constexpr FunctionKey kFunctionKeys[] = {
    {VK_INSERT, ID_PANE_ADD_TO_LIST}, {VK_ADD, ID_PANE_NEXT_SYMBOL},  {VK_SUBTRACT, ID_PANE_PREV_SYMBOL},
    {VK_F2, ID_NAV_BACK},         {VK_F5, kCmdReload},       {VK_F7, ID_PANE_OPEN_LINK_NEW},
    {VK_F8, ID_PANE_OPEN_LINK},         {VK_F9, kCmdExecuteSymbolBox},       {VK_F10, ID_FRAME_ZOOM_TOGGLE},
    {VK_F12, ID_RESET_WORKSPACE_PAGE},
};

bool IsFrameCommand(UINT command) {
  return std::find(std::begin(kCmdModuleFrameCommands), std::end(kCmdModuleFrameCommands), command) !=
         std::end(kCmdModuleFrameCommands);
}

// The text a typed character starts the symbol entry with: a printable single-byte character alone, or a
// character that the double-byte code page writes with a lead byte (a Chinese character, which arrives whole);
// empty for anything else.
std::string SymbolEntryText(WPARAM ch) {
  // Covers 0x20 to 0x7E: 'A' (0x41) gives "A", while Tab (0x09) and Delete (0x7F) fall to the next
  // test and give an empty text.
  if (ch >= 0x20 && ch < 0x7F) return std::string(1, static_cast<char>(ch));
  // Lone surrogates and values above 0x10FFFF are no characters and have no valid UTF-8 form, so
  // they are refused before the conversion.
  if (ch < 0x80 || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::string();
  std::string utf8;
  AppendUtf8(utf8, static_cast<char32_t>(ch));
  // Big5 serves only as the test; the UTF-8 text is what is returned. U+4E2D becomes the bytes A4
  // A4, two bytes with a lead byte in range, so it is accepted.
  const std::string bytes = FromUtf8(utf8, CodePage::Big5);
  const bool leadByte = bytes.size() == 2 && static_cast<unsigned char>(bytes[0]) >= 0x81 &&
                        static_cast<unsigned char>(bytes[0]) <= 0xFE;
  return leadByte ? utf8 : std::string();
}

}  // namespace

CChildViewWnd::CChildViewWnd() = default;
CChildViewWnd::~CChildViewWnd() = default;

BOOL CChildViewWnd::GetSymbol(std::string& out) {
  // Cleared so that a caller who ignores the FALSE does not go on with an earlier symbol.
  out.clear();
  return FALSE;
}

BOOL CChildViewWnd::GetListIDString(std::string& out) {
  out.clear();
  return FALSE;
}

BOOL CChildViewWnd::HandleKey(int virtualKey) { return MapKeyToCommand(virtualKey); }

BOOL CChildViewWnd::MapKeyToCommand(int virtualKey) {
  const auto* hit = std::find_if(std::begin(kFunctionKeys), std::end(kFunctionKeys),
                                 [virtualKey](const FunctionKey& k) { return static_cast<int>(k.key) == virtualKey; });
  if (hit == std::end(kFunctionKeys)) return FALSE;
  if (IsFrameCommand(hit->command)) {
    CWnd* frame = GetMainFrameWnd();
    // Without a main frame the key counts as not mapped, so the message stays unconsumed and goes
    // on to the symbol entry step.
    if (frame == nullptr) return FALSE;
    frame->PostMessage(WM_COMMAND, hit->command, 0);
  } else {
    PostCommand(static_cast<int>(hit->command));
  }
  return TRUE;
}

BOOL CChildViewWnd::PostCommand(int command) { return PostMessage(WM_COMMAND, static_cast<WPARAM>(command), 0); }

IModuleView* CChildViewWnd::GetView() const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<IModuleView*>(GetParent());
}

CkvDoc* CChildViewWnd::GetDocument() const {
  IModuleView* view = GetView();
  return view != nullptr ? view->GetViewDocument() : nullptr;
}

CWnd* CChildViewWnd::GetMainFrameWnd() const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  CWnd* top = const_cast<CChildViewWnd*>(this);
  while (CWnd* parent = top->GetParent()) top = parent;
  return dynamic_cast<IModuleMainFrame*>(top) != nullptr ? top : nullptr;
}

// A null window needs no test, since dynamic_cast of a null pointer gives null.
IModuleMainFrame* CChildViewWnd::GetMainFrame() const { return dynamic_cast<IModuleMainFrame*>(GetMainFrameWnd()); }

BOOL CChildViewWnd::IsInCurrentWorkspace() const {
  IModuleView* view = GetView();
  IModuleMainFrame* frame = GetMainFrame();
  if (view == nullptr || frame == nullptr || view->GetViewDocument() == nullptr) return FALSE;
  const int workspace = view->GetViewWorkspace();
  // The test for 0 or more matters because both sides report "none" as -1; without it two missing
  // workspaces would compare as equal.
  return workspace >= 0 && workspace == frame->GetCurWorkspace();
}

void CChildViewWnd::ShowAndMoveWindow(CWnd* wnd, int x, int y, int cx, int cy) {
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return;
  wnd->ShowWindow(SW_SHOWNOACTIVATE);
  wnd->MoveWindow(x, y, cx, cy, TRUE);
}

BOOL CChildViewWnd::PreTranslateMessage(MSG* msg) {
  // Stopping auto-play does not consume the message, so the same key still reaches the two steps
  // below.
  StopAutoPlayOnInput(msg);
  if (TranslateFunctionKey(msg)) return TRUE;
  return TranslateSymbolEntry(msg);
}

void CChildViewWnd::StopAutoPlayOnInput(const MSG* msg) {
  if (msg->message != WM_RBUTTONDOWN && msg->message != WM_KEYDOWN) return;
  IModuleMainFrame* frame = GetMainFrame();
  if (frame != nullptr && msg->wParam != kModuleKeyKeepsAutoPlay) frame->StopAutoPlay();
}

BOOL CChildViewWnd::TranslateFunctionKey(MSG* msg) {
  if (msg->message != WM_RBUTTONDOWN && msg->message != WM_KEYDOWN) return FALSE;
  // For the right button wParam holds the mouse-key state; it goes to HandleKey as it is.
  const int keyboardType = g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0;
  return keyboardType == kModuleKeyBoardTypeFunctionKeys && HandleKey(static_cast<int>(msg->wParam)) ? TRUE : FALSE;
}

BOOL CChildViewWnd::TranslateSymbolEntry(MSG* msg) {
  const UINT message = msg->message;
  const WPARAM wParam = msg->wParam;
  IModuleMainFrame* frame = GetMainFrame();
  if (frame != nullptr && frame->GetCurWorkspace() >= kModuleSymbolEntryFirstPlainWorkspace &&
      !AcceptsSymbolEntry()) {
    return CWnd::PreTranslateMessage(msg);
  }
  // WM_CHAR is used rather than WM_KEYDOWN because it carries the character after Shift and the
  // keyboard layout have been applied.
  if (message != WM_CHAR || frame == nullptr) return CWnd::PreTranslateMessage(msg);
  const std::string text = SymbolEntryText(wParam);
  if (text.empty() || !AcceptsSymbolEntry()) return CWnd::PreTranslateMessage(msg);
  // The typed character becomes the entry's first text, and returning TRUE keeps it from also
  // reaching the control that had the focus.
  frame->OpenSymbolEntry(text, TRUE, TRUE, -1);
  return TRUE;
}

// The object must therefore be created with new and have no other owner, and nothing may touch it
// after this call.
void CChildViewWnd::PostNcDestroy() { delete this; }

std::string CChildViewWnd::FormatPrintTime(const CTime& time) {
  // Only the time is padded: hour 9, minute 5, second 7 gives 09:05:07, while month 3 stays 3.
  return StrFormat("%d/%d/%d %02d:%02d:%02d", time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(),
                   time.GetMinute(), time.GetSecond());
}
