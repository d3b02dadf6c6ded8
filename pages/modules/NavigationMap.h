#pragma once
// A module map of the menu configuration as the navigation windows see it through the main frame: its title,
// its default number of columns and its named links with their access flags.

#include <string>
#include <vector>

struct NavigationNode {
  std::string name;
  std::string address;
  int accFlag = 0;
};

struct NavigationMap {
  std::string title;
  int columns = 2;
  std::vector<NavigationNode> nodes;
};
