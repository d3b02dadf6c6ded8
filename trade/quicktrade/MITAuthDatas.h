#pragma once
// CMITAuthDatas: the market-if-touched orders of one side at one touch price on the price ladder, by the GUIDs of
// their tasks in order of arrival; their total quantity is read from the ladder's GUID map whenever it is asked
// for, so a GUID gone from the map counts nothing.

#include <map>
#include <string>
#include <vector>

class IZROrder;

using QTMITOrderMap = std::map<std::string, IZROrder*>;

class CMITAuthDatas {
 public:
  explicit CMITAuthDatas(const QTMITOrderMap* orders) : m_orders(orders) {}
  virtual ~CMITAuthDatas() = default;

  // Appends the GUID unless it is listed already.
  void Add(const std::string& guid);
  // Drops every occurrence of the GUID.
  void Remove(const std::string& guid);
  const std::vector<std::string>& GetGuids() const { return m_guids; }
  // The summed quantity of the listed orders the GUID map still holds.
  int GetTotal();

 private:
  int m_totalValid = 0;
  std::vector<std::string> m_guids;
  int m_total = 0;
  const QTMITOrderMap* m_orders;
};
