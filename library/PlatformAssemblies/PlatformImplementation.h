#pragma once
// The platform implementation of this build's variant (chosen by KESTRANE_PLATFORM).
#if KESTRANE_PLATFORM_ANDROID
#include "library/PlatformAssemblies/Android/PlatformImplementation.h"
#else
#include "library/PlatformAssemblies/Desktop/PlatformImplementation.h"
#endif
