/*
 * Places attached objects by measuring boxes afresh under the view in use. bound() and
 * placed_parts() share one scheme: own_ is applied ahead of the view, the wrapped object's box is
 * taken, and each attachment is shifted against it. Painting and PostScript both walk
 * placed_parts(), so they draw in the same order.
 */
#include "charts/objects/link.h"

namespace norvu::inline charts {

namespace {

xform placement(const box3d& base, const box3d& own, const alignment& where) {
  // With align::legend, a base from 0 to 100 and an object from 0 to 50, the target is 100 and the
  // source -10, so the object moves by 110 and leaves a gap of 10.
  const vec3 target = box3d_point(base, where.base);
  const vec3 source = box3d_point(own, where.own);
  return xform_translate(where.keep_x ? 0 : double{target.x} - source.x,
                         where.keep_y ? 0 : double{target.y} - source.y);
}

}  // namespace

void link_func::attach(drawing object, const alignment& where) {
  attached_.push_back({std::move(object), where});
}

// A projection goes into the objects themselves, while transform() just extends own_.
void link_func::rotate(const projection& by) {
  wrapped_->rotate(by);
  for (attachment& part : attached_) part.object->rotate(by);
}

box3d link_func::bound(const xform& view, extents with) const {
  const xform inner = xform_compose(own_, view);
  const box3d base = wrapped_->bound(inner, with);
  box3d box = base;
  for (const attachment& part : attached_) {
    const box3d own = part.object->bound(inner, with);
    box = box3d_union(box, xform_apply_box(placement(base, own, part.where), own));
  }
  return xform_apply_box(own_, box);
}

std::vector<link_func::placed_part> link_func::placed_parts(const xform& view) const {
  const xform inner = xform_compose(own_, view);
  const box3d base = wrapped_->bound(inner, extents::pixels);
  // The parts refer to the link's own drawings, so they must be used before the link changes or
  // goes away.
  std::vector<placed_part> parts{{wrapped_, inner}};
  for (const attachment& part : attached_) {
    const box3d own = part.object->bound(inner, extents::pixels);
    parts.push_back({part.object, xform_compose(placement(base, own, part.where), inner)});
  }
  return parts;
}

void link_func::paint(const xform& view, const draw_target& target) const {
  for (const placed_part& part : placed_parts(view)) part.object->draw(part.view, target);
}

void link_func::postscript(const xform& view, ps_ctx& ps) const {
  for (const placed_part& part : placed_parts(view)) part.object->postscript(part.view, ps);
}

link_func link_new(drawing base, drawing attached, const alignment& where) {
  link_func link{std::move(base)};
  link.attach(std::move(attached), where);
  return link;
}

}  // namespace norvu::inline charts
