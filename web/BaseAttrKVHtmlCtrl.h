#pragma once
// CBaseAttrKVHtmlCtrl: the HTML control of the basic-attribute page. Inside a tick pane a click into the page
// makes that pane the selected one of its page, as a click anywhere else in the pane does; the page itself
// still gets nothing of the click (its holder swallows it).

#include "ext/ui/KVHtmlCtrl.h"

class CBaseAttrKVHtmlCtrl : public CKVHtmlCtrl {
 public:
  BOOL PreTranslateMessage(MSG* msg) override;
};
