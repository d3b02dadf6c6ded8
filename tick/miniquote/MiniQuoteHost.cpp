#include "tick/miniquote/MiniQuoteHost.h"

#include "platform/ui/Wnd.h"

IMiniTradeQuoteHost* FindMiniQuoteHost(const CWnd* wnd) {
  for (CWnd* up = wnd != nullptr ? wnd->GetParent() : nullptr; up != nullptr; up = up->GetParent())
    if (auto* host = dynamic_cast<IMiniTradeQuoteHost*>(up)) return host;
  return nullptr;
}
