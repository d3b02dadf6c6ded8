#include "services/MgrHq.h"

#include <algorithm>
#include <cctype>

void CMgrHq::SetLanguage(const std::string& lang) {
  language_ = lang.empty() ? std::string("TW") : lang;
  std::transform(language_.begin(), language_.end(), language_.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}
