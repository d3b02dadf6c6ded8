#pragma once
// CMiniZRChartDlg: the floating mini chart: a small frameless top-most window beside the mini window that shows
// one symbol's quote board and intraday chart under a caption it draws itself (the symbol's name and code, its
// quote status and alert marks, a close button). It fades while the pointer is away from it and from the mini
// window, and comes back when the pointer returns; F5 reloads it. The frame manager owns the one dialog and
// hands it the mini window's requests.

#include <functional>
#include <memory>
#include <string>

#include "ext/ui/MiniChartRequest.h"
#include "ext/ui/OwnerDrawCaptionDlg.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"

class CColorSet;
class COrder;
class CMiniZRChartWnd;

// What the dialog reaches of the program: the mini window, the colours of the main frame, the mini trade
// dialog for an order, the main frame that opens a symbol of a list, and the frame manager's look at a key.
struct MiniZRChartLinks {
  std::function<IMiniWindow*()> miniWindow;
  std::function<CColorSet*()> colorSet;
  std::function<BOOL(const COrder& order)> openOrder;
  std::function<HWND()> mainFrame;
  std::function<void(UINT vk)> keySeen;
};

// Standing under the frame manager, in no main frame, the dialog is the frame of its own windows: they take its
// colours, the main frame's.
class CMiniZRChartDlg : public COwnerDrawCaptionDlg, public IPaneMainFrame {
 public:
  CMiniZRChartDlg(MiniZRChartLinks links, CWnd* parent);
  ~CMiniZRChartDlg() override;

  // The chart window takes the symbol; the caption becomes "name(code)", every "&" shown through its string.
  void SetSymbol(const std::string& symbolId);
  void SetChartOption(int value);
  // The largest fade position; above 0 the fade timer runs, 0 stops it.
  void SetFadeLevel(int level);
  // The window drawn with the alpha; unless quiet the mini window is told the alpha and the fade position.
  void SetTransparency(int alpha, BOOL quiet);
  // Paints the frame and caption again.
  virtual void RedrawCaption();

  BOOL IsMovedByUser() const { return m_movedByUser; }
  void ClearMovedByUser() { m_movedByUser = FALSE; }
  int GetFadePosition() const { return m_fadePosition; }
  void SetFadePosition(int position) { m_fadePosition = position; }
  int GetFadeLevel() const { return m_fadeLevel; }
  BOOL IsFadeTimerOn() const { return m_fadeTimer; }
  const std::string& GetSymbolId() const { return m_symbolId; }
  const std::string& GetCaptionText() const { return m_caption; }
  CMiniZRChartWnd* GetChartWnd() const { return m_chart.get(); }
  CColorSet* GetColorSet() const;
  CColorSet* GetFrameColorSet() const override { return GetColorSet(); }
  // The close button in window coordinates; the caption text's place, whether the status icon was drawn and
  // how often the caption was asked to paint, as the last paints left them.
  CRect GetCloseRect() const;
  CRect GetCaptionTextRect() const { return m_captionTextRect; }
  BOOL IsStatusIconShown() const { return m_statusIconShown; }
  int GetCaptionRedraws() const { return m_captionRedraws; }
  BOOL IsCloseHot() const { return m_closeHot; }
  // The alert marks' place as the last paint registered it (window coordinates); empty before.
  CRect GetAlertRect() const { return m_alertRect; }

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Enter does not close the window.
  void OnOK() override {}
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnClose() override;
  void OnDestroy() override;
  void SetToolTips() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  IMiniWindow* MiniWindow() const { return m_links.miniWindow ? m_links.miniWindow() : nullptr; }
  void PaintFrame(CDC& dc);
  void PaintCaptionText(CDC& dc, const CRect& strip, COLORREF textColor);
  void PaintAlertMarks(CDC& dc, int left, const CRect& strip);
  void StepFade();
  void ShowFadeTimer(bool on);
  LRESULT OnDataNotify(int type, const void* payload);
  UINT HitTestMini(CPoint client) const;
  void OnNcButtonDown(UINT hit, CPoint screen);
  void OpenAlertSymbol();
  void ReloadViews();
  void UnregisterAlertMarks();

  MiniZRChartLinks m_links;
  std::unique_ptr<CMiniZRChartWnd> m_chart;
  CRect m_captionTextRect;
  std::string m_caption;
  BOOL m_movedByUser = FALSE;
  int m_fadePosition = 0;
  int m_fadeLevel = 0;
  BOOL m_fadeTimer = FALSE;
  std::string m_symbolId;
  // The alert marks as registered: their symbol and rectangle (window coordinates).
  std::string m_alertKey;
  CRect m_alertRect;
  int m_lastStatus = -1;
  int m_lastBid = kMissingBidAsk;
  int m_lastAsk = kMissingBidAsk;
  BOOL m_statusIconShown = FALSE;
  BOOL m_closeHot = FALSE;
  int m_captionRedraws = 0;
  CBitmap m_close;
  CBitmap m_closeHotPicture;

  static constexpr int kMissingBidAsk = -2147483647 - 1;
};
