#pragma once
// The keyboard accelerators of one main frame: the shortcut manager the frame loads its accelerator table
// into when its command bars are set up and again when the system parameters change.

#include "platform/core/WinTypes.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Wnd.h"

class CKeyboardAccelerators {
 public:
  // Empties the shortcut manager, then makes the table of the keyboard type (resource 16 for type 1, 15
  // otherwise) the frame's accelerators. FALSE, logged, when the frame has no window to take keys from; the
  // manager then stays empty.
  BOOL Load(CWnd* frame, int keyboardType);
  // Removes every accelerator and stops serving the frame.
  void Unload();
  // The resource loaded last (15 or 16), 0 when none is loaded.
  UINT GetLoadedResource() const { return m_resource; }
  const CAcceleratorTable& GetTable() const { return m_table; }

 private:
  CAcceleratorTable m_table;
  UINT m_resource = 0;
};
