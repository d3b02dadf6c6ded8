#pragma once
// The parameter text the broker's web site hands the terminal ("a=..&b=..&c=.."): each value URL-decoded; a
// name the text lacks stays unset.

#include <optional>
#include <string>

struct WebLoginParams {
  std::optional<std::string> a, b, c;
};

WebLoginParams ParseWebLoginParams(const std::string& text);
