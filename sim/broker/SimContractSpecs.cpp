#include "sim/broker/SimContractSpecs.h"

#include <vector>

namespace {

// The exchange's terms as a broker publishes them: index futures (the full, mini, electronics and finance
// contracts, and the month futures of the option chains), the index options (monthly and weekly) and the stock
// futures and options.
const std::vector<SimContractSpec>& Specs() {
  static const std::vector<SimContractSpec> specs = {
      {"TXF", false, 200, 184000},   {"MXF", false, 50, 46000},    {"EXF", false, 4000, 180000},
      {"FXF", false, 1000, 99000},   {"FITXN", false, 200, 184000}, {"FIMTXN", false, 50, 46000},
      {"CDF", false, 2000, 280800},  {"TXO", true, 50, 39000},      {"TX1", true, 50, 39000},
      {"TX2", true, 50, 39000},      {"CDO", true, 2000, 42120},
  };
  return specs;
}

}  // namespace

const SimContractSpec& SimContractSpecOf(const std::string& contract) {
  static const SimContractSpec unknown{};
  const SimContractSpec* found = &unknown;
  // The longest product that starts the id: "FIMTXN03" is of the mini, not of "FI...".
  for (const SimContractSpec& spec : Specs()) {
    if (contract.compare(0, spec.product.size(), spec.product) == 0 && spec.product.size() > found->product.size())
      found = &spec;
  }
  return *found;
}
