#pragma once
// The program's composition root: the one file where start-up joins the parts that must not know one another.
// `CkvApp::InitInstance` (app/kvApp.cpp) runs the start-up steps in order; once the frame manager is made, it
// hands it here, and every main frame's services (frame/MainFrameServices.h), the trade containers' services,
// the page dialogs and the page side's hooks are filled from the frame manager, the service managers, the
// configuration, the stock manager and the application. The frames' services and the page side's hooks are
// emptied again when the frame manager's window goes.

class CFrameMgr;

void WireMainFrames(CFrameMgr& frameMgr);
