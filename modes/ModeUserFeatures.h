#pragma once
// The feature codes of the logged-in user (the login service's ';'-separated "Features" value) that decide what
// some settings pages offer: the second group family, the second family of alert groups.

// TRUE when the user's features hold the code.
bool ModeUserHasFeature(const char* code);
