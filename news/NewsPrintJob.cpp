/*
 * Turns one HTML text into a PDF through a browser control. Start keeps the callback and the page
 * header, makes the control and hands it the text; printing begins later, when the control reports
 * the document complete. The outcome passes through one closure, which logs it, marks the job done
 * and tells the caller.
 */
#include "news/NewsPrintJob.h"

#include <utility>

#include "config/Config.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "pages/PageListConstants.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/Wnd.h"

CNewsPrintJob::CNewsPrintJob() = default;

CNewsPrintJob::~CNewsPrintJob() {
  // The control must not call back into a job that is going away, so it is detached before the
  // members are destroyed.
  if (m_ctrl) m_ctrl->SetHtmlExternal(nullptr);
}

std::string CNewsPrintJob::PrintPath() {
  const std::string& chosen = AppPrinterDefaults().outputFile;
  return !chosen.empty() ? chosen : ResolveWinPath(CConfig::GetUserDataPath(), kPrintFileName);
}

BOOL CNewsPrintJob::Start(CWnd* parent, const std::string& html, const std::string& caption,
                          std::function<void(BOOL)> done) {
  m_report = std::move(done);
  m_header = FormatResource(LoadString(IDS_PAGENO_PRINT_HEADER), {caption});
  m_ctrl = std::make_unique<CKVHtmlCtrl>();
  if (parent == nullptr || !m_ctrl->Create(parent, kPrintCtrlId, CRect())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsPrintJob: the print's page control cannot be made");
    m_ctrl.reset();
    return FALSE;
  }
  m_ctrl->SetTakeFocus(FALSE);
  m_ctrl->SetContextMenu(FALSE);
  m_ctrl->SetHtmlExternal(this);
  // The stories are the data service's texts: the printed page runs none of their scripts either.
  if (!m_ctrl->SetStaticHtml(html)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsPrintJob: the print's page cannot be shown");
    return FALSE;
  }
  return TRUE;
}

void CNewsPrintJob::OnDocumentComplete(const std::string&) {
  // Only the first completed document is printed: m_printing is never cleared, so a job serves one
  // print.
  if (m_printing || !m_ctrl) return;
  m_printing = TRUE;
  const std::string path = PrintPath();
  // The closure holds this, so the job has to outlive the print.
  auto finished = [this, path](BOOL written) {
    m_done = TRUE;
    if (written)
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CNewsPrintJob: the news printed to %s", path.c_str());
    else
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsPrintJob: the news could not be printed to %s", path.c_str());
    if (m_report) m_report(written);
  };
  if (!m_ctrl->PrintToPdf(path, m_header, LoadString(IDS_PAGENO_PRINT_FOOTER), finished)) finished(FALSE);
}
