#pragma once

// Handlers of the range attributes and the sizes of columns and rows.

#include "channel/operations/request.h"
