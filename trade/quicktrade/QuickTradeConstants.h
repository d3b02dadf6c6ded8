#pragma once
// What the quick-trade windows and the frame manager share: the messages the windows post to the frame manager,
// the slot count, the settings file and the templates.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// lParam: the sender's settings (CQTModeData4*), read while the message is handled.
constexpr UINT WM_QUICKTRADE_SETTINGS_CHANGED = WM_USER + 470;
// wParam: the window's handle; the frame manager frees the window.
constexpr UINT WM_QUICKTRADE_CLOSED = WM_USER + 471;
// lParam: the sender's settings (CQTModeData4*).
constexpr UINT WM_QUICKTRADE_SLOT_CHANGED = WM_USER + 473;
// To a quick-trade window: wParam the market-if-touched engine's notification code, lParam its rows as the
// dialog copied them (QTMITUpdates*, the handler's to free).
constexpr UINT WM_MIT_ORDER_UPDATE = WM_USER + 474;

// The log the market-if-touched lines of the quick-trade windows go to.
constexpr const char* kMITLogName = "ZAZarav";

constexpr int kQuickTradeSlots = 5;
constexpr const char* kQuickTradeSettingsFile = "QTBarSetting.xml";
constexpr UINT IDD_QUICKTRADE = 244;
constexpr UINT IDD_MINITRADE = 25170;
constexpr UINT IDD_TRADEBOOK = 11080;
// The trade book window inside the trade book dialog.
constexpr int kTradeBookWndId = 9988;
