/*
 * Builds chart drawings, sends them to one of several outputs and compares the result with exact
 * expected values. The fixture measures and draws on a recording surface, so positions can be read
 * back as whole pixels. Its helpers turn one drawing into a piece list, PostScript or editable
 * PostScript, while a captured error tells which message a fault raised. Tests on splines, colour
 * ramps, picking and marker bitmaps read the computed values directly. Expected strings count
 * every space and line break, so a change of output format shows up here first.
 */
#include <gtest/gtest.h>

#include "charts/geometry/spline.h"
#include "charts/objects/clip.h"
#include "charts/objects/display_list.h"
#include "charts/objects/label.h"
#include "charts/objects/link.h"
#include "charts/objects/marker.h"
#include "charts/objects/point.h"
#include "engine/base/report.h"
#include "files/print/postscript.h"
#include "support/recording_surface.h"

using namespace norvu;

namespace {

constexpr color_cell red{{1, 0, 0}, 3};

/// In 10-point Courier a character is 6 pixels wide; a line has 9 above its baseline and 2 below.
constexpr text_style courier{red, {1, 1, 2}};

class Objects : public ::testing::Test {
 protected:
  drawing label(std::string_view text) { return label_text_make(surface, text, courier); }

  /// "text@x,y" for each piece, with y growing downward.
  std::string pieces(const drawing& object) {
    // Objects have y growing upwards and the surface has it growing downwards, so the view flips
    // y. A superscript raised by 5 therefore reads as -5.
    draw(object, xform_scale(1, -1));
    std::string all;
    for (const auto& piece : surface.labels) {
      all += (all.empty() ? "" : " ") + piece.text + (piece.vertical ? "|" : "@") +
             std::to_string(piece.start.x) + "," + std::to_string(piece.start.y);
    }
    return all;
  }

  // Clears the surface first, so that at(0) in a test means the first item of the latest drawing.
  // The pick list is not cleared here, and targets of an earlier draw in the same test could still
  // be found.
  void draw(const drawing& object, const xform& view = {}, const box3d* visible = nullptr) {
    surface.clear({});
    object->draw(view, {surface, picks, visible});
  }

  // Uses the identity view, so the numbers in the text are the object's own coordinates with y
  // negated: a point (0, 1) is written as "0 -1".
  static std::string postscript(const drawing& object) {
    ps_ctx ps;
    object->postscript({}, ps);
    return ps.text;
  }

  static std::string editable(const drawing& object) {
    editable_page page{{}, {rgb_white, 1}};
    object->editable_postscript({}, page);
    return page.text;
  }

  test::recording_surface surface{device_size{100, 100}};
  pick_list picks;
  error_capture errors;
};

TEST_F(Objects, MarkupRaisesLowersEscapesAndBreaksLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"x^2y", "x@0,0 2@6,-5 y@12,0"},
      {"H_2O", "H@0,0 2@6,5 O@12,0"},
      {"10^{-7}m", "10@0,0 -7@12,-5 m@24,0"},
      {R"(a\^b\\c^_d})", R"(a^b\cd}@0,0)"},
      {R"(a\nbbb)", "a@0,0 bbb@0,11"},
      {"^a\nbbb", "a@0,0 bbb@-6,11"},
      {"a^2\nb", "a@0,0 2@6,-5 b@0,11"},
      {"{a\nb}c", "a@0,-11 b@0,0 c@6,0"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(pieces(label(text)), expected) << text;
  EXPECT_EQ(errors.reported(), std::nullopt);
  // An empty label draws no piece but still takes the height of one line.
  EXPECT_EQ(label("")->bound({}, extents::pixels).height(), 11);

  // After a quarter turn the text runs upwards: the advance of 6 becomes y = -6, and the raise of
  // 5 becomes x = -5.
  drawing upright = label("x^2");
  upright->transform(xform_rotate(chart_pi / 2));
  EXPECT_EQ(pieces(upright), "x|0,0 2|-5,-6");
}

TEST_F(Objects, FaultyMarkupIsReportedAndStillShown) {
  // Whatever the fault, the readable part must appear at its usual place, so one expected string
  // serves all cases.
  const std::pair<const char*, message> cases[] = {
      {"x^", message::line_ends_with_superscript}, {"x_", message::line_ends_with_subscript},
      {"x\\", message::line_ends_with_backslash},  {"{x", message::mismatched_braces},
      {"_x", message::line_begins_with_subscript}, {"x^}", message::misplaced_brace},
      {"x_\n", message::misplaced_newline},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_EQ(pieces(label(text)), "x@0,0") << text;
    EXPECT_EQ(errors.reported(), fault) << text;
  }
  // Deep nesting must not exhaust the stack, as a parser that calls itself once per brace might.
  EXPECT_EQ(pieces(label(std::string(200'000, '{') + "x")).substr(0, 2), "x@");
}

TEST_F(Objects, ALinkPlacesByBoxesAndItsCopyOutlivesIt) {
  // The copy is assigned inside the block and used after the link is gone, so it must hold all its
  // parts itself.
  drawing copy;
  {
    link_func link{label_box(label("abcde"))};
    link.attach(label("r"), align::right);
    link.attach(label("u"), {{0, 0}, {0, 1.2}});
    // The box around "abcde" starts at x = -2. Fraction 1 of the attached label, its right edge,
    // is put there, and being 6 wide it starts at -2 - 6 = -8. Its y stays at 0 in spite of the
    // 5s.
    link.attach(label("k"), {{0, 5}, {1, 5}, false, true});
    copy = link;
  }
  // A shift of a quarter pixel vanishes in the rounding, so the expected positions are whole
  // numbers.
  copy->transform(xform_translate(0.25, -0.25));
  EXPECT_EQ(pieces(copy), "abcde@0,0 r@33,0 u@-2,14 k@-8,0");
  // Counted by positions alone, labels have no extent; their size exists only in pixels.
  EXPECT_FALSE(copy->bound({}, extents::positions).valid);
}

TEST_F(Objects, WhatIsHiddenOrOutOfSightIsNotDrawn) {
  const drawing line = line_segment({0, 0}, {5000, 12.7}, brush_solid(1, red));
  // The line stays below y = 13 and this box begins at y = 50, so the two do not overlap and the
  // list skips the line.
  const box3d elsewhere = box3d_between({0, 50}, {9, 59});
  draw(displist_of(line), {}, &elsewhere);
  EXPECT_TRUE(surface.blank());

  const drawing hidden = nodraw_func{line};
  draw(hidden);
  EXPECT_TRUE(surface.blank());
  EXPECT_EQ(postscript(hidden), "");
  // Hiding affects output only. The bound is still the full 5000, so a hidden object can reserve
  // space.
  EXPECT_EQ(hidden->bound({}, extents::pixels).width(), 5000);

  const drawing clipped = clip_func{line, rect_new({10, 0}, {30, 40})};
  draw(clipped);
  // The far end is limited to 4000 in x, and 12.7 is cut to 12. The clip rectangle gets 5 pixels
  // more on each side, from 10 - 5 = 5 with width 20 + 2 * 5 = 30, while the bound keeps the exact
  // 20.
  EXPECT_EQ(surface.lines.at(0).points.back(), (device_point{4000, 12}));
  EXPECT_EQ(surface.clips.at(0).x, 5);
  EXPECT_EQ(surface.clips.at(0).width, 30);
  EXPECT_EQ(clipped->bound({}, extents::pixels).width(), 20);
}

TEST_F(Objects, AnOperationThatAClassLacksIsReported) {
  label("a")->append(label("b"));
  EXPECT_EQ(errors.reported(), message::unknown_object_command);
}

TEST_F(Objects, ASplinePassesThroughItsPointsAndNeedsTwo) {
  const device_point pixels[] = {{0, 0}, {100, 100}, {200, 0}};
  const auto samples = line_smooth_points(pixels);
  // Ten steps for each of the two spans, plus the starting point, give 21 samples. Halfway along
  // the first span the curve is at 68.75, above the straight line's 50, and is cut to 68.
  ASSERT_EQ(samples.size(), 21U);
  EXPECT_EQ(samples[5], (device_point{50, 68}));
  EXPECT_EQ(samples[10], pixels[1]);
  // A single point has no span to smooth and comes back alone.
  EXPECT_EQ(line_smooth_points({pixels, 1}).size(), 1U);

  line_brush smooth = brush_solid(2, red);
  smooth.spline = true;
  EXPECT_EQ(postscript(line_func{{{0, 1}, {3, 7}, {6, 1}}, smooth}),
            "0 -1 moveto\n1 -4 2 -7 3 -7 curveto\n4 -7 5 -4 6 -1 curveto\n"
            "C3 2 setlinewidth\nLS2\nstroke\n");
}

TEST_F(Objects, ALongPathIsStrokedInPiecesThatJoin) {
  // The path is stroked after 500 segments, and the next piece starts with a moveto to the point
  // just reached, so no gap appears at 500 or 1000.
  point_list points;
  for (int i = 0; i < 1200; ++i) points.add(vec3(i, 1));
  const std::string text = postscript(line_func{points, brush_solid(1, red)});
  EXPECT_NE(
      text.find("500 -1 lineto\nC3 1 setlinewidth\nLS2\nstroke\n500 -1 moveto\n501 -1 lineto"),
      std::string::npos);
  EXPECT_NE(text.find("stroke\n1000 -1 moveto"), std::string::npos);
}

TEST_F(Objects, PolygonsTextsAndMarkersInPostScript) {
  EXPECT_EQ(postscript(poly_func{{{0, 1}, {2, 1}, {2, 3}}, brush_solid(1, red), fill_solid(red)}),
            "C3 1 setlinewidth\nLS2\n1 0 0 SC\n0 -1 2 -1 2 -3 3 GrPatch\n"
            "0 -1 moveto\n2 -1 lineto\n2 -3 lineto\n0 -1 lineto\nclosepath\n"
            "C3 1 setlinewidth\nLS2\nstroke\n");

  // The parenthesis in the text must be escaped, or it would end up as part of PostScript's own
  // string syntax. Text is turned by a matrix, the marker by "90 rotate".
  drawing turned = displist_of(label("a(b"), mark_func{{}, marker_get(4), red});
  turned->transform(xform_compose(xform_rotate(chart_pi / 2), xform_translate(5, 6)));
  EXPECT_EQ(postscript(turned),
            "gsave\nC3 F112 5 -6 translate\n[ 0 1 -1 0 0 0 ] concat\n(a\\(b) 0 -0 S\nR\n"
            "gsave\nC3 5 -6 translate\n90 rotate\nM4\nR\n");
  draw(turned);
  // PostScript keeps marker 4 and rotates it, whereas the surface gets another style, 6, for the
  // turned shape.
  EXPECT_EQ(surface.markers.at(0).style, 6);
}

TEST_F(Objects, EditablePostScriptAndDebugDescriptions) {
  // The marker on the line's only point becomes an object of its own, moved to (1, 2) by its
  // matrix.
  const line_func line{{{1, 2}}, {&line_style_get(3), 2, red, &marker_get(3)}};
  const std::string colors =
      "%I cfg Red\n1.000 0.000 0.000 SetCFg\n%I cbg White\n1.000 1.000 1.000 SetCBg\n";
  EXPECT_EQ(editable(line),
            "Begin %I MLine\n%I b 13107\n2 0 0 [2 2 2 2 2 2 2 2] 15 SetB\n" + colors +
                "none SetP %I p n\n%I t\n[ 1 0 0 1 0 0 ] concat\n%I 1\n1 2\n1 MLine\nEnd\n\n"
                "Begin %I Elli\n%I b 65535\n1 0 0 [] 0 SetB\n" +
                colors + "%I p\n1 SetP\n%I t\n[ 1 0 0 1 1 2 ] concat\n%I\n 0 0 2 2\nElli\nEnd\n\n");
  // The real tab in the label comes out as a backslash and a t, and the text is written in black
  // although its style is red.
  EXPECT_EQ(editable(label_text_make(surface, "a\t", {red, {2, 4, 1}})),
            "Begin %I Text\n%I cfg Black\n0 0 0 SetCFg\n%I f *-times-bold-i-*-140-*\n"
            "/Times-BoldItalic 14 SetF\n%I t\n[ 1.000 0 0 1.000 0 0 ] concat\n%I\n[\n(a\\t)\n"
            "] Text\nEnd\n\n");

  std::string out;
  // The last two lists are the anchors as fractions of a box: the middle of the parent's top edge,
  // then the middle of the child's bottom edge.
  link_new(tack_func{{1, 2}}, mark_func{{1, 2}, marker_get(2), red}, align::above).print(out);
  EXPECT_EQ(out,
            "( LINK [ 1.000 0.000 0.000 1.000 0.000 0.000 ]\n( 1.000000, 2.000000 )"
            "( ( MARKER 2 1.000 2.000 )\n )\n( ( 0.500000, 1.000000 ) )\n"
            "( ( 0.500000, 0.000000 ) )\n )\n");
}

TEST_F(Objects, AFacetIsShadedByItsNormalIfItHasOne) {
  const color_cell shades[] = {{{}, 1}, {{}, 2}, {{}, 3}};
  const auto shade_of = [&](point_list points) {
    poly_func facet{std::move(points), {}, fill_solid({{}, 9})};
    facet.shade_by_light(shades);
    draw(facet, xform_scale(9, 9));
    return surface.polygons.at(0).color.index;
  };
  // The first two facets differ only in the y of their normals, (0, -1, 1) against (0, 1, 1), and
  // get different shades. Points on one line have no normal, so the third keeps its own fill, 9,
  // and raises an error.
  EXPECT_EQ(shade_of({{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}), 3);
  EXPECT_EQ(shade_of({{0, 0, 0}, {1, 0, 0}, {0, 1, -1}}), 2);
  EXPECT_EQ(shade_of({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), 9);
  EXPECT_EQ(errors.reported(), message::too_few_plane_points);
}

TEST_F(Objects, PickingPrefersTheInsideOfAPolygonAndThenTheLaterTarget) {
  const auto row = [](int number) { return pick_info{{number, 0}, {number, 1}}; };
  draw(displist_of(selpoly_func{rect_new({0, 0}, {40, 40}), row(1)},
                   selpoint_func{{21, 20}, row(2)}, selpoint_func{{60, 10}, row(3)},
                   selpoint_func{{60, 30}, row(4)}));
  // Inside the rectangle its distance is 0, which beats the point one pixel away. At (21, 20) both
  // are at 0 and the later wins, as it does at (60, 20), 10 from either point. At (43, 0) the edge
  // is 3 away and still nearest.
  EXPECT_EQ(picks.nearest(20, 20), row(1));
  EXPECT_EQ(picks.nearest(21, 20), row(2));
  EXPECT_EQ(picks.nearest(60, 20), row(4));
  EXPECT_EQ(picks.nearest(43, 0), row(1));
}

TEST_F(Objects, RampsRunThroughTheirStopsAndThinOutEvenly) {
  const color_ramp rainbow = gcolor_ramp_alloc(surface, graph_shade::by_height, red.rgb);
  EXPECT_EQ(rainbow.front().rgb, (color_rgb{1, 0, 1}));
  EXPECT_EQ(rainbow.back().rgb, red.rgb);
  EXPECT_EQ(gcolor_ramp_alloc(surface, graph_shade::none, red.rgb)[9].rgb, red.rgb);

  // With three colours to spend, the stops fall on cells 0, 16 and 31 and each cell takes the
  // nearest. Cell 8 is equally far from 0 and 16 and takes the lower; cell 23 is 7 from 16 and 8
  // from 31.
  surface.free_colors = 3;
  const color_ramp sparse = gcolor_ramp_alloc(surface, graph_shade::light, {0, 0, 0});
  for (int cell = 0; cell < ramp_count; ++cell) {
    EXPECT_FLOAT_EQ(sparse[cell].rgb.green, cell <= 8 ? 0 : cell <= 23 ? 16 / 31.0 : 1) << cell;
  }
}

TEST(Markers, AHollowShapeMasksItsInsideAndATriangleCanBeInverted) {
  // Row 3 has a gap in the bits that the mask closes, so what lies behind a hollow marker does not
  // show through it.
  const marker_picture& diamond = marker_get(graph_marker::diamond).picture;
  EXPECT_EQ(diamond.bits[3], 0b011000110);
  EXPECT_EQ(diamond.mask[3], 0b011111110);
  const marker_picture& filled = marker_filled(marker_get(graph_marker::inverted_triangle)).picture;
  // Upside down, the wide row is near the top and the single-pixel tip at row 8. The hot spot at
  // row 3 lies close to the wide side.
  EXPECT_EQ(filled.bits[2], 0b011111110);
  EXPECT_EQ(filled.bits[8], 0b000010000);
  EXPECT_EQ(filled.hot_y, 3);
}

}  // namespace
