#pragma once
// CTradeReportModeData: how the trade reports of one main frame share their window: the layout in force
// (combined, the order report above the fills, or the order report left of them) and where the user last left
// the splitter of each split layout, as a share of the window. The main frame owns the one object, loads it with
// its bar settings and saves it on closing; every trade report view of that frame reads and changes it, so a
// change in one is where the others start. It lives in the frame's registry key, never in page files.

#include "pages/model/ModeData.h"
#include "pages/model/ModeDataClass.h"
#include "platform/core/WinTypes.h"

class CAppRegConfig;

// The layouts.
constexpr int kTradeReportCombined = 0;
constexpr int kTradeReportVertical = 1;
constexpr int kTradeReportHorizontal = 2;

// Where the settings lie: a fixed section, the same for every login user.
inline constexpr const char* kTradeReportSection = "Setting";
inline constexpr const char* kTradeReportValRatio = "PaneRatio";
inline constexpr const char* kTradeReportValLayout = "Layout";

class CTradeReportModeData : public CModeData {
 public:
  CTradeReportModeData() = default;
  CTradeReportModeData(const CTradeReportModeData& other) = default;
  CTradeReportModeData& operator=(const CTradeReportModeData& other) = default;

  const char* GetClassName() const override { return "CTradeReportModeData"; }
  // The class made by name (no pane mode of its own).
  static const CModeDataClass& RuntimeClass();
  // The base's settings, then this object's three from a copy of the source.
  void Copy(const CModeData& source) override;

  int GetLayout() const { return m_layout; }
  // Stores layouts 0 to 2 only (a negative one passed in counts as a large unsigned value); returns the
  // argument.
  UINT SetLayout(UINT layout);
  // A ratio of 0 or less means no position is kept; the setters store what they are given.
  double GetVerticalRatio() const { return m_verticalRatio; }
  void SetVerticalRatio(double ratio) { m_verticalRatio = ratio; }
  double GetHorizontalRatio() const { return m_horizontalRatio; }
  void SetHorizontalRatio(double ratio) { m_horizontalRatio = ratio; }

  // "PaneRatio" ("vertical,horizontal", or the vertical alone) and "Layout" (taken as stored) of section
  // "Setting"; FALSE without a settings object.
  BOOL LoadSettings(const CAppRegConfig* settings);
  // "PaneRatio" as "%f,%f" and "Layout"; FALSE without a settings object.
  BOOL SaveSettings(CAppRegConfig* settings) const;

 private:
  double m_verticalRatio = 0.0;
  double m_horizontalRatio = 0.0;
  int m_layout = kTradeReportCombined;
};
