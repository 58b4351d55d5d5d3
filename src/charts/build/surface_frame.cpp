/*
 * Draws what surrounds a rotated surface: two walls, the grids on them and on the floor, three
 * axes and the title. The axes are divided into ticks first, and the range of those ticks gives
 * the corners of walls and grids. Walls and grids are built in data coordinates and rotated
 * together. The axes join the list after that rotation, since each is brought into the view in its
 * own way; added earlier, they would be rotated twice.
 */
#include "charts/build/surface_frame.h"

#include "charts/build/axis.h"
#include "charts/build/frame.h"
#include "charts/geometry/projection.h"
#include "charts/objects/link.h"
#include "charts/objects/polygon.h"

namespace norvu::inline charts {

namespace {

// Titles are placed by parts of the axis's box: the X title has its corner (0, 0) at 0.7 of the
// width and half the height.
constexpr alignment x_title_place{{0.7, 0.5}, {0, 0}};
constexpr alignment y_title_place{{0.3, 0.5}, {1, 0.5}};

class surface_frame {
 public:
  surface_frame(const chart_context& context, const dataset_data& data, const box3d& box)
      : context_{context},
        graph_{context.graph},
        data_box_{box},
        view_{view_of(box)},
        x_{axis_divide(graph_.x, data.x, box3d_range(box, &vec3::x), "X axis")},
        y_{axis_divide(graph_.y, data.y, box3d_range(box, &vec3::y), "Y axis")},
        z_{axis_divide(graph_.z, data.z, box3d_range(box, &vec3::z), "Z axis")},
        min_{x_.ticks.range.min, y_.ticks.range.min, z_.ticks.range.min},
        max_{x_.ticks.range.max, y_.ticks.range.max, z_.ticks.range.max} {}

  drawing build() const {
    displist_func frame = walls_and_grids();
    frame.rotate(view_);
    frame.append(floor_axis(graph_.x, x_, &vec3::x, axis_side::bottom, x_title_place));
    frame.append(floor_axis(graph_.y, y_, &vec3::y, axis_side::left, y_title_place));
    frame.append(upright_axis());
    return link_new(std::move(frame), graph_title(context_), align::above);
  }

 private:
  projection view_of(const box3d& box) const {
    return {box, graph_.rotate_theta, graph_.rotate_phi};
  }

  /// The wall from that corner of the floor to the far one.
  poly_func wall(const vec3& foot, const graph_axis& settings) const {
    return poly_func{{foot, {max_.x, max_.y, min_.z}, max_, {foot.x, foot.y, max_.z}},
                     brush_solid(1, context_.color(settings.grid_color))};
  }

  displist_func walls_and_grids() const {
    // Each plane is a box without thickness: the floor at the lowest Z, the back at the highest Y,
    // the side at the highest X. `grid_lines_make` reads the constant coordinate from the plane's
    // `min`.
    const box3d floor = box3d_between(min_, {max_.x, max_.y, min_.z});
    const box3d back = box3d_between({min_.x, max_.y, min_.z}, max_);
    const box3d side = box3d_between({max_.x, min_.y, min_.z}, max_);
    displist_func list = displist_of(wall(back.min, graph_.x), wall(side.min, graph_.y));
    const auto add_grid = [&](const graph_axis& settings, const axis_division& division,
                              box_coordinate along, box_coordinate across, const box3d& plane) {
      if (!settings.grid_lines) return;
      list.append(grid_lines_make(division.ticks.values, along, across, plane,
                                  context_.color(settings.grid_color)));
    };
    // Each axis has lines on the two planes that it runs along, and they meet at the common edge:
    // an X tick crosses the floor in Y and goes on up the back wall in Z.
    add_grid(graph_.x, x_, &vec3::x, &vec3::y, floor);
    add_grid(graph_.x, x_, &vec3::x, &vec3::z, back);
    add_grid(graph_.y, y_, &vec3::y, &vec3::x, floor);
    add_grid(graph_.y, y_, &vec3::y, &vec3::z, side);
    add_grid(graph_.z, z_, &vec3::z, &vec3::x, back);
    add_grid(graph_.z, z_, &vec3::z, &vec3::y, side);
    return list;
  }

  /// An axis is built through the origin, which may lie too far from the data for single
  /// precision. So it is projected in a box that has the origin on its edge, and then moved.
  drawing floor_axis(const graph_axis& settings, const axis_division& division,
                     box_coordinate along, axis_side side, const alignment& title_place) const {
    box3d near_origin = box3d_unit;
    box3d_set_range(near_origin, along, box3d_range(data_box_, along));
    const projection own_view = view_of(near_origin);
    vec3 start;
    start.*along = min_.*along;
    // Both points are the low end of the axis, once in the frame's view and once in the axis's
    // own. If they are projected to (3, 1) and (1, 2), the axis moves by (2, -1).
    const vec3 shift = vec3_sub(view_.project_3d(min_), own_view.project_3d(start));

    // The title is left out here and linked after the rotation and the shift, so that it is placed
    // by the projected axis and is not itself rotated.
    graph_axis untitled = settings;
    untitled.label.clear();
    drawing axis = axis_new(context_, untitled, division, side);
    axis->rotate(own_view);
    // The shift is in projected units, so it must follow the rotation.
    axis->transform(xform_translate(shift.x, shift.y));
    return link_new(std::move(axis), axis_title(context_, settings), title_place);
  }

  // The Z axis is not rotated. It is built flat, stretched to the projected height of the edge at
  // the highest X and lowest Y, and moved there.
  drawing upright_axis() const {
    const vec3 foot = view_.project_3d({max_.x, min_.y, min_.z});
    const vec3 top = view_.project_3d({max_.x, min_.y, max_.z});
    drawing axis = axis_new(context_, graph_.z, z_, axis_side::right);
    // The low end goes to 0 first, so that the scaling leaves it in place. With Z from 10 to 20,
    // and the foot and top at heights 1 and 3, the scale is 2 / 10 = 0.2, and Z 15 becomes 5, then
    // 1, then 2.
    axis->transform(xform_translate(0, -min_.z));
    axis->transform(xform_scale(1, (double{top.y} - foot.y) / (double{max_.z} - min_.z)));
    axis->transform(xform_translate(foot.x, foot.y));
    return axis;
  }

  // The order of the members matters, as they are initialised in it: the view reads `graph_`, and
  // the corners read the three divisions. The context and graph are held by reference and must
  // outlive the object.
  const chart_context& context_;
  const graph_def& graph_;
  box3d data_box_;
  projection view_;
  axis_division x_;
  axis_division y_;
  axis_division z_;
  /// The corners of the box that the ticks span.
  vec3 min_;
  vec3 max_;
};

}  // namespace

drawing surface_frame_new(const chart_context& context, const dataset_data& data,
                          const box3d& box) {
  return surface_frame{context, data, box}.build();
}

}  // namespace norvu::inline charts
