#pragma once
// What the K-line chart's wizard steps share: their dialog templates, their place in the wizard (the step
// list's titles and descriptions) and the frequency list of the steps that show one frequency at a time.

#include <memory>
#include <vector>

#include "modes/wizard/WizardStepPage.h"

class CComboBox;
class CKChartModeData;

constexpr UINT IDD_WIZARD_K_1 = 278;
constexpr UINT IDD_WIZARD_K_2 = 279;
constexpr UINT IDD_WIZARD_K_3 = 280;
constexpr UINT IDD_WIZARD_K_4 = 281;
constexpr UINT IDD_WIZARD_K_5 = 282;
constexpr UINT IDD_WIZARD_K_6 = 283;

// The K-line steps in the step list, in step order: each a title (47130 + n) with a description (47229 + n).
CWizardStepPage::StepTexts KWizardStepTexts();
// The step number of a K-line step page in the wizard as the program builds it (its entry in the step list).
int KWizardStepOf(UINT templateId);
// Every code of the frequency table but 1 (one minute stands for it), each with its code as item data; the entry
// of `freq` is selected (2 for 1), none when the list does not hold it.
void FillKFrequencyCombo(CComboBox* combo, int freq);
// The code of the selected entry; `fallback` without a selection.
int KFrequencyComboSel(const CComboBox* combo, int fallback);
// Selects the first entry whose code is `freq` (2 for 1); FALSE, the selection kept, when none is.
BOOL SelectKFrequency(CComboBox* combo, int freq);
// The K-line steps as the wizard shows them, one object each, in step order.
std::vector<std::unique_ptr<CPropertyPage>> MakeKWizardSteps();
