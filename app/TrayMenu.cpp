#include "app/TrayMenu.h"

#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "app/ShellConstants.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Menu.h"

namespace {

// One row of the menu: a command with its caption, or a separator (command 0).
struct TrayItem {
  UINT command;
  UINT caption;
};

// The applications' pop-up takes the place of its control id (the run command of the first entry).
constexpr TrayItem kTrayItems[] = {
    {ID_CMD_APP_RUN_FIRST, IDS_APP_MENU_CAPTION},
    {ID_CMD_SHOW_POPUP, IDS_TRAY_SHOW_POPUP},
    {0, 0},
    {ID_CMD_COMM_STATUS, IDS_TRAY_COMM_STATUS},
    {ID_CMD_USER_INFO, IDS_TRAY_USER_INFO},
    {ID_CMD_MESSAGE_BOARD, IDS_TRAY_MESSAGE_BOARD},
    {ID_CMD_LOG_WATCHER, IDS_TRAY_LOG_WATCHER},
    {ID_CMD_COMM_LOG_0, IDS_TRAY_COMM_LOG_0},
    {ID_CMD_COMM_LOG_1, IDS_TRAY_COMM_LOG_1},
    {0, 0},
    {ID_CMD_CHANGE_PASSWORD, IDS_TRAY_CHANGE_PASSWORD},
    {ID_CMD_SYMBOL_LIST, IDS_TRAY_SYMBOL_LIST},
    {ID_CMD_TITLE_LIST, IDS_TRAY_TITLE_LIST},
    {ID_CMD_SETUP_ALERT, IDS_TRAY_SETUP_ALERT},
    {ID_CMD_ALERT_HISTORY, IDS_TRAY_ALERT_HISTORY},
    {ID_CMD_REFRESH, IDS_TRAY_REFRESH},
    {ID_CMD_HISTORY_SCHEDULE, IDS_TRAY_HISTORY_SCHEDULE},
    {ID_CMD_HELP, IDS_TRAY_HELP},
    {ID_CMD_ACCOUNT_SETUP, IDS_TRAY_ACCOUNT_SETUP},
    {ID_CMD_FUTURES_PASSWORD, IDS_TRAY_FUTURES_PASSWORD},
    {0, 0},
    {ID_CMD_TRADE_SERVERS_PLACE, 0},
    {ID_CMD_CONNECT, IDS_TRAY_CONNECT},
    {ID_CMD_DISCONNECT, IDS_TRAY_DISCONNECT},
    {0, 0},
    {ID_CMD_EXIT, IDS_TRAY_EXIT},
};

// Rows that mark where pop-ups go rather than commands of their own.
bool IsPlaceholder(UINT command) { return command == ID_CMD_TRADE_SERVERS_PLACE || command == ID_CMD_APP_RUN_FIRST; }

}  // namespace

CTrayMenu::CTrayMenu(StringSource strings, ServerMenuBuilder servers, ControlMaker controls)
    : strings_(std::move(strings)), servers_(std::move(servers)), controls_(std::move(controls)) {
  if (!strings_) strings_ = [](UINT id) { return LoadString(id); };
}

CTrayMenu::~CTrayMenu() = default;

std::vector<UINT> CTrayMenu::Commands() {
  std::vector<UINT> commands;
  for (const TrayItem& item : kTrayItems)
    if (item.command != 0 && !IsPlaceholder(item.command)) commands.push_back(item.command);
  return commands;
}

BOOL CTrayMenu::ExpandHelpItem(CMenu* popup, const std::vector<std::pair<UINT, std::string>>& helpEntries) {
  if (popup == nullptr || helpEntries.empty()) return FALSE;
  for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
    if (popup->GetMenuItemID(i) != ID_CMD_HELP) continue;
    const std::string caption = popup->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION);
    int at = i;
    for (const auto& [command, text] : helpEntries) popup->InsertMenu(at++, MF_STRING, command, caption + " " + text);
    popup->RemoveMenu(static_cast<UINT>(at), MF_BYPOSITION);
    return TRUE;
  }
  return FALSE;
}

void CTrayMenu::Build() {
  auto popup = std::make_unique<CMenu>();
  if (!popup->CreatePopupMenu()) return;
  for (const TrayItem& item : kTrayItems) {
    if (item.command == 0) {
      popup->AppendMenu(MF_SEPARATOR);
    } else if (item.command == ID_CMD_APP_RUN_FIRST) {
      AppendAppsPopup(popup.get());
    } else if (item.command == ID_CMD_TRADE_SERVERS_PLACE) {
      popup->AppendMenu(MF_STRING, item.command, std::string());
    } else {
      popup->AppendMenu(MF_STRING, item.command, strings_(item.caption));
    }
  }
  MergeServerMenu(popup.get());
  auto bar = std::make_unique<CMenu>();
  if (!bar->CreateMenu() || !bar->AppendPopup(std::move(popup), strings_(IDS_TRAY_MENU_CAPTION))) return;
  bar_ = std::move(bar);
}

void CTrayMenu::AppendAppsPopup(CMenu* popup) const {
  if (!controls_) return;
  BarControlRecord record;
  record.id = ID_CMD_APP_RUN_FIRST;
  record.caption = strings_(IDS_APP_MENU_CAPTION);
  if (!controls_(&record) || record.popup == nullptr || record.popup->GetMenuItemCount() == 0) return;
  popup->AppendPopup(std::move(record.popup), record.caption, MF_STRING, ID_CMD_APP_RUN_FIRST);
  popup->AppendMenu(MF_SEPARATOR);
}

void CTrayMenu::MergeServerMenu(CMenu* popup) const {
  // The placeholder only marks the place: it goes whether or not server pop-ups take it.
  int position = popup->GetMenuItemCount();
  for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
    if (popup->GetMenuItemID(i) == ID_CMD_TRADE_SERVERS_PLACE) {
      position = i;
      popup->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
      break;
    }
  }
  if (!servers_) return;
  CMenu servers;
  if (!servers.CreatePopupMenu() || !servers_(&servers)) return;
  for (int i = 0; i < servers.GetMenuItemCount(); ++i) {
    CMenu* server = servers.GetSubMenu(i);
    if (server == nullptr) continue;
    popup->InsertMenu(position, MF_STRING, 0, servers.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    popup->SetPopup(position, server->Clone());
    ++position;
  }
}

CMenu* CTrayMenu::GetPopup() {
  // Looked up once, as the menu bar never changes while the program runs.
  if (!lookedUp_) {
    lookedUp_ = true;
    Build();
    popup_ = bar_ != nullptr ? bar_->GetSubMenu(0) : nullptr;
  }
  return popup_;
}

void CTrayMenu::UpdateStates(const FrameCommandState& state, bool showPopup) {
  CMenu* popup = GetPopup();
  if (popup == nullptr) return;
  std::vector<UINT> commands = Commands();
  for (UINT command = ID_CMD_TRADE_CONNECT_FIRST; command <= ID_CMD_TRADE_DISCONNECT_LAST; ++command)
    if (popup->ContainsCommand(command)) commands.push_back(command);
  for (UINT command = ID_CMD_APP_RUN_FIRST; command <= ID_CMD_APP_RUN_LAST; ++command)
    if (popup->ContainsCommand(command)) commands.push_back(command);
  for (UINT command = ID_CMD_APP_HELP_FIRST; command <= ID_CMD_APP_HELP_LAST; ++command)
    if (popup->ContainsCommand(command)) commands.push_back(command);
  for (UINT command : commands) {
    switch (GetFrameCommandRule(command, state)) {
      case FrameCommandRule::kEnabled:
        popup->EnableMenuItem(command, MF_BYCOMMAND | MF_ENABLED);
        break;
      case FrameCommandRule::kDisabled:
        popup->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
        break;
      case FrameCommandRule::kUnchanged:
      case FrameCommandRule::kNotOurs:
        break;
    }
  }
  popup->CheckMenuItem(ID_CMD_SHOW_POPUP,
                       MF_BYCOMMAND | (IsShowPopupChecked(showPopup ? TRUE : FALSE) ? MF_CHECKED : MF_UNCHECKED));
}

BOOL CTrayMenu::Track(int x, int y, CWnd* owner) {
  CMenu* popup = GetPopup();
  if (popup == nullptr) return FALSE;
  return popup->TrackPopupMenu(TPM_RIGHTBUTTON, x, y, owner);
}
