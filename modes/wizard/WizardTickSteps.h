#pragma once
// What the tick mode's wizard steps share: their place in the wizard (the step list's titles and
// descriptions), the page size and the column of the step list beside the page's own controls.

#include "modes/ModeConstants.h"
#include "modes/wizard/WizardStepPage.h"

// The tick steps' dialog templates, from the first.
constexpr UINT IDD_WIZARD_TICK_1 = 250;
constexpr UINT IDD_WIZARD_TICK_2 = 251;

// The steps' labels, from the tick settings page's texts (36100 + n).
constexpr UINT IDS_TICK_STEP_CAPTION = IDS_TICK1_TEXT_FIRST;
constexpr UINT IDS_TICK_STEP_SYMBOL = IDS_TICK1_TEXT_FIRST + 1;
constexpr UINT IDS_TICK_STEP_LIST = IDS_TICK1_TEXT_FIRST + 2;
constexpr UINT IDS_TICK_STEP_CHOOSE = IDS_TICK1_TEXT_FIRST + 3;
constexpr UINT IDS_TICK_STEP_LOCK = IDS_TICK1_TEXT_FIRST + 4;
constexpr UINT IDS_TICK_STEP_UNLOCK = IDS_TICK1_TEXT_FIRST + 5;
constexpr UINT IDS_TICK_STEP_LAYOUT = IDS_TICK1_TEXT_FIRST + 6;
constexpr UINT IDS_TICK_STEP_SUB_WINDOW = IDS_TICK1_TEXT_FIRST + 7;
constexpr UINT IDS_TICK_STEP_SHOW_TAB = IDS_TICK1_TEXT_FIRST + 8;
constexpr UINT IDS_TICK_STEP_TAB_TOP = IDS_TICK1_TEXT_FIRST + 9;
constexpr UINT IDS_TICK_STEP_TAB_BOTTOM = IDS_TICK1_TEXT_FIRST + 10;
constexpr UINT IDS_TICK_STEP_SHOW_TITLE = IDS_TICK1_TEXT_FIRST + 11;
constexpr UINT IDS_TICK_STEP_GROUP_INFO = IDS_TICK1_TEXT_FIRST + 12;
constexpr UINT IDS_TICK_STEP_ROTATE = IDS_TICK1_TEXT_FIRST + 13;
constexpr UINT IDS_TICK_STEP_SYMBOL_ROTATE = IDS_TICK1_TEXT_FIRST + 14;
constexpr UINT IDS_TICK_STEP_SHOW_SYMBOL_ID = IDS_TICK1_TEXT_FIRST + 15;
constexpr UINT IDS_TICK_STEP_FONT = IDS_TICK1_TEXT_FIRST + 16;

// The tick steps in the step list: each a title (47101 + n) with a description (47200 + n).
CWizardStepPage::StepTexts TickWizardStepTexts();
// The page, the separator line at its right and the step list beside it.
void BuildTickStepFrame(CDialogTemplate& tpl, const std::string& caption);
