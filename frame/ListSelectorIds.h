#pragma once
// Numbers of the tool-bar control groups (the symbol-list selector, the pane-mode selector and the tip combo):
// control ids, string ids, notification codes and the fixed widths, named once here.

#include "platform/core/WinTypes.h"

// The symbol-list selector (group 5001): caption, category combo, list combo and apply button.
constexpr UINT kListSelectorCaptionId = 5002;
constexpr UINT kListCategoryComboId = 5003;
constexpr UINT kListComboId = 5004;
constexpr UINT kListApplyButtonId = 5005;

// The pane-mode selector (group 5021): caption string and combo.
constexpr UINT kModeComboCaptionId = 5022;
constexpr UINT kModeComboId = 5023;

// The tip combo (group 25341); the frame is sent WM_COMMAND with this id to fill it.
constexpr UINT kTipComboId = 25348;

// The text of pane mode m is string kModeNameBaseId + m (modes 1 to 17).
constexpr UINT kModeNameBaseId = 36001;

// Minimum widths, in widths of this character: the selector's combos eight, the tip combo's list six.
constexpr const char* kWidthUnitText = "國";
constexpr int kListComboMinChars = 8;
constexpr int kTipComboMinChars = 6;
// The height the bar's combos are created with.
constexpr int kToolComboHeight = 24;
// The width of a scroll-bar thumb (the drop-down arrow of a combo), in pixels.
constexpr int kComboThumbWidth = 17;

// Data-service notifications that a symbol-group kind changed; the payload begins with the 16-bit group kind.
constexpr WPARAM kHqNotifyGroupsChanged = 13;
constexpr WPARAM kHqNotifyGroupsReloaded = 14;
