/*
 * Home layout requests pass straight to the layout builder, touching no manager state.
 */
#include "ext/trade/DealMgr.h"
#include "ext/trade/LayoutBuilder.h"

std::string CDealMgr::GetHomeLayout(const std::string& tsid) { return CLayoutBuilder::GetHomeXML(tsid); }
