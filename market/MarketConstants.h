#pragma once
// Numbers of the market panes' views: the warrant analysis condition panel's controls, sizes and texts.

#include "platform/core/WinTypes.h"

// The condition panel: its three inputs (base price, volatility in %, holding days), their labels and the apply
// button, laid out in rows from the panel's top left.
constexpr int IDC_CONDITION_BASE_PRICE = 2001;
constexpr int IDC_CONDITION_VOLATILITY = 2002;
constexpr int IDC_CONDITION_HOLD_DAYS = 2003;
constexpr int IDC_CONDITION_APPLY = 2004;
constexpr UINT IDS_CONDITION_BASE_PRICE = 40155;
constexpr UINT IDS_CONDITION_VOLATILITY = 40156;
constexpr UINT IDS_CONDITION_HOLD_DAYS = 40157;
constexpr UINT IDS_CONDITION_APPLY = 40158;
constexpr UINT IDS_CONDITION_NOT_A_NUMBER = 40159;
constexpr UINT IDS_CONDITION_CAPTION = 0xE000;
constexpr int kConditionMargin = 4;
constexpr int kConditionRowHeight = 24;
constexpr int kConditionLabelWidth = 70;
constexpr int kConditionEditWidth = 80;
constexpr int kConditionButtonWidth = 60;
