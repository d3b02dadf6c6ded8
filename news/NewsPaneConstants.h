#pragma once
// The news pane's commands and the texts of its context menu.

#include "platform/core/WinTypes.h"

constexpr UINT kNewsCmdFontDefault = 6107;
constexpr UINT kNewsCmdReloadPage = 6121;
// The main frame's reload of the page's frames, which the pane's reload asks for.
constexpr UINT kNewsCmdReloadPageFrame = 6122;
constexpr UINT kNewsCmdShowTitle = 7502;
// The context menu; its speed items are the menu's id plus the marquee speed (1 slow, 2 medium, 3 fast).
constexpr UINT kNewsMenu = 9051;
constexpr UINT kNewsCmdSpeedFirst = 9052;
constexpr UINT kNewsCmdSpeedLast = 9054;
// The bottom news bar's menu resource: its first pop-up is the bar's context menu.
constexpr UINT IDR_NEWS_BAR_MENU = 9421;
constexpr UINT IDS_NEWS_MARQUEE_SPEED = 47024;
// The presentation that scrolls the headlines along one line.
constexpr int kNewsTypeMarquee = 3;
// The marquee's child id in the pane.
constexpr UINT kNewsMarqueeId = 9082;
// The data service's notice that its directory of providers changed; the news windows build their lists anew.
constexpr int kNotifyDirectoryChange = 12;
