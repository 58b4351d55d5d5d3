/*
 * Turns a surface graph by two angles, which can be typed in degrees or changed by dragging in a
 * preview of a compass. Angles are kept in radians and turned into degrees only for the text
 * fields. A press takes its start from the fields, a drag updates fields and preview together, and
 * nothing reaches the graph until the dialog is applied. The dialog is open to surfaces alone,
 * which is why a change of kind has to update its button.
 */
#include <Xm/DrawingA.h>

#include <algorithm>
#include <cmath>

#include "charts/render/compass.h"
#include "engine/base/number.h"
#include "ui/graphs/dialogs/form_table.h"
#include "ui/graphs/dialogs/graph_dialog.h"
#include "ui/graphs/dialogs/graph_dialogs.h"
#include "ui/graphs/graph_pixmaps.h"
#include "ui/graphs/widget_size.h"
#include "ui/graphs/x_surface.h"
#include "ui/toolkit/text_widget.h"

namespace norvu::inline ui {

namespace {

// Also the key under which the window keeps the dialog, so showing and closing must use the same
// name.
constexpr std::string_view dialog_name = "grotDialog";
constexpr int angle_columns = 8;
constexpr int preview_height = 200;
constexpr int preview_gap = 5;

constexpr double degrees_per_radian = 57.3;
// About 0.36 degrees, so a drag of 100 pixels turns the view by about 36 degrees.
constexpr double radians_per_pixel = 0.006284;
// With the factor above, the limits come out as 1 and 89 degrees.
constexpr double least_angle = 0.017453;
constexpr double greatest_angle = 1.553317;

/// In radians.
struct view_angles {
  double theta = 0;
  double phi = 0;

  bool operator==(const view_angles&) const = default;
};

// Keeps theta between 1 and 89 degrees and phi between -89 and -1. A typed theta of 120 becomes
// 89, and a typed phi of 30 becomes -1.
view_angles limited(view_angles angles) {
  return {std::clamp(angles.theta, least_angle, greatest_angle),
          std::clamp(angles.phi, -greatest_angle, -least_angle)};
}

/// Whole degrees, cut toward zero; an angle that was typed in degrees gives those back.
std::string degrees_text(double radians) {
  constexpr double rounding_allowance = 0.001;
  // Dividing by the factor, storing as a float and multiplying again can turn 30 into slightly
  // less, which would be cut to 29. The allowance takes the sign of the angle, so -30 is protected
  // in the same way.
  return std::to_string(
      num_to_int(radians * degrees_per_radian + std::copysign(rounding_allowance, radians)));
}

class rotate_dialog : public graph_dialog {
 public:
  rotate_dialog(graph_window& editor, std::string_view name)
      : graph_dialog{editor, name, help_topic::graph_rotate} {
    form_arrange_table({{theta_, phi_}, {separator_}});
    add_callback(preview_, XmNexposeCallback, [this] { draw_preview(); });
    add_callback(preview_, XmNresizeCallback, [this] { draw_preview(); });
    // A press of any button sets the starting point, but motion is reported only while the first
    // button is held.
    add_event_handler(preview_, ButtonPressMask, [this](XEvent& event) { grab(event.xbutton); });
    add_event_handler(preview_, Button1MotionMask, [this](XEvent& event) { drag(event.xmotion); });
  }

  void fill() override { show_angles({graph().rotate_theta, graph().rotate_phi}); }

 private:
  bool store(graph_def& graph) override {
    std::optional<double> theta, phi;
    // These reads only check the fields; the values are taken by `typed_angles` below. Returning
    // before the first write leaves the graph as it was.
    if (!read_number(theta_.text, "Theta", theta) || !read_number(phi_.text, "Phi", phi)) {
      return false;
    }
    const view_angles angles = limited(typed_angles());
    graph.rotate_theta = static_cast<float>(angles.theta);
    graph.rotate_phi = static_cast<float>(angles.phi);
    angles_ = angles;
    draw_preview();
    return true;
  }

  view_angles typed_angles() const {
    return {text_get_number(theta_.text) / degrees_per_radian,
            text_get_number(phi_.text) / degrees_per_radian};
  }

  void show_angles(view_angles angles) {
    angles_ = angles;
    text_set(theta_.text, degrees_text(angles.theta));
    text_set(phi_.text, degrees_text(angles.phi));
    draw_preview();
  }

  // Starts from the fields, so angles that were typed but not applied are where the drag begins.
  void grab(const XButtonEvent& press) {
    pointer_ = device_point_at(press.x, press.y);
    angles_ = typed_angles();
  }

  void drag(const XMotionEvent& motion) {
    const device_point from = std::exchange(pointer_, device_point_at(motion.x, motion.y));
    // Moving left or up increases the angles: 10 pixels to the left add 0.06284 radians to theta,
    // about 3.6 degrees. The sum uses `angles_` and not the text, because steps of less than a
    // degree would be lost in whole degrees.
    const view_angles turned = limited({angles_.theta + (from.x - pointer_.x) * radians_per_pixel,
                                        angles_.phi + (from.y - pointer_.y) * radians_per_pixel});
    // At a limit the angles stop changing, and the fields and the preview are left alone.
    if (turned != angles_) show_angles(turned);
  }

  void draw_preview() {
    // Without a realized widget there is nothing to show the picture in; the expose callback draws
    // it later.
    if (!is_open() || !XtIsRealized(preview_)) return;
    picture_.resize(widget_size(preview_));
    const auto surface = x_surface_create(graph_character_size(window()), picture_,
                                          [this] { picture_.show_in(preview_); });
    compass_render(sheet(), *surface, angles_.theta, angles_.phi);
  }

  view_angles angles_;
  device_point pointer_{};
  x_picture picture_;

  Widget form_ = create_form(dialog(), "grotForm", 0);
  labeled_text theta_ = create_table_field(form_, "grotTheta", angle_columns);
  labeled_text phi_ = create_table_field(form_, "grotPhi", angle_columns);
  Widget separator_ = create_table_separator(form_, "grotSep0");
  // Takes the room left below the separator, so the separator has to be declared before it.
  Widget preview_ = create_managed(
      XmCreateDrawingArea, form_, "grotDA",
      attach_top(separator_, preview_gap) + attach_left() + attach_right() + attach_bottom() +
          arg_list{
              {XmNwidth, preview_height}, {XmNheight, preview_height}, {XmNtraversalOn, false}});
};

}  // namespace

void rotdialog_show(graph_window& editor) {
  graph_dialog_show<rotate_dialog>(editor, dialog_name);
}

// Has to be called after the graph's type has changed, since it reads the type from the working
// copy.
void rotdialog_update_button(graph_window& editor) {
  const bool is_surface = graphwin_graph(editor).type == graph_type::surface;
  set_sensitive(editor.rotate_button, is_surface);
  // Uses `find` because indexing would add an empty entry for a dialog that was never shown.
  const auto dialog = editor.dialogs.find(dialog_name);
  if (!is_surface && dialog != editor.dialogs.end()) dialog->second->close();
}

}  // namespace norvu::inline ui
