/*
 * Supplies the bid/ask steps' title and description ids and loads their labels by offset.
 */
#include "modes/wizard/WizardBidAskSteps.h"

#include "ext/base/RcFile.h"
#include "modes/BidAskSheetConstants.h"

CWizardStepPage::StepTexts BidAskWizardStepTexts() { return {{47119, 47218}, {47120, 47219}, {47121, 47220}, {47122, 47221}}; }

std::string BidAskStepText(UINT text) { return LoadString(IDS_MODE_BIDASK_TEXT_FIRST + text); }
