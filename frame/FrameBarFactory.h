#pragma once
// FrameBarFactory: the makers of a main frame's four HTML bars (the news detail bar, the section bar, the notice bar
// and the bottom news bar), which the application hands the frames once at start-up so frame/ never links web/.
// A frame makes the bars when it is created, in this order; a maker left empty makes no bar of its kind.

#include "pages/panes/DockNewsBar.h"
#include "pages/panes/NewsDetailBar.h"
#include "pages/panes/NoticeBar.h"
#include "pages/panes/SectionBar.h"

struct FrameBarFactory {
  NewsDetailBarFactory newsBar;
  SectionBarFactory sectionBar;
  NoticeBarFactory noticeBar;
  DockNewsBarFactory dockNewsBar;
};
