#pragma once
// The main frame's bookmark bar: its bar id, commands, texts and the message that makes every frame rebuild
// it after the bookmark file changed.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

constexpr UINT kBookmarkBarId = 25347;
// The bar's own buttons: the group combo's group (25341, combo 25348), the bookmark menu and add-page.
constexpr UINT kCmdBookmarkMenu = 25342;
constexpr UINT kCmdBookmarkAddPage = 25343;
// The bookmark menu's drop-down: organise the shown group (two ids, one dialog), new, rename, delete and order
// the groups.
constexpr UINT kBookmarkMenuId = 25351;
constexpr UINT kCmdBookmarkOrganise = 25350;
constexpr UINT kCmdBookmarkNewGroup = 25352;
constexpr UINT kCmdBookmarkRenameGroup = 25353;
constexpr UINT kCmdBookmarkDeleteGroup = 25354;
constexpr UINT kCmdBookmarkOrderGroups = 25355;
constexpr UINT kCmdBookmarkOrganiseToo = 25356;
// One id per entry of the shown group, in group order.
constexpr UINT kCmdBookmarkEntryFirst = 25311;
constexpr UINT kCmdBookmarkEntryLast = 25340;
constexpr UINT kCmdToggleBookmarkBar = 6217;
// No parameters: the receiving frame rebuilds its bar from its registry values.
constexpr UINT WM_BOOKMARKS_CHANGED = WM_USER + 454;

constexpr UINT kIdsBookmarkBarCaption = 25347;
constexpr UINT kIdsKeepOneBarShown = 62962;
constexpr UINT kIdsBMDeleteGroupAsk = 62998;
