#include "modes/ModeUserFeatures.h"

#include "ext/login/KvsProxy.h"
#include "platform/core/TextCompare.h"
#include "quote/QuoteConstants.h"

bool ModeUserHasFeature(const char* code) {
  char features[kQuoteFeatureTextSize] = {};
  return KVSGetUserExtraValue("", kQuoteFeaturesKey, features, sizeof(features)) && Contains(features, code);
}
