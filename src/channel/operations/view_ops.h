#pragma once

// Handlers of the view and window requests: the cursor, scrolling, titles, messages, picks, the
// window title and NorvQuit.

#include "channel/operations/request.h"
