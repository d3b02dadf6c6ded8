#pragma once
// The printable list of every page number: the table of BuildPageNoListHtml in a browser control, with a print
// button (a PDF with the frame's caption as header and the page count as footer) and a close button.

#include <functional>
#include <string>

#include "platform/ui/ResizeDialog.h"
#include "platform/ui/WebBrowser.h"

class CPageNoListDlg : public CResizeDialog {
 public:
  explicit CPageNoListDlg(CWnd* parent = nullptr);

  CWebBrowser& GetBrowser() { return m_browser; }
  // The page the browser was given when the dialog opened.
  const std::string& GetHtml() const { return m_html; }
  // Whether the browser has finished loading the page (and whether that load succeeded).
  BOOL IsLoadDone() const { return m_loadDone; }
  BOOL IsLoaded() const { return m_loaded; }
  // Where the print button writes the PDF.
  static std::string PrintPath();
  // Prints the list; done (may be empty) says whether the PDF was written.
  BOOL Print(std::function<void(BOOL written)> done);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CWebBrowser m_browser;
  std::string m_html;
  BOOL m_loadDone = FALSE;
  BOOL m_loaded = FALSE;
};
