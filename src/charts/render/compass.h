#pragma once

#include "charts/chart_surface.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline charts {

/// Draws the preview of the Rotate dialog: the back of a cube and its axes, seen at those angles
/// (in radians). Errors go to the sheet's dialog.
void compass_render(sheet_id sheet, chart_surface& surface, double theta, double phi);

}  // namespace norvu::inline charts
