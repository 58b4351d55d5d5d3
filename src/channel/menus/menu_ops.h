#pragma once

// Handlers of the requests for host menus, buttons and dialogs.

#include "channel/operations/request.h"
