#include "tick/kwnd/TickKHKModuleWnd.h"

#include "tick/HKModulePane.h"

CWnd* CTickKHKModuleWnd::GetParentPane() const { return FindPaneAboveHKPage(*this); }
