#pragma once
// Whether the user's account has the second family of groups (group type 101): its login value "Features"
// names the code ZEP01. The quote table and its wizard offer those groups only then.

bool HasSecondGroupsFeature();
