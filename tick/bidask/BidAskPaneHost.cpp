#include "tick/bidask/BidAskPaneHost.h"

#include "platform/ui/Wnd.h"

IBidAskPaneHost* IBidAskPaneHost::Find(const CWnd* child) {
  for (CWnd* w = child != nullptr ? child->GetParent() : nullptr; w != nullptr; w = w->GetParent())
    if (auto* host = dynamic_cast<IBidAskPaneHost*>(w)) return host;
  return nullptr;
}
