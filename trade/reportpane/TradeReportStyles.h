#pragma once
// CTradeReportStyles: the three layout styles of one trade report view, made once with their owner and kept
// for its life under their layout values (0 combined, 1 vertical, 2 horizontal). Asking for a layout never
// fails: a value outside 0 to 2 (a corrupted setting) or no mode data gives the combined style.

#include <any>
#include <map>
#include <memory>

class CTradeReportLayoutStyle;
class CTradeReportModeData;
class CTradeReportStyleOwner;

class CTradeReportStyles {
 public:
  // The three styles over their owner, replacing any held before.
  void Create(CTradeReportStyleOwner* owner);
  // The style of a layout value; the combined style for any other value (null before Create).
  std::shared_ptr<CTradeReportLayoutStyle> Get(int layout) const;
  // The style of the mode data's layout; combined without mode data.
  std::shared_ptr<CTradeReportLayoutStyle> Get(const CTradeReportModeData* mode) const;

 private:
  std::shared_ptr<CTradeReportLayoutStyle> Held(int layout) const;

  std::map<int, std::any> m_styles;
};
