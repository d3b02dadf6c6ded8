#pragma once
// A mark that a dialog through which a person logs in carries (as a second base), so the frame manager can tell
// whether the dialog its modal runner shows is a login dialog without knowing the dialog classes.

class ILoginDialogMark {
 public:
  virtual ~ILoginDialogMark() = default;
};
