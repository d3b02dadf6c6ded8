#pragma once
// The news sources the simulated market offers: its providers (a numeric code as text and a name; the headlines
// it makes come from provider 1) and its two-level news categories (an empty parent code marks a top-level one).
// Fixed tables, so every run offers the same sources in the same order.

#include <string>
#include <vector>

struct SimNewsProvider {
  std::string code;
  std::string name;  // UTF-8
};

struct SimNewsCategory {
  std::string parent;  // empty: a top-level category
  std::string code;
  std::string name;  // UTF-8
};

const std::vector<SimNewsProvider>& SimNewsProviders();
// Top-level categories come first, then the children in the order of their parents.
const std::vector<SimNewsCategory>& SimNewsCategories();
