#pragma once
// The name tables live below every engine module (math and input use them too).
#include "engine/base/EnumNames.h"
