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
