#pragma once

#include "charts/objects/draw_obj.h"
#include "charts/style/font.h"

namespace norvu::inline charts {

/// The drawing of a text with markup; its first baseline starts at the origin.
///
/// "^" raises and "_" lowers the next character or {group}, but "^" at the start of a line centres
/// the lines. A newline or "\n" ends a line, and a backslash takes any other character literally.
/// Faulty markup is reported, and still gives a label.
drawing label_text_make(chart_surface& surface, std::string_view text, const text_style& style);

/// The label with an unseen margin of a tenth of its size.
drawing label_box(drawing label);

}  // namespace norvu::inline charts
