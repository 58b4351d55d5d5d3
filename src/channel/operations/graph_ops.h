#pragma once

// Handlers of the graph requests: GGenChar to GWindow, V3GDataChar and GEdit.

#include "channel/operations/request.h"
