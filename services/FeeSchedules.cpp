#include "services/FeeSchedules.h"

#include <string>

const char* const kFeeSpecKind = "FeeRate";
const char* const kTaxSpecKind = "TaxRate";

CFeeSpec g_feeSpec;
CFeeSpec g_taxSpec;

void SetupFeeSpec(const char* text) { g_feeSpec.Setup(text != nullptr ? text : "", kFeeSpecKind); }

void SetupTaxSpec(const char* text) { g_taxSpec.Setup(text != nullptr ? text : "", kTaxSpecKind); }
