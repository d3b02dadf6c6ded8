#include "sim/broker/SimPostFields.h"

#include "sim/broker/SimBrokerConstants.h"

namespace simpost {

// It stops reading as soon as the value passes most, so no text overflows it.
long long Decimal(const std::string& text, long long most) {
  if (text.empty()) return -1;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > most) return -1;
  }
  return value;
}

namespace {

// The index of a set field ("p1" ... "p<most>"), 0 for any other field.
int SetIndex(const std::string& name, int most) {
  if (name.size() < 2 || name[0] != 'p' || name[1] == '0') return 0;
  long long index = Decimal(name.substr(1), most);
  return index > 0 ? static_cast<int>(index) : 0;
}

}  // namespace

bool ReadSets(const simxml::Form& form, std::vector<std::string>& sets, std::string& refusal) {
  sets.clear();
  const std::string countText = simxml::Get(form, "p0");
  const long long count = Decimal(countText, simbroker::kMostListSets);
  if (count < 0) {
    refusal = StrFormat("筆數錯誤 (至多 %d 筆)", simbroker::kMostListSets);
    return false;
  }
  // One pass over the post: the first value of each set field the count names.
  std::vector<const std::string*> found(static_cast<size_t>(count) + 1, nullptr);
  for (const auto& [name, value] : form) {
    const int index = SetIndex(name, static_cast<int>(count));
    if (index > 0 && found[static_cast<size_t>(index)] == nullptr) found[static_cast<size_t>(index)] = &value;
  }
  for (long long i = 1; i <= count; ++i) {
    if (found[static_cast<size_t>(i)] == nullptr) {
      refusal = StrFormat("筆數錯誤 (缺 p%lld)", i);
      sets.clear();
      return false;
    }
    sets.push_back(*found[static_cast<size_t>(i)]);
  }
  return true;
}

int Quantity(const std::string& text) {
  const long long value = Decimal(text, simbroker::kMostQuantity);
  return value > 0 ? static_cast<int>(value) : 0;
}

std::string Refusal(const std::string& text) {
  return "<Error Code='E_COUNT' Msg='" + EscapeXmlText(text) + "' />";
}

}  // namespace simpost
