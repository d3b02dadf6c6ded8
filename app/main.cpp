// The program's entry lives in the platform layer (it creates the Qt application and runs theApp); this file
// only makes sure the application object of this program is linked in.
#include "app/kvApp.h"

extern const CkvApp* const kLinkedApplication;
const CkvApp* const kLinkedApplication = &theApp;
