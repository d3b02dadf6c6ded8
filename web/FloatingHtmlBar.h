#pragma once
// CFloatingHtmlBar: a main frame's floating bar of one HTML control (the news bar, the section bar): a bar of the
// frame floating in a CKvDockFrame, hidden until its first page. Its floating size is 4/5 of the width and 2/3 of
// the height of the work area of the frame's screen; it first shows a tenth of the frame's width right of the
// frame's left edge and a quarter of its height below its top, and keeps its place once the user moved it.

#include <memory>
#include <string>

#include "ext/ui/KvDockBarBase.h"

class CKVHtmlCtrl;

class CFloatingHtmlBar : public CKvDockBarBase {
 public:
  CFloatingHtmlBar();
  ~CFloatingHtmlBar() override;

  CKVHtmlCtrl* GetHtmlCtrl() const { return m_html.get(); }
  // The floating frame's caption, which is the bar's window text.
  void SetCaption(const std::string& caption);
  // Closing the frame only hides the bar: its page stays for the next show.
  BOOL OnFrameClose() override { return TRUE; }

  // The floating size for a work area (the default size without one), and where the frame first shows for the
  // main frame's window rectangle.
  static CSize FloatingSizeFor(const CRect& workArea);
  static CPoint FirstPlaceFor(const CRect& mainFrame);
  // Where it shows while the frames are hidden in mini mode: a tenth along and a quarter down all the screens.
  static CPoint MiniModePlaceFor(const CRect& virtualScreen);

 protected:
  // The bar, hidden, floating in its frame with its control; FALSE (and one log line) when the bar, its frame or
  // its control cannot be made.
  BOOL CreateBar(CWnd* frame, const char* what, const std::string& caption, UINT id, UINT htmlId);
  // Shows the bar with its frame, placing the frame first when it was hidden.
  void ShowBar();
  void OnSize(UINT type, int cx, int cy) override;
  void LayoutControls(int cx, int cy) override;

  std::unique_ptr<CKVHtmlCtrl> m_html;
  CWnd* m_frame = nullptr;
};
