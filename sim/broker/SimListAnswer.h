#pragma once
// The answer to a list post (several orders placed or cancelled in one post): one Row per parameter set, in the
// order of the sets, inside one Data element; or, when the sets cannot be read, the refusal of the whole post.

#include <functional>
#include <string>

#include "sim/broker/SimXml.h"

namespace simpost {
// rowOf answers one set (its texts joined by "|") with the Row it books or refuses.
std::string ListAnswer(const simxml::Form& form, const std::function<std::string(const std::string& set)>& rowOf);
// The Row of an order a list post booked: the order's columns, with "Code" 0 for a set that went through.
std::string AcceptedRow(simxml::Attrs columns);
}  // namespace simpost
