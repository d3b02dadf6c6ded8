#pragma once
// The program's two fee schedules, the broker's trade fee and the transaction tax: made at start-up, set
// up again from the login service's texts at every connect of the order-return service, freed at exit.

#include "ext/ui/FeeSchedule.h"

// The kind names, which are also the keys of the two texts in the login service's user information.
extern const char* const kFeeSpecKind;
extern const char* const kTaxSpecKind;

extern CFeeSpec g_feeSpec;
extern CFeeSpec g_taxSpec;

// g_feeSpec (g_taxSpec) takes the text as the kind "FeeRate" ("TaxRate"); the result is not needed.
void SetupFeeSpec(const char* text);
void SetupTaxSpec(const char* text);
