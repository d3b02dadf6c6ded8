// The tick pane's keyboard and wheel: keys handed to the shown children, tab stepping, the keyboard command map's
// codes, and the wheel's page scrolls.
#include <algorithm>
#include <string>

#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Accelerator.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTabCtrl.h"

namespace {

int TickKeyboardSetting() { return g_pSysParam != nullptr ? g_pSysParam->GetKeyBoardType() : 0; }

}  // namespace

LRESULT CTickPaneWnd::OnWheel(int delta) {
  if (delta == 0 || delta % kTickWheelStep != 0) return 0;
  const WPARAM code = delta > 0 ? SB_PAGEUP : SB_PAGEDOWN;
  SendToPlaceChildren(WM_VSCROLL, code, 0, TRUE);
  return 1;
}

BOOL CTickPaneWnd::StepTabs(BOOL forward) {
  const int count = GetAvailableKindCount();
  CTickModeData* data = GetTickModeData();
  if (count == 0 || data == nullptr) return FALSE;
  const int current = std::max(0, FindKindTab(GetPlaceKind(GetVariablePlace(data->GetLayout()))));
  const int next = (count + current + (forward ? 1 : -1)) % count;
  return SelectKind(GetAvailableKind(next));
}

BOOL CTickPaneWnd::ToggleSingleLayout() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || (data->GetLayout() == 1 && data->GetTempLayout() == 0)) return FALSE;
  data->SetTempLayout(data->GetTempLayout() == 0 ? 1 : 0);
  UpdateTabs();
  ArrangeChildren(data->GetLayout());
  LayoutChildren(data->GetLayout());
  Invalidate();
  return TRUE;
}

BOOL CTickPaneWnd::IsToolKeyMessage(const MSG* msg) const {
  if (msg == nullptr || msg->message != WM_CHAR) return FALSE;
  return TickKeyboardSetting() == 0 ? msg->wParam == ' ' : msg->wParam == '*';
}

BOOL CTickPaneWnd::OnTickKeyDown(UINT key) {
  SendToPlaceChildren(WM_KEYDOWN, key, 0, TRUE);
  if (key == VK_UP && (GetKeyState(VK_CONTROL) & 0x8000) != 0) {
    ToggleSingleLayout();
    return TRUE;
  }
  const int setting = TickKeyboardSetting();
  if (setting == 0 && (key == VK_SPACE || key == VK_BACK)) return StepTabs(key == VK_SPACE) || TRUE;
  if (setting != 0) {
    switch (key) {
      case VK_MULTIPLY:
        StepTabs(TRUE);
        return TRUE;
      case VK_PRIOR:
      case VK_NEXT:
        RotateSymbol(key == VK_NEXT);
        return TRUE;
      case VK_END:
        return OnKeyText(kTickKeyTextEnd);
      case VK_HOME:
        return OnKeyText(kTickKeyTextHome);
      default:
        break;
    }
  }
  return FALSE;
}

void CTickPaneWnd::LoadKeyMap() {
  m_keyMap = std::make_unique<CKeyBoardMap>();
  m_keyMap->LoadKeyMap(kTickKeyMapKind, TickKeyboardSetting());
}

BOOL CTickPaneWnd::UsesAltProfilePage(int symbolType, int subType) {
  return symbolType == kTickHongKongSymbolType &&
         std::find(std::begin(kTickAltProfileSubTypes), std::end(kTickAltProfileSubTypes), subType) !=
             std::end(kTickAltProfileSubTypes);
}

std::string CTickPaneWnd::OpenSymbolPage() {
  std::string link;
  if (m_key == nullptr || !m_key->IsQuoteValid() || !GetLinkKey(link)) return std::string();
  link += kTickLinkDocSuffix;
  const std::string symbol = m_key->GetSymbolID();
  auto field = [&symbol](int id) {
    int value = 0;
    if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetInt(id, symbol, std::string(), &value))
      return std::string();
    return std::to_string(value);
  };
  std::string pattern;
  if (!ConfigXmlMgr().GetUrlItem(kTickSymbolUrlItem, pattern)) return std::string();
  // The link text and the fields go in encoded, never as part of a format.
  std::string address = FillWebAddress(pattern, {link, field(kSymbolFieldType), field(kSymbolFieldSubType)});
  if (address.empty()) return address;
  if (CPageViewWnd::IRoutingFrame* frame = CPageViewWnd::GetRoutingFrame(this)) {
    address = frame->ExpandUrlMacros(address, link);
    // The macros come from the configuration; what they make must still be a web address.
    if (!IsWebAddress(address)) return std::string();
    frame->OpenPageURL(address);
  }
  return address;
}

BOOL CTickPaneWnd::OnKeyText(const std::string& text) {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  int code = 0;
  if (frame == nullptr || m_keyMap == nullptr || !m_keyMap->Lookup(text, code)) return FALSE;
  CWnd* top = this;
  while (CWnd* parent = top->GetParent()) top = parent;
  switch (code) {
    case kTickKeyCodeCommand71:
      top->SendMessage(WM_COMMAND, kTickFrameCommand71, 0);
      return TRUE;
    case kTickKeyCodeCommand79:
      top->SendMessage(WM_COMMAND, kTickFrameCommand79, 0);
      return TRUE;
    case kTickKeyCodeSymbolPage:
      OpenSymbolPage();
      return TRUE;
    case kTickKeyCodeProfilePage: {
      if (m_key == nullptr || !m_key->IsQuoteValid()) return TRUE;
      if (!UsesAltProfilePage(m_key->GetAttr().GetSymbolType(), m_key->GetAttr().GetSubType())) {
        kvShowMessage(kTickMsgNoProfilePage, MB_OK);
        return TRUE;
      }
      std::string link;
      if (!GetLinkKey(link)) return TRUE;
      link += kTickLinkDocSuffix;
      frame->SetLinkTarget(link);
      PostFunction(kTickFunctionModule, kTickModulePrefix + link);
      return TRUE;
    }
    default:
      break;
  }
  CTickModeData* data = GetTickModeData();
  if (FindKindTab(code) >= 0) {
    SelectKind(code);
  } else if (data != nullptr) {
    const int layout = data->GetLayout();
    const bool fixed = (code == kTickKindChart && layout >= 2) || (code == kTickKindQuote && layout >= 4);
    if (!fixed) kvShowMessage(kTickMsgKindNotOffered, MB_OK);
  }
  return TRUE;
}
