#pragma once
// The program's composition root: the one file where start-up joins the parts that must not know one another.
// `CkvApp::InitInstance` (app/kvApp.cpp) runs the start-up steps in order; once the frame manager is made, it
// hands it here, and every main frame's services (frame/MainFrameServices.h), the trade containers' services,
// the page dialogs and the page side's hooks are filled from the frame manager, the service managers, the
// configuration, the stock manager and the application. The frames' services and the page side's hooks are
// emptied again when the frame manager's window goes. The frame manager's own links, which its Init makes before
// any main frame exists (the stock manager's host, the configuration's services, the plug-ins' objects, the login
// service's links back to it), are defined here too.

class CFrameMgr;

void WireMainFrames(CFrameMgr& frameMgr);
