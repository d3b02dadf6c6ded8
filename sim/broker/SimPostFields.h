#pragma once
// The numbers and the parameter sets the simulated broker reads from a post, read so that no text overflows them.
// The list pages place or cancel several orders in one post: "p0" the number of parameter sets, "p1" ... one set
// each, its texts joined by "|". The count is taken only as far as the post bears it out, so a post that claims
// more sets than it holds, or more than a list may have, is refused whole before anything is booked.

#include <string>
#include <vector>

#include "sim/broker/SimXml.h"

namespace simpost {
// The sets p1 to p<count> of the form, in order. False, with the refusal's text, when p0 is not a plain decimal
// count of at most simbroker::kMostListSets or when a set it counts is missing from the post.
bool ReadSets(const simxml::Form& form, std::vector<std::string>& sets, std::string& refusal);
// A quantity as a post writes it: a plain decimal number from 1 to simbroker::kMostQuantity; 0 for anything else
// (empty, signed, not a number, too large).
int Quantity(const std::string& text);
// A plain decimal number (digits only) of at most most; -1 for anything else.
long long Decimal(const std::string& text, long long most);
// The answer (a /Result document's inner XML) that refuses a list post.
std::string Refusal(const std::string& text);
}  // namespace simpost
