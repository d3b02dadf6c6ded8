#pragma once
// At start-up with trading configured: sets up the trade service object of every trade server one after the
// other under a busy bar, lists the servers that failed with the reason, and lets the user try again or go on.
// Ends with 6 when every server was set up, or when some were and the user goes on.

#include <string>
#include <vector>

#include "controls/ColorCtrl.h"
#include "controls/FontCtrl.h"
#include "ext/ui/ProgressCtrlEx.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CMgrHV2;

// How one server's set-up went.
struct TradeServerSetup {
  std::string name;
  bool ok = false;          // the set-up call succeeded
  bool hasObject = false;   // and the server has its service object
  bool errorKnown = false;  // the proxy told why it failed
  int errorType = 0;
  std::string errorCode;
  std::string errorText;
};

class CTradeConfigUpdateDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 231;
  static constexpr int kMessageId = 1151;
  static constexpr int kProgressId = 1152;
  static constexpr int kRetryId = 4;
  // The result that lets start-up go on.
  static constexpr int kResultGoOn = 6;
  // The message: a bold font of height 14, blue text over the dialog's own background.
  static constexpr int kMessageFontHeight = 14;
  static constexpr COLORREF kMessageTextColor = 0xFF0000;
  static constexpr COLORREF kMessageBackColor = 0;
  using MessageCtrl = CColorCtrl<CFontCtrlEx<CStatic, kFontBold, kMessageFontHeight>>;

  CTradeConfigUpdateDlg(CMgrHV2& bridge, CWnd* parent = nullptr);

  // The message a pass shows for its servers, and how many message heights the dialog grows by for it.
  static std::string BuildMessage(const std::vector<TradeServerSetup>& servers);
  static int GrowthInMessageHeights(int serverCount, int successCount);
  int GetSuccessCount() const { return successCount_; }
  const MessageCtrl& GetMessageCtrl() const { return messageCtrl_; }
  const CProgressCtrlEx& GetProgressCtrl() const { return bar_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy() override;

 private:
  void RunPass();
  TradeServerSetup SetUpServer(int index, bool& found);
  void ShowFailures(int serverCount);
  void ShowButtons(bool show);
  void StartPass();

  CMgrHV2& bridge_;
  MessageCtrl messageCtrl_;
  CProgressCtrlEx bar_;
  std::string message_;
  int successCount_ = 0;
  // The dialog's and the message's rectangles as the template made them: every pass is sized from them, so
  // retries never make the dialog grow further.
  CRect templateWindow_;
  CRect templateClient_;
  CRect templateMessage_;
};
