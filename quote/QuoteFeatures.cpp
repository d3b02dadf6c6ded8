/*
 * Looks up one login value and searches it for a code; a failed lookup gives false.
 */
#include "quote/QuoteFeatures.h"

#include "ext/login/KvsProxy.h"
#include "platform/core/TextCompare.h"
#include "quote/QuoteConstants.h"

bool HasSecondGroupsFeature() {
  char features[kQuoteFeatureTextSize] = {};
  return KVSGetUserExtraValue("", kQuoteFeaturesKey, features, sizeof(features)) &&
         Contains(features, kQuoteFeatureSecondGroups);
}
