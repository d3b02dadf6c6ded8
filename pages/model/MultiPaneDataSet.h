#pragma once
// The panes of one frame (one split cell) of a page, shown as the frame's tabs, with the frame's tab and
// rotation settings. The set owns its pane data.

#include <memory>
#include <string>
#include <vector>

#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"

class CPaneFrame;

class CMultiPaneDataSet {
 public:
  using PaneArray = std::vector<std::unique_ptr<CPaneData>>;

  CMultiPaneDataSet() = default;
  CMultiPaneDataSet(const CMultiPaneDataSet&) = delete;
  // A deep copy: every pane by the pane data's assignment; on failure the target is left unchanged. The
  // name and the frame window are not copied.
  CMultiPaneDataSet& operator=(const CMultiPaneDataSet& other);
  ~CMultiPaneDataSet() = default;

  PaneArray& GetPanes() { return m_panes; }
  const PaneArray& GetPanes() const { return m_panes; }
  int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
  CPaneData* GetPane(int i) const;
  static void FreePanes(PaneArray& panes) { panes.clear(); }

  int GetActive() const { return m_active; }
  void SetActive(int active) { m_active = active; }
  BOOL GetMultiSync() const { return m_multiSync; }
  void SetMultiSync(BOOL value) { m_multiSync = value != FALSE; }
  BOOL GetAssignTab() const { return m_assignTab; }
  void SetAssignTab(BOOL value) { m_assignTab = value != FALSE; }
  BOOL GetShowTab() const { return m_showTab; }
  void SetShowTab(BOOL value) { m_showTab = value != FALSE; }
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  BOOL GetRotate() const { return m_rotate; }
  void SetRotate(BOOL value) { m_rotate = value != FALSE; }
  int GetRotateTime() const { return m_rotateTime; }
  void SetRotateTime(int seconds) { m_rotateTime = seconds; }
  // The pane frame showing the set (run time only; null again when the panes are released).
  CPaneFrame* GetFrameWnd() const { return m_frameWnd; }
  void SetFrameWnd(CPaneFrame* frame) { m_frameWnd = frame; }
  BOOL GetShowModeTB() const { return m_showModeTB; }
  void SetShowModeTB(BOOL value) { m_showModeTB = value != FALSE; }
  // The symbol every tab of a MultiSync frame follows (run time only).
  const std::string& GetFrameSymbol() const { return m_frameSymbol; }
  void SetFrameSymbol(const std::string& symbol) { m_frameSymbol = symbol; }
  // The frame settings without the panes, the name or the frame window.
  void CopySettingsFrom(const CMultiPaneDataSet& other);

 private:
  // The switches are read from a page as exactly 1 or not and kept as such, packed beside the two numbers: a
  // page set holds a frame for every split cell of every page.
  PaneArray m_panes;
  int m_active = 0;
  int m_rotateTime = kDefaultRotateSeconds;
  bool m_multiSync = false;
  bool m_assignTab = false;
  bool m_showTab = false;
  bool m_rotate = false;
  bool m_showModeTB = false;
  CPaneFrame* m_frameWnd = nullptr;
  std::string m_name;
  std::string m_frameSymbol;
};
