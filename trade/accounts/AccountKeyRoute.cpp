#include "trade/accounts/AccountKeyRoute.h"

#include <cstring>

#include "pages/panes/PaneMessages.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Messages.h"

int RouteKeyToParent(CWnd* parent, const MSG& msg) {
  if (parent == nullptr) return kKeyRouteOwnHandling;
  switch (msg.message) {
    case WM_KEYDOWN:
      if (msg.wParam == VK_F5) {
        parent->SendMessage(WM_PANE_RELOAD, 0, 0);
        return kKeyRouteOwnHandling;
      }
      parent->SendMessage(msg.message, msg.wParam, msg.lParam);
      return kKeyRouteDispatch;
    case WM_KEYUP:
    case WM_CHAR:
      parent->SendMessage(msg.message, msg.wParam, msg.lParam);
      return kKeyRouteDispatch;
    case WM_SYSKEYDOWN:
      if (msg.wParam != VK_F10) return kKeyRouteOwnHandling;
      parent->SendMessage(WM_COMMAND, kKeyRouteHostCommand, 0);
      return kKeyRouteEaten;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      parent->SendMessage(msg.message, msg.wParam, msg.lParam);
      return kKeyRouteOwnHandling;
    case WM_RBUTTONUP:
      parent->SendMessage(msg.message, msg.wParam, msg.lParam);
      return kKeyRouteEaten;
    default:
      return kKeyRouteOwnHandling;
  }
}

std::string GetAccountDisplayText(const AccInfo& account) {
  const std::string name(account.name, strnlen(account.name, sizeof(account.name)));
  return name.empty() ? std::string(account.tradeId, strnlen(account.tradeId, sizeof(account.tradeId))) : name;
}
