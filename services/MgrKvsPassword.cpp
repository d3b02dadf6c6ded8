// The quote edition's password change: the login service's password, changed through the password dialog and
// kept, once the service took it, as the user settings' stored password.

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "platform/ui/Dialog.h"
#include "services/MgrKvs.h"
#include "services/PswDlg.h"
#include "services/SecretWipe.h"
#include "services/ServiceHost.h"

int CMgrKvs::EditPassword(BOOL skip) {
  if (skip) return TRUE;
  CWnd* frame = Host().GetOwnerMainFrame();
  CSingleDBChecker guard;
  if (!guard.Check(frame)) return FALSE;
  CUserSettings& settings = GetUserSettings();
  // The service takes the new password first: a password kept here that the service does not know would fail
  // the next login.
  CPswDlg dlg(
      Host(),
      [this](const std::string& password, std::string* error) {
        if (ChangePassword(password) == 1) return TRUE;
        *error = GetLastError();
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMgrKvs::EditPassword the login service refused the change: %s",
                  error->c_str());
        return FALSE;
      },
      frame);
  dlg.SetUID(settings.LoginName());
  std::string current = settings.Password();
  dlg.SetCurrentPassword(current);
  WipeString(current);
  if (Host().RunDialogOverFrames(dlg) == IDOK) settings.Password(dlg.GetNewPassword());
  return TRUE;
}
