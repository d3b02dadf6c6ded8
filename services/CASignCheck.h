#pragma once
// After a trade login: checks the certificate signature of every account of one trade server that requires it
// while a busy bar runs, then reminds of expiring certificates; closes by itself when no check said anything,
// otherwise shows what the checks said until the user closes it.

#include <string>

#include "controls/ColorCtrl.h"
#include "controls/FontCtrl.h"
#include "ext/ui/ProgressCtrlEx.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"

class CMgrHV2;
struct HVP_CAINFO;

class CCASignCheck : public CDialog {
 public:
  static constexpr UINT kTemplateId = 237;
  static constexpr int kMessageId = 1151;
  static constexpr int kProgressId = 1152;
  // The result when the busy bar cannot be made (not IDOK: nothing was checked).
  static constexpr int kResultNoBar = 6;
  static constexpr int kMessageFontHeight = 12;
  static constexpr COLORREF kMessageTextColor = 0xFF0000;
  static constexpr COLORREF kMessageBackColor = 0;
  using MessageCtrl = CColorCtrl<CFontCtrlEx<CStatic, kFontBold, kMessageFontHeight>>;

  CCASignCheck(CMgrHV2& bridge, CWnd* parent);

  void SetServerName(const std::string& name) { serverName_ = name; }
  // What the checks said, a line ("\r\n") each, and how many lines.
  const std::string& GetMessageText() const { return message_; }
  int GetMessageCount() const { return count_; }
  const MessageCtrl& GetMessageCtrl() const { return messageCtrl_; }
  // The window's and the label's rectangles as the template made them (screen and client coordinates).
  const CRect& GetTemplateWindowRect() const { return templateWindow_; }
  const CRect& GetTemplateMessageRect() const { return templateMessage_; }
  // A record asks for a sign check: it requires one, names a plug-in and a signer, has a text to sign and a sign
  // method of 0 or 1.
  static bool IsCheckable(const HVP_CAINFO& record);

  BOOL DestroyWindow() override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;

 private:
  void RunCheck();
  void ShowMessages();

  CMgrHV2& bridge_;
  std::string serverName_;
  MessageCtrl messageCtrl_;
  CProgressCtrlEx bar_;
  std::string message_;
  int count_ = 0;
  CRect templateWindow_;
  CRect templateMessage_;
};
