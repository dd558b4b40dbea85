#pragma once

// The settings screen's controller lives with the account panels, whose screen it is.
#include "backend/account/account_panels.h"
