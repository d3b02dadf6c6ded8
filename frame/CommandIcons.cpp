/*
 * Looks up a command id in a fixed table and puts the named theme picture on the command's
 * tool-bar button. A command without a name is turned away before the theme is asked about, so the
 * missing-theme notice appears only when a picture was wanted. Either way the bar is not touched,
 * and FALSE tells the caller so.
 */
#include "frame/FrameMgrCommandIds.h"
#include "frame/CommandIcons.h"

#include <atomic>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrameIds.h"
#include "pages/document/DocumentConstants.h"
#include "pages/modules/ModuleConstants.h"
#include "pages/panes/PaneConstants.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/IconTheme.h"
#include "platform/ui/ToolBar.h"

namespace {

// The name points at a string literal, so the table needs no set-up at start and its texts live as
// long as the program.
struct CommandIcon {
  UINT id;
  const char* name;
};

// Freedesktop names, as the breeze theme carries them.
constexpr CommandIcon kCommandIcons[] = {
    // The bookmark bar: add the page, a bookmark, a folder.
    {25343, "bookmark-new"},
    {25357, "bookmarks"},
    {25358, "folder"},
    // The charts' drawing tools.
    {7150, "edit-select"},
    {7151, "draw-line"},
    {7152, "distribute-horizontal"},
    {7153, "distribute-vertical"},
    {7154, "format-justify-fill"},
    {7155, "format-line-spacing-triple"},
    {7156, "draw-triangle2"},
    {7157, "draw-halfcircle1"},
    {7158, "draw-connector"},
    {7159, "format-border-set-internal-vertical"},
    {7160, "draw-triangle3"},
    {7161, "draw-bezier-curves"},
    {7162, "draw-path"},
    {7163, "crosshairs"},
    {7164, "draw-eraser"},
    {7165, "draw-arrow-up"},
    {7166, "draw-arrow-down"},
    {7167, "draw-rectangle"},
    {7168, "draw-ellipse"},
    {7169, "draw-text"},
    {7170, "select-rectangular"},
    // Connection, program and windows.
    {ID_CMD_CONNECT, "network-connect"},
    {ID_CMD_DISCONNECT, "network-disconnect"},
    {ID_APP_EXIT, "application-exit"},
    {kCmdNewFrameMode1, "window-new"},
    {kCmdNewFrameMode2, "window-new"},
    // Data.
    {ID_CMD_REFRESH, "download"},
    {ID_CMD_HISTORY_SCHEDULE, "view-calendar-list"},
    {ID_CMD_COMM_LOG_0, "view-list-text"},
    {ID_CMD_COMM_LOG_1, "view-list-text"},
    // Pages and documents.
    {kCmdNewPage, "document-new"},
    {kCmdOpenPage, "document-open"},
    {ID_PAGE_SAVE, "document-save"},
    {ID_PAGE_SAVE_AS, "document-save-as"},
    {ID_PAGE_EXPORT_LAYOUT, "document-export"},
    {ID_VIEW_PRINT, "document-print"},
    {ID_VIEW_PRINT_PREVIEW, "document-print-preview"},
    {ID_VIEW_SAVE_PICTURE, "camera-photo"},
    {ID_NAV_BACK, "go-previous"},
    {ID_NAV_FORWARD, "go-next"},
    {kCmdReload, "view-refresh"},
    {kCmdAccountWebEntry, "document-edit-verify"},
    {ID_FRAME_ZOOM_TOGGLE, "zoom-fit-best"},
    {kCmdPageUndoDrag, "edit-undo"},
    {ID_PANE_LOCK_PAGE, "object-locked"},
    {kCmdPageMerge, "view-restore"},
    {kCmdPageSplitFirst, "view-split-left-right"},
    {kCmdPageSplitFirst + 1, "view-split-top-bottom"},
    {ID_PANE_COPY, "edit-copy"},
    {ID_PANE_SETTINGS, "configure"},
    // Symbol box.
    {kSymbolGoId, "go-jump"},
    {kSymbolSearchId, "system-search"},
    // Bars and panes.
    {kCmdCustomizeBars, "configure-toolbars"},
    {kCmdShowHelpPane, "help-contents"},
};

// Shared by all bars and not reset here, so later buttons and later bars stay silent once the
// notice was written.
std::atomic<bool> g_missingThemeLogged{false};

}  // namespace

std::string GetCommandIconName(UINT id) {
  // The first match wins, so a second row with the same id would have no effect. The ids come from
  // several headers, and a new row must not reuse a value already listed. Several ids may share
  // one name, as the two new-frame commands do.
  for (const CommandIcon& icon : kCommandIcons)
    if (icon.id == id) return icon.name;
  // An empty name is the sign for "no picture" that ApplyCommandIcon tests, so a table row must
  // not carry one.
  return std::string();
}

BOOL ApplyCommandIcon(CToolBar& bar, UINT id) {
  const std::string name = GetCommandIconName(id);
  if (name.empty()) return FALSE;
  if (!IsIconThemeAvailable()) {
    // The exchange sets the flag and returns its old value in one step, so of two threads arriving
    // together only one logs. A separate read and write could let both through.
    if (!g_missingThemeLogged.exchange(true))
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "The icon theme %s is not installed: tool-bar buttons show captions",
                GetIconThemeName().c_str());
    return FALSE;
  }
  // An installed theme may still lack this one picture, so the bar's own result is passed on
  // instead of a plain TRUE.
  return bar.SetButtonIcon(id, name);
}
