#pragma once
// CHtmlNoticeDlg: what the resizable dialogs that show a broker's notice as HTML have in common: a title, an
// HTML text or else a page address, the size to open with, and the HTML window (child 235) that lives from the
// opening to the window's end. Each dialog lays out its own buttons around it.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ResizeDialog.h"

class CHtmlMessageWnd;

class CHtmlNoticeDlg : public CResizeDialog {
 public:
  static constexpr int kHtmlWndId = 235;

  CHtmlNoticeDlg(UINT templateId, CWnd* parent, int width, int height);
  ~CHtmlNoticeDlg() override;

  void SetHtmlText(const std::string& text) { m_htmlText = text; }
  void SetHtmlUrl(const std::string& url) { m_htmlUrl = url; }
  // The size the window opens with; 0 in either keeps the template's size.
  void SetSize(int width, int height) {
    m_width = width;
    m_height = height;
  }
  // The HTML window while the dialog is open (null before and after).
  CHtmlMessageWnd* GetHtmlWnd() const { return m_htmlWnd.get(); }

 protected:
  // The window text when the title is not empty.
  void ApplyTitle();
  // Takes the opening size when width and height are both given.
  void ApplySize();
  // Creates the HTML window (empty rectangle, visible, clipping its children); FALSE (logged) when it cannot.
  BOOL CreateHtmlWnd();
  // The HTML text when not empty, else the address when not empty; nothing shows for neither.
  void LoadContent();
  // The opening of a dialog that does not open without its HTML window: the window is made (else the dialog
  // ends with -1 and FALSE comes back), the title and size taken, the controls prepared, the window centred on
  // its owner, laid out and the content loaded.
  BOOL OpenCentred();
  // Between taking the size and centring: the dialog's own controls get ready. The default does nothing.
  virtual void PrepareControls() {}
  // Lays out the controls; runs on every size change that leaves a window to lay out.
  virtual void Layout() = 0;
  // The HTML window fills the client area less the margin at the left, top and right and less `bottom` at
  // the bottom.
  void PlaceHtmlWnd(int margin, int bottom);
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

  std::string m_title;
  std::string m_htmlText;
  std::string m_htmlUrl;
  int m_width;
  int m_height;
  std::unique_ptr<CHtmlMessageWnd> m_htmlWnd;
};
