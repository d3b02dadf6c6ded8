#include "ta/kchart/KSignalFeature.h"

#include <string>

#include "ext/login/KvsProxy.h"

namespace {

constexpr const char* kFeaturesKey = "Features";
constexpr const char* kKSignalFeatureCode = "ZEP02";
constexpr int kFeaturesValueSize = 1024;

}  // namespace

bool HasKSignalFeature() {
  std::string features(kFeaturesValueSize, '\0');
  if (!KVSGetUserExtraValue("", kFeaturesKey, features.data(), kFeaturesValueSize)) return false;
  features.resize(features.find('\0'));
  return features.find(kKSignalFeatureCode) != std::string::npos;
}
