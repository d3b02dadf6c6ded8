#include "sim/broker/SimContractTerms.h"

#include <vector>

namespace {

// The exchange's terms as a broker publishes them: index futures (the full, mini, electronics and finance
// contracts, and the month futures of the option chains), the index options (monthly and weekly) and the stock
// futures and options.
const std::vector<SimContractTerms>& AllTerms() {
  static const std::vector<SimContractTerms> terms = {
      {"TXF", false, 200, 184000},   {"MXF", false, 50, 46000},    {"EXF", false, 4000, 180000},
      {"FXF", false, 1000, 99000},   {"FITXN", false, 200, 184000}, {"FIMTXN", false, 50, 46000},
      {"CDF", false, 2000, 280800},  {"TXO", true, 50, 39000},      {"TX1", true, 50, 39000},
      {"TX2", true, 50, 39000},      {"CDO", true, 2000, 42120},
  };
  return terms;
}

}  // namespace

const SimContractTerms& SimContractTermsOf(const std::string& contract) {
  static const SimContractTerms unknown{};
  const SimContractTerms* found = &unknown;
  // The longest product that starts the id: "FIMTXN03" is of the mini, not of "FI...".
  for (const SimContractTerms& terms : AllTerms()) {
    if (contract.compare(0, terms.product.size(), terms.product) == 0 && terms.product.size() > found->product.size())
      found = &terms;
  }
  return *found;
}
