#pragma once

// Handlers of the sheet commands: files, copy, move, erase, insert, delete, sort, goal seek, find,
// extract, printing.

#include "channel/operations/request.h"
