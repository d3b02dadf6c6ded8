#pragma once
// The wait cursor over every window of the program while an object of this class lives (a long task on the
// window thread, a query that waits for its answer). They nest: the cursor comes back once the last one goes.

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  // How many wait cursors live now.
  static int ShownCount();
};
