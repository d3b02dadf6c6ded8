#pragma once
// CFloatingHtmlBar: a main frame's floating bar of one HTML control (the news detail bar, the section bar): a
// tool window of the frame, hidden until its first page, then placed once beside the frame's top-left corner and
// shown without taking the activation; the control fills the bar.

#include <memory>
#include <string>

#include "platform/ui/Wnd.h"

class CKVHtmlCtrl;

class CFloatingHtmlBar : public CWnd {
 public:
  CFloatingHtmlBar();
  ~CFloatingHtmlBar() override;

  CKVHtmlCtrl* GetHtmlCtrl() const { return m_html.get(); }

 protected:
  // The bar, hidden, as a floating window of the frame with its control; offset is how far right of and below
  // the frame's corner it first shows.
  BOOL CreateBar(CWnd* frame, const char* className, const std::string& caption, UINT id, UINT htmlId, int offset);
  // Places the bar at its first show, then shows it without activating it.
  void ShowBar();
  void OnSize(UINT type, int cx, int cy) override;

  std::unique_ptr<CKVHtmlCtrl> m_html;
  CWnd* m_frame = nullptr;

 private:
  int m_offset = 0;
  bool m_placed = false;
};
