#pragma once
// The keyboard chart commands of the K-chart pane: one small object per action (a typed code, a function key, a
// pane command), executed on the pane. Most change the pane's settings directly or on a working copy that the
// pane then applies; a few post a command to the pane or the main frame. The commands that edit parameters open
// the K-chart settings sheet over the copy. Beside them, the edits of the copies, which need no window.

#include <memory>

#include "pages/modules/KBCmdInterface.h"
#include "pages/modules/KBCmdToggleCrosshair.h"
#include "platform/core/WinTypes.h"

class CKChartModeData;
class CKChartPaneWnd;

// ---- Edits of a working copy ----------------------------------------------------------------------------------
namespace kbcmd {

// The index (0-5) of the k-th shown sub chart of a frequency (k from 1); -1 when fewer are shown.
int ShownSubChart(CKChartModeData& data, int freq, int k);
// Main chart type 1 everywhere; sub charts 0 to n - 2 (at most all six) of the frequency shown, the rest hidden;
// focus on the main chart.
void SliceCharts(CKChartModeData& copy, int n);
// Makes room for a new sub chart in the copy w of m: the shown sub charts 0-4 of m compacted to the front of w,
// a later shown one moved up. Returns the index of the new (fresh) record, and the new focus in focus.
// -1 when sub charts 0-4 are all shown (nothing changes).
int PrepareAddSubChart(CKChartModeData& m, CKChartModeData& w, int shownCount, int& focus);
// Whether removing the focused chart is refused: a single chart, a main type drawn by another window, or the
// sixth sub chart that would be left alone.
bool IsRemoveRefused(CKChartModeData& m, int shownCount);
// The twin frequency's command of the frequency (8 to 13); 0 for any other.
UINT AdjustKCommand(int freq);

}  // namespace kbcmd

class CKBCmdDefault : public CKBCmdInterface {
 public:
  void Execute(CWnd*) override {}
};

// Posts WM_COMMAND with its id to the pane.
class CKBCmdChangeTimeRange : public CKBCmdInterface {
 public:
  explicit CKBCmdChangeTimeRange(UINT id) : m_id(id) {}
  void Execute(CWnd* target) override;

 private:
  UINT m_id;
};

class CKBCmdQueryStockDB : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};

class CKBCmdAdjustK : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};

// The previous (6204) or next (6205) symbol of the pane's list, passed on to the linked panes.
class CKBCmdNextStock : public CKBCmdInterface {
 public:
  explicit CKBCmdNextStock(UINT id) : m_id(id) {}
  void Execute(CWnd* target) override;

 private:
  UINT m_id;
};

class CKBCmdScrollingWindow : public CKBCmdInterface {
 public:
  explicit CKBCmdScrollingWindow(int bars) : m_bars(bars) {}
  void Execute(CWnd* target) override;

 private:
  int m_bars;
};

class CKBCmdMagnifyFocusWindow : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};

class CKBCmdSwitchWindow : public CKBCmdInterface {
 public:
  explicit CKBCmdSwitchWindow(int forward) : m_forward(forward) {}
  void Execute(CWnd* target) override;

 private:
  int m_forward;
};

// The toggles of a display switch, repainting the chart window.
class CKBCmdToggleGridLine : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdToggleAllTAIndexTitle : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdToggleMABackMark : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdToggleMATitle : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
// Not for main types 3 and 6; the chart recalculates its information.
class CKBCmdToggleHighLowPrice : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
// The value axis; the pane and the chart are sized again and the time range reset.
class CKBCmdToggleYCoord : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};

// Linear and logarithmic price coordinates of every frequency.
class CKBCmdTALogChart : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};

class CKBCmdSliceNWindow : public CKBCmdInterface {
 public:
  explicit CKBCmdSliceNWindow(int areas) : m_areas(areas) {}
  void Execute(CWnd* target) override;

 private:
  int m_areas;
};

// Posts a drawing-tool command (7150-7172) to the main frame.
class CKBCmdSwitchTool : public CKBCmdInterface {
 public:
  explicit CKBCmdSwitchTool(UINT id) : m_id(id) {}
  void Execute(CWnd* target) override;

 private:
  UINT m_id;
};

// The settings commands: each opens the K-chart settings sheet over a working copy and applies it on OK.
class CKBCmdFrequencySetting : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdMainChartTypeSetting : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdTAIndexSetting : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdTAIndexParamSetting : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdAddTASubChart : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
class CKBCmdRemoveTAChart : public CKBCmdInterface {
 public:
  void Execute(CWnd* target) override;
};
