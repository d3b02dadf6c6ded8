#pragma once
// CNewsPrintJob: one print of a news pane through the browser. The pane's headline table and story go into a
// page control of the pane's own (id 9084) that shows them read only; once the page is laid out the engine
// prints it to a PDF file with the main window's caption at the top and the page numbers at the bottom.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/HtmlCtrlHost.h"
#include "platform/core/WinTypes.h"

class CKVHtmlCtrl;
class CWnd;

class CNewsPrintJob : public IHtmlCtrlHost {
 public:
  static constexpr UINT kPrintCtrlId = 9084;
  // The file a print goes to when the printer defaults name none (in the user's data folder).
  static constexpr const char* kPrintFileName = "NewsPrint.pdf";

  CNewsPrintJob();
  ~CNewsPrintJob() override;

  // Starts the print of html under parent; done (may be empty) says whether the file was written. FALSE (done not
  // called) when the page control cannot be made.
  BOOL Start(CWnd* parent, const std::string& html, const std::string& caption, std::function<void(BOOL)> done);
  // Where the print goes: the printer defaults' file, else the user's data folder.
  static std::string PrintPath();
  BOOL IsDone() const { return m_done; }

  void OnTitleChange(const std::string&, const std::string&) override {}
  void OnProgressChange(int, int) override {}
  void OnDocumentComplete(const std::string& url) override;
  void OnBeforeNavigate(const std::string&) override {}
  std::string OnScriptCall(int, const std::string&, const std::vector<std::string>&) override { return "null"; }

 private:
  std::unique_ptr<CKVHtmlCtrl> m_ctrl;
  std::string m_header;
  std::function<void(BOOL)> m_report;
  BOOL m_printing = FALSE;
  BOOL m_done = FALSE;
};
