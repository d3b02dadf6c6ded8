#pragma once
// CTradeReportDlgFace: what the frame knows of its floating trade report window, the trade report's form for a
// user who wants it apart from the docked panes: a top-level window with a caption of its own (template 350),
// created hidden with the frame, shown and hidden by the frame (the Window menu's floating command) and by the
// user's close actions, never destroyed before the frame. It keeps its size per layout and whether it was shown
// (registry section "ReportDlgProp"), places itself on the desktop, and has a stay-on-top switch in its caption
// and system menu. The trade area's window (trade/reportpane) fills it with the reports; on its own the face
// shows only the active trade service and whether it is connected.

#include <string>

#include "ext/ui/CaptionPinDlg.h"
#include "frame/TradeReportDlgSizes.h"
#include "platform/core/WinTypes.h"

class CAppRegConfig;
class CMainFrame;

constexpr UINT IDD_TRADE_REPORT_DLG = 350;
constexpr UINT IDS_TRADE_REPORT_DLG_CAPTION = 37173;
// The stay-on-top switch of the caption (CCaptionPinDlg), by the names the frame's tests know.
constexpr UINT kReportDlgTopmostCommand = kCaptionPinCommand;
constexpr int kReportDlgPinCellOff = kCaptionPinCellOff;
constexpr int kReportDlgPinCellHot = kCaptionPinCellHot;
constexpr int kReportDlgPinCellOn = kCaptionPinCellOn;

class CTradeReportDlgFace : public CCaptionPinDlg {
 public:
  CTradeReportDlgFace();
  ~CTradeReportDlgFace() override;
  // Creates the window hidden, owned by the frame, with its caption.
  BOOL CreateDlg(CMainFrame* frame, const std::string& caption);
  // The trade service reported on and its connection state (CDealMgr::TradeConnState).
  void Init(const std::string& tsid, int state);
  // The service's accounts again (active: the service is connected), and its reports queried; the face has
  // none.
  virtual void Reload(const std::string& tsid, BOOL active);
  const std::string& GetTSID() const { return m_tsid; }
  int GetConnState() const { return m_state; }
  // The line the window shows: the service's name (its id while it has none) and its state in words.
  std::string GetStatusText() const;
  void SetFloating(BOOL floating) { m_floating = floating != FALSE; }
  BOOL IsFloating() const { return m_floating ? TRUE : FALSE; }
  // The sizes of the two layouts from the frame's registry settings, once per window: the window is then
  // placed for the layout; true when it was shown when the frame last saved them.
  bool LoadSizes(const CAppRegConfig& reg, int layout);
  // Stores the sizes and whether the window is shown now.
  void SaveSizes(CAppRegConfig& reg) const;
  // Sizes and places the window for the layout on the desktop's work area (CTradeReportDlgSizes::Place); then
  // lays the content out again.
  void Place(int layout);
  // Takes the window's present size as the layout's (a minimised window: the defaults).
  void RememberSize(int layout);
  const CTradeReportDlgSizes& GetSizes() const { return m_sizes; }

  CMainFrame* GetMainFrame() const { return m_frame; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Escape: the size remembered and the frame asked to hide the window.
  void OnCancel() override;
  // Enter never closes the window.
  void OnOK() override {}
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // After the window was placed: the content laid out again for the layout; the face moves its status line.
  virtual void RelayoutContent();
  // The frame's layout of the report (combined without a frame).
  int FrameLayout() const;

 private:
  void MoveStatusLine();

  CMainFrame* m_frame = nullptr;
  std::string m_caption;
  std::string m_tsid;
  int m_state = 0;
  bool m_floating = false;
  CTradeReportDlgSizes m_sizes;
  bool m_sizesLoaded = false;
};
