#include "frame/MenuBarRules.h"

#include "frame/MapMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"

namespace {
constexpr UINT kFunctionKeyBase = 111;  // VK_F1 is 112
}

int ApplyMainMenuEntries(CMenu& menuBar, const std::string& placeholder, const std::vector<std::string>& captions) {
  if (placeholder.empty()) return 0;
  auto hasPlaceholder = [&menuBar, &placeholder](int c) {
    return menuBar.GetMenuString(static_cast<UINT>(c), MF_BYPOSITION).find(placeholder) != std::string::npos;
  };
  int s = 0;
  for (int c = 0; c < menuBar.GetMenuItemCount(); ++c) {
    if (hasPlaceholder(c)) {
      s = c;
      break;
    }
  }
  int removed = 0;
  const int count = static_cast<int>(captions.size());
  for (int c = s; c < menuBar.GetMenuItemCount();) {
    if (!hasPlaceholder(c)) {
      ++c;
      continue;
    }
    if (c + s < count) {
      menuBar.ModifyText(static_cast<UINT>(c), MF_BYPOSITION, captions[static_cast<size_t>(c + s)]);
      ++c;
    } else {
      menuBar.RemoveMenu(static_cast<UINT>(c), MF_BYPOSITION);
      ++removed;
    }
  }
  return removed;
}

std::string HotKeyShortcutText(const std::string& pattern, UINT key) {
  if (key == 0) return std::string();
  return FormatResource(pattern, {std::to_string(static_cast<int>(key) - static_cast<int>(kFunctionKeyBase))});
}

BOOL IsAlwaysAvailableCommand(UINT id) {
  if (id >= 9450 && id <= 9459) return TRUE;
  if (id >= 6460 && id <= 6471) return TRUE;
  if (id == 6203 || id == 57665) return TRUE;
  if (id >= 57616 && id <= 57631) return TRUE;
  return FALSE;
}

int GetModuleMapKey(const std::string& changePwdValue) {
  std::string text = changePwdValue;
  const size_t open = text.find('>');
  if (open != std::string::npos) {
    const size_t close = text.find('<', open + 1);
    text = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  return text == "0" ? kMapSalesNoPwdChange : kMapSales;
}
