#pragma once

// Handlers of the settings requests: sheet, cell, page and print defaults, import characters,
// recalculation and colours.

#include "channel/operations/request.h"
