#include "ext/base/Delimiters.h"

namespace {
constexpr std::string_view kDefaultDelimiters = " \t\r\n,;";
}

Delimiters::Delimiters() : Delimiters(kDefaultDelimiters) {}

Delimiters::Delimiters(std::string_view chars) {
  for (char c : chars) set_.set(static_cast<unsigned char>(c));
}
