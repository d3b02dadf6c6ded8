#pragma once
// The page files a main frame opens and keeps: page addresses of page files, default pages, common pages, the
// auto-play lists and the move of the user's folder.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <string>

class CPlayList;
class CWnd;

struct FramePageServices {
  // A page file's path made a page address (CkvApp::ResolvePageFile); FALSE when the path names no page file.
  std::function<bool(const std::string& path, std::string& link)> resolvePageFile;
  // Told of every address the frame opens through its page template, with the workspace it opens in, before
  // the open (whose result the caller gets).
  std::function<void(int workspace, const std::string& link)> pageOpening;
  // The page the configuration gives a symbol's type (kind 1: first page, 0: second); empty when none.
  std::function<std::string(const std::string& symbol, int kind)> defaultSymbolPage;
  // Whether a file of the system store (its name) is one of the configuration's default pages.
  std::function<bool(const std::string& name)> isDefaultSystemPage;
  // The auto-play lists of the stock manager's collection: a frame's list (none when it has not picked one),
  // and the auto-play dialog over a frame's list (true on OK).
  std::function<const CPlayList*(int frameNumber)> autoPlayList;
  std::function<bool(CWnd* owner, int frameNumber)> runAutoPlayDialog;
  // Where the user's settings are kept changed: the frame manager copies the frames' registry settings and the
  // user's files from one user folder to the other; then the page-number and auto-play list files rewrite the
  // paths that name the old folder.
  std::function<void(const std::string& oldFolder, const std::string& newFolder)> moveUserData;
  std::function<void(const std::string& oldFolder, const std::string& newFolder)> relocateUserPaths;
  // The common-page file of the user's folder (CommonPage.xml); empty: the frame has no common pages.
  std::function<std::string()> commonPageFile;
};

const FramePageServices& GetFramePageServices();
