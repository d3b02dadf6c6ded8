#include "sim/market/SimNewsSources.h"

const std::vector<SimNewsProvider>& SimNewsProviders() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& providers = *new const std::vector<SimNewsProvider>{
      {"1", "模擬財經通訊社"},
      {"2", "模擬證券日報"},
      {"3", "模擬期貨快訊"},
  };
  return providers;
}

const std::vector<SimNewsCategory>& SimNewsCategories() {
  // Never destroyed: the market's catch-up thread may still read it while the statics go at exit.
  static const auto& categories = *new const std::vector<SimNewsCategory>{
      {"", "TW", "台灣市場"},       {"", "HK", "香港市場"},       {"", "CN", "大陸市場"},
      {"TW", "TW01", "上市公司"},   {"TW", "TW02", "上櫃公司"},   {"TW", "TW03", "期貨選擇權"},
      {"HK", "HK01", "主板"},       {"HK", "HK02", "創業板"},     {"CN", "CN01", "滬市"},
      {"CN", "CN02", "深市"},
  };
  return categories;
}
