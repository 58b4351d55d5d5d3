#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "charts/geometry/xform.h"
#include "charts/style/color.h"

// A chart is a tree of drawing objects. An object works in the coordinates of its parent, and the
// `view` that it is given maps those to the device.

namespace norvu::inline files {
struct ps_ctx;
}  // namespace norvu::inline files

namespace norvu::inline charts {

class chart_surface;
class drawing;
class pick_list;
class projection;

/// Whether a bounding box includes what has a size in pixels: texts and the symbols of markers.
enum class extents { positions, pixels };

struct draw_target {
  chart_surface& surface;
  pick_list& picks;
  /// If set, objects that lie outside this box of the device are left out.
  const box3d* visible = nullptr;
};

/// A drawing in the PostScript dialect that a drawing editor can read back.
struct editable_page {
  std::string text;
  color_cell background;
  bool monochrome = false;
};

/// An operation that a class does not answer reports "unknown object command" and does nothing.
class draw_obj {
 public:
  virtual ~draw_obj() = default;

  virtual std::string_view class_name() const = 0;
  virtual std::unique_ptr<draw_obj> copy() const = 0;

  virtual void append(drawing member);
  virtual void transform(const xform& by);
  /// Replaces each point by its image in the plane.
  virtual void rotate(const projection& by);

  virtual box3d bound(const xform& view, extents with) const = 0;
  bool hit(const box3d& device_box, const xform& view) const;

  void draw(const xform& view, const draw_target& target) const;
  virtual void postscript(const xform& view, ps_ctx& ps) const = 0;
  virtual void editable_postscript(const xform& view, editable_page& page) const = 0;
  /// Appends a description for debugging.
  virtual void print(std::string& out) const;

 protected:
  /// Draws an object that is known to be visible.
  virtual void paint(const xform& view, const draw_target& target) const = 0;

 private:
  void unanswered() const;
};

/// Gives the class `Self` its `copy`.
template <class Self, class Base = draw_obj>
class copyable : public Base {
 public:
  using Base::Base;

  std::unique_ptr<draw_obj> copy() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

/// Holds an object of any class as a value: a copy is a deep one.
class drawing {
 public:
  /// The empty object.
  drawing();
  template <std::derived_from<draw_obj> Object>
  drawing(Object object) : object_{std::make_unique<Object>(std::move(object))} {}

  drawing(const drawing& other) : object_{other->copy()} {}
  drawing(drawing&&) noexcept = default;
  drawing& operator=(drawing other) noexcept {
    object_ = std::move(other.object_);
    return *this;
  }

  draw_obj* operator->() { return object_.get(); }
  const draw_obj* operator->() const { return object_.get(); }

 private:
  std::unique_ptr<draw_obj> object_;
};

/// What can be measured but leaves no mark.
class unseen_obj : public draw_obj {
 public:
  void postscript(const xform&, ps_ctx&) const override {}
  void editable_postscript(const xform&, editable_page&) const override {}

 protected:
  void paint(const xform&, const draw_target&) const override {}
};

class nullobj_func final : public copyable<nullobj_func, unseen_obj> {
 public:
  std::string_view class_name() const override { return "nullobj_func"; }
  void transform(const xform&) override {}
  void rotate(const projection&) override {}
  box3d bound(const xform&, extents) const override { return {}; }
};

/// Takes the room of another object without showing it.
class nodraw_func final : public copyable<nodraw_func, unseen_obj> {
 public:
  explicit nodraw_func(drawing hidden) : hidden_{std::move(hidden)} {}

  std::string_view class_name() const override { return "nodraw_func"; }
  void append(drawing member) override { hidden_->append(std::move(member)); }
  void transform(const xform& by) override { hidden_->transform(by); }
  void rotate(const projection& by) override { hidden_->rotate(by); }
  box3d bound(const xform& view, extents with) const override { return hidden_->bound(view, with); }
  void print(std::string& out) const override { hidden_->print(out); }

 private:
  drawing hidden_;
};

/// Where the view puts a point on paper. It is held within what every interpreter can handle.
vec3 paper_point(const xform& view, const vec3& point);

}  // namespace norvu::inline charts
