#pragma once
// Numbers of the configuration layer: error codes, login-service call codes and the fixed limits of its stores.

#include "platform/core/WinTypes.h"

// Error codes recorded through the error slot.
constexpr DWORD kErrResourceCopy = 20003;     // copying a configuration resource failed
constexpr DWORD kErrDefaultPageSave = 35061;  // the default mode data or match-report document was not produced

// KVSCall code announcing that def.xml was saved.
constexpr int kKvsCallDefaultPageSaved = 14;

// Registry key numbers of CAppRegConfig::Open.
constexpr int kRegKeyMachine = -2;
constexpr int kRegKeyUser = -1;

// Version argument of the default mode data and match-report documents.
constexpr int kDefaultPageVersion = 100;

// Longest user folder name accepted (one path component).
constexpr size_t kMaxUserIdLength = 128;

// How long stopping the folder watch waits for its thread.
constexpr DWORD kFolderWatchStopWaitMs = 5000;

// The strategy-store settings file in the install folder, and the utility interface's one setting.
constexpr const char* kStrategyStoreFile = "StrategyStoreURL.xml";
constexpr const char* kPropShowAlertHistDlg = "m_bShowAlertHistDlg";

// Resource strings of the menu configuration.
constexpr UINT IDS_FAVORITE_MAP_NAME = 43791;
constexpr UINT IDS_SYMBOL_MENU_URL0 = 47096;
constexpr UINT IDS_SYMBOL_MENU_URL1 = 47097;
constexpr UINT IDS_SYMBOL_MENU_V1 = 47098;
constexpr UINT IDS_SYMBOL_SUBTYPE_ZERO = 60085;

// Deepest nesting of pop-up menus a menu configuration may have; deeper levels are left out. Far more than
// any real menu needs, and it keeps the menu loader's recursion on a small stack.
constexpr int kMaxMenuDepth = 64;

// Login-service user information holding the user's extra menus.
constexpr int kUserInfoMenus = 11;
// Menu ids served by each module map manager.
constexpr int kMenuIdReportFirst = 1500;
constexpr int kMenuIdReportLast = 1506;
constexpr int kMenuIdFavoriteFirst = 2000;
constexpr int kMenuIdFavoriteLast = 4999;
constexpr int kMenuIdNewsFirst = 5000;
constexpr int kMenuIdNewsLast = 5999;
constexpr int kMenuIdModuleExtra = 7000;
// URL types of the symbol context menu.
constexpr int kUrlTypeV1Format = 80;
constexpr int kUrlTypeV1Item = 81;

// Trading-status captions of a symbol (quote and tick panes): caption strings and colour indexes (text, fill).
constexpr UINT IDS_STATUS_CAPTION_FIELD12 = 64790;
constexpr UINT IDS_STATUS_CAPTION_CODE2 = 64791;
constexpr UINT IDS_STATUS_CAPTION_CODE7 = 64792;
constexpr UINT IDS_STATUS_CAPTION_CODE3 = 64793;
// The state texts of the same codes (the status tag's tip).
constexpr UINT IDS_STATUS_TEXT_CODE2 = 40114;
constexpr UINT IDS_STATUS_TEXT_CODE3 = 40115;
constexpr UINT IDS_STATUS_TEXT_CODE7 = 40118;
constexpr UINT IDS_STATUS_TEXT_FIELD12_CODE1 = 64795;
constexpr UINT IDS_STATUS_TEXT_FIELD12_CODE2 = 64796;
// The tool tip's colour of a trading state, whatever the state.
constexpr int kClrStatusTip = 548;
constexpr int kClrStatusTextCode2 = 550;
constexpr int kClrStatusTextCode7 = 551;
constexpr int kClrStatusTextCode3 = 552;
constexpr int kClrStatusTextField12Code1 = 553;
constexpr int kClrStatusTextField12Code2 = 554;
constexpr int kClrStatusFillCode2 = 555;
constexpr int kClrStatusFillCode7 = 556;
constexpr int kClrStatusFillCode3 = 557;
constexpr int kClrStatusFillField12Code1 = 558;
constexpr int kClrStatusFillField12Code2 = 559;
