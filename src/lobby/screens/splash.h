#pragma once

// The splash screen's controller is the start-up flow itself, which lives with the backend's start-up.
#include "backend/startup/splash_flow.h"
