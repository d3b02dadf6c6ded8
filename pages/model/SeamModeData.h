#pragma once
// Settings classes of modes whose panes come later, holding only the settings other parts already set or read:
// the time-and-sales pane's ZIVModeData (mode 5: its view, list, columns and marquee speed). Every other
// attribute and child element of its Mode element is kept as it stood, as the kept mode data does, so a page
// loses nothing.

#include <string>
#include <vector>

#include "pages/model/KeptModeData.h"

struct CModeDataClass;

class ZIVModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrColumn = "Column";
  static constexpr const char* kAttrUIType = "UIType";
  static constexpr const char* kAttrType = "Type";
  static constexpr const char* kAttrListID = "ListID";
  static constexpr const char* kAttrShowTitle = "ShowTitle";
  static constexpr const char* kAttrShowHeader = "ShowHeader";
  static constexpr const char* kAttrShowUpDownSymbol = "ShowUpDownSymbol";
  static constexpr const char* kAttrShowSymbolIDField = "ShowSymbolIDField";
  static constexpr const char* kAttrShowSymbolNameField = "ShowSymbolnNameField";
  static constexpr const char* kAttrNameField = "NameField";
  static constexpr const char* kAttrCheckField = "CheckField";
  static constexpr const char* kAttrAlertCheckField = "AlertCheckField";
  static constexpr const char* kAttrSortField = "SortField";
  static constexpr const char* kAttrFilterProd = "FilterProd";
  static constexpr const char* kAttrFirstCol = "FirstCol";
  static constexpr const char* kAttrColumnWidth = "ColumnWidth";
  static constexpr const char* kAttrMarqueeData = "MarqueeData";
  static constexpr const char* kAttrLockSymbol = "LockSymbol";
  static constexpr const char* kAttrTriggerSource = "TriggerSource";
  // The values of a Mode element without the attribute.
  static constexpr int kDefaultColumn = 1;
  static constexpr int kDefaultUIType = 1;
  static constexpr int kDefaultType = 1;
  static constexpr int kDefaultFirstCol = -1;
  static constexpr int kDefaultMarqueeSpeed = 3;
  // The shown columns of the match views and of the monitor grid without settings of their own.
  static constexpr const char* kDefaultCheckField = "2,3,4,5,6,7,8,9,11";
  static constexpr const char* kDefaultAlertCheckField = "2,3,4,6,-1,-8,-3";

  ZIVModeData();
  const char* GetClassName() const override { return "ZIVModeData"; }
  int GetColumn() const;
  void SetColumn(int column);
  int GetUIType() const { return GetKeptInt(kAttrUIType, kDefaultUIType); }
  void SetUIType(int type) { SetKeptInt(kAttrUIType, type); }
  int GetType() const { return GetKeptInt(kAttrType, kDefaultType); }
  void SetType(int type) { SetKeptInt(kAttrType, type); }
  BOOL GetShowTitle() const { return GetKeptInt(kAttrShowTitle, 1) != 0; }
  void SetShowTitle(BOOL show) { SetKeptInt(kAttrShowTitle, show ? 1 : 0); }
  BOOL GetShowHeader() const { return GetKeptInt(kAttrShowHeader, 1) != 0; }
  BOOL GetShowUpDownSymbol() const { return GetKeptInt(kAttrShowUpDownSymbol, 1) != 0; }
  BOOL GetShowSymbolIDField() const { return GetKeptInt(kAttrShowSymbolIDField, 1) != 0; }
  void SetShowSymbolIDField(BOOL show) { SetKeptInt(kAttrShowSymbolIDField, show ? 1 : 0); }
  BOOL GetShowSymbolNameField() const { return GetKeptInt(kAttrShowSymbolNameField, 1) != 0; }
  void SetShowSymbolNameField(BOOL show) { SetKeptInt(kAttrShowSymbolNameField, show ? 1 : 0); }
  int GetNameField() const { return GetKeptInt(kAttrNameField, 0); }
  void SetNameField(int field) { SetKeptInt(kAttrNameField, field); }
  // The shown field codes of the match views and of the monitor grid, in column order.
  std::vector<std::string> GetCheckField() const;
  void SetCheckField(const std::vector<std::string>& codes) { SetKeptList(kAttrCheckField, codes); }
  std::vector<std::string> GetAlertCheckField() const;
  void SetAlertCheckField(const std::vector<std::string>& codes) { SetKeptList(kAttrAlertCheckField, codes); }
  int GetSortField() const { return GetKeptInt(kAttrSortField, 0); }
  void SetSortField(int field) { SetKeptInt(kAttrSortField, field); }
  BOOL GetFilterProd() const { return GetKeptInt(kAttrFilterProd, 0) != 0; }
  int GetFirstCol() const { return GetKeptInt(kAttrFirstCol, kDefaultFirstCol); }
  void SetFirstCol(int column) { SetKeptInt(kAttrFirstCol, column); }
  std::vector<UINT> GetColumnWidth() const;
  // Sized to count entries: the widths kept when there are exactly that many, count zeros otherwise.
  void SetColumnWidth(int count);
  void SetColumnWidth(const std::vector<UINT>& widths);
  // The monitor grid's chosen trigger-source kinds (0, 1), in the order stored.
  std::vector<int> GetTriggerSource() const;
  void SetTriggerSource(const std::vector<int>& kinds);
  int GetMarqueeData() const { return GetKeptInt(kAttrMarqueeData, kDefaultMarqueeSpeed); }
  void SetMarqueeData(int speed) { SetKeptInt(kAttrMarqueeData, speed); }
  BOOL IsSymbolLocked() override { return GetKeptInt(kAttrLockSymbol, 0) != 0; }
  static const CModeDataClass& RuntimeClass();
};


// Start-up: the time-and-sales settings take mode 5's row and the quick report's settings mode 15's.
bool RegisterSeamModeDataClasses();
