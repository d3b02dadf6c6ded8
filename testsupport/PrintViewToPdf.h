#pragma once
// The print command of a main frame answered as a person answers its print dialog (OK), the printout going to
// the PDF file the application's printer defaults name: the end-to-end tests print a page this way and read
// back what was written.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/MainFrame.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/testing/ResponderScope.h"

// Prints the frame's active view; the bytes of the PDF written (empty when none was).
inline std::string PrintViewToPdf(CMainFrame* frame) {
  {
    ResponderScope ok([](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CDialog*>(request.dialog);
      if (dlg == nullptr) return static_cast<int>(IDOK);
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return static_cast<int>(IDOK);
    });
    frame->SendMessage(WM_COMMAND, ID_VIEW_PRINT, 0);
  }
  const std::filesystem::path pdf = AppPrinterDefaults().outputFile;
  if (!std::filesystem::exists(pdf)) return std::string();
  std::ifstream in(pdf, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
