#pragma once
// Settings classes of modes whose panes come later, holding only the settings other parts already set or read:
// the time-and-sales pane's ZIVModeData (mode 5: Column) and the quick-report pane's CQuickReportModeData (mode
// 15: Layout and MiniTradeDealType beside the shared SyncTradeBar). Every other attribute and child element of
// their Mode element is kept as it stood, as the kept mode data does, so a page loses nothing.

#include <string>

#include "pages/model/KeptModeData.h"

struct CModeDataClass;

class ZIVModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrColumn = "Column";
  // The column count of a Mode element without one.
  static constexpr int kDefaultColumn = 1;

  ZIVModeData();
  const char* GetClassName() const override { return "ZIVModeData"; }
  int GetColumn() const;
  void SetColumn(int column);
  static const CModeDataClass& RuntimeClass();
};

class CQuickReportModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrLayout = "Layout";
  static constexpr const char* kAttrMiniTradeDealType = "MiniTradeDealType";
  static constexpr int kMaxLayout = 26;
  static constexpr int kMaxMiniTradeDealType = 6;

  CQuickReportModeData();
  const char* GetClassName() const override { return "CQuickReportModeData"; }
  int GetLayout() const;
  // A value outside 0..26 is ignored.
  void SetLayout(int layout);
  int GetMiniTradeDealType() const;
  // A value outside 0..6 is ignored.
  void SetMiniTradeDealType(int type);
  static const CModeDataClass& RuntimeClass();
};

// Start-up: the two classes take the rows of modes 5 and 15.
bool RegisterSeamModeDataClasses();
