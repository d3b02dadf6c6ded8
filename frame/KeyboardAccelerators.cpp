/*
 * Makes the accelerator table for a keyboard type the frame's shortcuts; Load begins with Unload,
 * so loading again replaces the former table.
 */
#include "frame/KeyboardAccelerators.h"

#include "ext/base/KVLog.h"
#include "frame/AcceleratorTables.h"

BOOL CKeyboardAccelerators::Load(CWnd* frame, int keyboardType) {
  Unload();
  const UINT resource = AcceleratorResourceId(keyboardType);
  m_table.SetEntries(AcceleratorResource(resource));
  if (!m_table.Install(frame)) {
    // The entries went in before Install, so they are emptied again; m_resource is already 0 from
    // Unload.
    m_table.Reset();
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::LoadAccelerators() fail! resource %u, keyboard type %d",
              resource, keyboardType);
    return FALSE;
  }
  m_resource = resource;
  return TRUE;
}

void CKeyboardAccelerators::Unload() {
  m_table.Reset();
  m_table.Uninstall();
  m_resource = 0;
}
