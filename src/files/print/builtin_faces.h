#pragma once

#include "files/print/font_metrics.h"

namespace norvu::inline files {

/// A built-in font: its PostScript name and its measures.
struct ps_builtin_face {
  const char* name;
  const ps_face_measures& measures;
};

/// By family and style, each counted from 0. Widths are indexed by the Latin-1 encoding of our
/// prolog; those of Symbol by its own codes.
extern const ps_builtin_face ps_builtin_faces[ps_builtin_family_count][ps_style_count];

}  // namespace norvu::inline files
