/*
 * Gives the reports access to a few settings without handling the frame's structures themselves.
 * The page, colour and tick pane getters read the values the frame holds in memory, and the
 * setters change memory and the stored key together. The futures finance switch takes another
 * path: it is read from the login's user information on every call.
 */
#include "trade/ReportFrameSettings.h"

#include <array>
#include <cstdlib>

#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"

namespace {

constexpr const char* kShowFutureFinKey = "ShowFutureFin";
constexpr int kUserInfoSize = 1024;
constexpr BOOL kDefShowFutureFin = TRUE;

// A value of the frame kept in memory (the frame writes it at its close) and in its key at once, so a page opened
// before the close reads it too.
void SetFrameValue(CMainFrame* frame, int FrameSettingValues::*field, const char* name, int value) {
  if (frame == nullptr) return;
  frame->ChangeSettingValues().*field = value;
  frame->GetFrameSettings().SaveInt(name, value);
}

}  // namespace

int GetFrameMatchPage(const CMainFrame* frame) { return frame != nullptr ? frame->GetSettingValues().matchPage : 0; }

void SetFrameMatchPage(CMainFrame* frame, int value) {
  SetFrameValue(frame, &FrameSettingValues::matchPage, kValMatchPage, value);
}

int GetFrameFXOIPage(const CMainFrame* frame) { return frame != nullptr ? frame->GetSettingValues().fxoiPage : 0; }

void SetFrameFXOIPage(CMainFrame* frame, int value) {
  SetFrameValue(frame, &FrameSettingValues::fxoiPage, kValFXOIPage, value);
}

int GetFrameMatchColorSet(const CMainFrame* frame) {
  return frame != nullptr ? frame->GetSettingValues().matchColorSet : 0;
}

void SetFrameMatchColorSet(CMainFrame* frame, int value) {
  SetFrameValue(frame, &FrameSettingValues::matchColorSet, kValMatchColorSet, value);
}

int GetFrameShowTickPane(const CMainFrame* frame) {
  return frame != nullptr ? frame->GetSettingValues().showTickPane : 0;
}

BOOL GetFrameShowFutureFin(const CMainFrame* frame) {
  // The frame serves only as a condition here; the value does not come from it.
  if (frame == nullptr) return kDefShowFutureFin;
  // Zero-filled, so the first character tells an empty answer from a real one.
  std::array<char, kUserInfoSize> buffer{};
  if (!KVSGetUserInfo(KVS_USER_BY_KEY, buffer.data(), kUserInfoSize, kShowFutureFinKey) || buffer[0] == '\0')
    return kDefShowFutureFin;
  // The text is read as a number: "0" and text that does not start with a number give FALSE, while
  // "1" or "2" gives TRUE.
  return std::atoi(buffer.data()) != 0 ? TRUE : FALSE;
}
