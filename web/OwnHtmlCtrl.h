#pragma once
// The HTML control a view owns instead of borrowing its workspace's (the company profile, the user pane): made
// shown inside the view with the view as its host, and ended with the view.

#include <memory>

#include "platform/core/WinTypes.h"

class CKVHtmlCtrl;
class CWnd;
class IHtmlCtrlHost;

// A new control in the parent answering to host; null (logged) when it cannot be made.
std::unique_ptr<CKVHtmlCtrl> MakeOwnHtmlCtrl(CWnd* parent, UINT id, IHtmlCtrlHost* host, const char* owner);
// Stops the control's page, takes its host away and destroys it; the pointer is empty afterwards.
void EndOwnHtmlCtrl(std::unique_ptr<CKVHtmlCtrl>& ctrl);
