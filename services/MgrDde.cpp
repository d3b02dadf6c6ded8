/*
 * Starts the DDE server under the edition code and a topic text from the resources, passes data
 * notifications on to it, and finishes it before the base class does its own stop.
 */
#include "services/MgrDde.h"

#include "ext/base/RcFile.h"
#include "ext/excel/DDEServer.h"
#include "services/ServiceConstants.h"

namespace {
// The DDE server's flags as the program starts it.
constexpr DWORD kDdeServerFlags = 9;
}  // namespace

BOOL CMgrDde::InitPos(CWnd* parent) {
  CMgrObj::InitPos(parent);
  const std::string topic = LoadString(IDS_DDE_TOPIC);
  return InitDDEServer(Host().GetEditionCode().c_str(), topic.c_str(), kDdeServerFlags);
}

LRESULT CMgrDde::OnNotify(WPARAM wParam, LPARAM lParam) {
  OnDDEDSNotify(static_cast<UINT>(wParam), lParam);
  return 0;
}

BOOL CMgrDde::TermPre() {
  FiniDDEServer();
  CMgrObj::TermPre();
  return TRUE;
}
