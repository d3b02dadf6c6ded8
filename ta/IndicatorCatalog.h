#pragma once
// The indicator catalog: every indicator id with its family, display-name string, menu command, calculator class
// and the product series (kind and values per record) that the chart object fetches for it.

#include <string>
#include <utility>

struct TACatalogEntry {
  int indicatorId = 0;
  int commandId = 0;
  std::string name;
};

struct TAIndicatorInfo {
  int id = 0;
  int familyKey = -1;     // -1: no catalog entry
  unsigned nameId = 0;    // 0: no catalog entry
  const char* className = nullptr;  // null: no calculator
  int seriesKind = 0;     // 0: computed from K-line bars
  int seriesValues = 0;   // values per series record (1 to 4)
};

int GetIndicatorFamilyIndex(int familyKey);
int GetIndicatorFamilySize(int familyIndex);
// (entry count, display name) of a family key.
std::pair<int, std::string> GetIndicatorFamilyInfo(int familyKey);
TACatalogEntry GetIndicatorCatalogEntry(int familyKey, int position);
// The sub-chart menu command of an id by the command ranges; 0 outside them.
int GetIndicatorCommandId(int id);
// The indicator id a sub-chart menu command stands for, with its family key; (0, -1) outside the ranges.
std::pair<int, int> GetIndicatorFromCommand(int commandId);
// Catalog and class data of an id; an id without calculator has a null class name and series kind 0
// (except 237, which has a series but no calculator).
TAIndicatorInfo GetIndicatorInfo(int id);
int GetIndicatorSeriesKind(int id);
int GetIndicatorSeriesValues(int id);
