#pragma once
// What the tool bar marks its widgets with, so the paint hook can tell the bar's own buttons and separators
// from embedded controls and learn when a button's caption or picture changes (a property change event).

constexpr const char* kToolBarCommandProperty = "vkToolBarCommand";
constexpr const char* kToolBarCaptionProperty = "vkToolBarCaption";
constexpr const char* kToolBarIconProperty = "vkToolBarIcon";
constexpr const char* kToolBarSeparatorProperty = "vkToolBarSeparator";
