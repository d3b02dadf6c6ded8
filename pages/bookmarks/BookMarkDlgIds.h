#pragma once
// Templates and controls of the bookmark dialogs.

#include "platform/core/WinTypes.h"

constexpr UINT kBMNameDlgTemplate = 25344;
constexpr UINT kBMAddPageDlgTemplate = 25359;
constexpr int kBMNameEdit = 1121;
constexpr int kBMNameLabel = 1151;
constexpr int kBMFolderTree = 1315;
constexpr UINT kIdsBMOk = 37148;
constexpr UINT kIdsBMCancel = 37149;
// The add-page dialog's title and the label over its folder tree.
constexpr UINT kIdsBMAddPageTitle = 62930;
constexpr UINT kIdsBMAddPageFolders = 62997;
// The order dialog of the groups: its list and the two move buttons.
constexpr UINT kBMOrderDlgTemplate = 25346;
constexpr int kBMOrderList = 1225;
constexpr int kBMMoveUpButton = 1101;
constexpr int kBMMoveDownButton = 1102;
constexpr UINT kIdsBMOrderTitle = 25346;
constexpr UINT kIdsBMMoveUp = 35104;
constexpr UINT kIdsBMMoveDown = 35105;
// The name dialog's mode for a new folder of the organiser.
constexpr int kBMNameModeNewFolder = 2;
// The trees' pictures: 2 a bookmark, 3 a closed folder, 4 an open one.
constexpr UINT kBMTreeImages = 25349;
constexpr int kBMImageItem = 2;
constexpr int kBMImageFolderClosed = 3;
constexpr int kBMImageFolderOpen = 4;
// The organiser: the choice of source and its tree (kBMFolderTree), the add button, the bookmarks' tree and
// the buttons beside it.
constexpr UINT kBMOrganiserDlgTemplate = 25345;
constexpr int kBMSourceList = 1275;
constexpr int kBMAddButton = 1104;
constexpr int kBMBookmarkTree = 1316;
constexpr int kBMEntryUpButton = 1102;
constexpr int kBMEntryDownButton = 1103;
constexpr int kBMRenameButton = 1105;
constexpr int kBMDeleteButton = 1106;
constexpr int kBMNewFolderButton = 1107;
// The tips of the organiser's buttons: up, down, rename, delete and new folder.
constexpr UINT kIdsBMTipUp = 43615;
constexpr UINT kIdsBMTipDown = 43616;
constexpr UINT kIdsBMTipRename = 43617;
constexpr UINT kIdsBMTipDelete = 43618;
constexpr UINT kIdsBMTipNewFolder = 43619;
