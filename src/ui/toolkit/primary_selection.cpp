/*
 * Owns the primary selection on behalf of one widget at a time, and fetches it from whoever owns
 * it. While something is owned, Xt calls `convert` for each request, and the offers make their
 * content only then. `lose` runs when the ownership goes elsewhere. For a fetch, `primary_request`
 * sends a heap-allocated request through Xt to `deliver`, which frees it and passes on the text,
 * or nothing on failure.
 */
#include "ui/toolkit/primary_selection.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "ui/toolkit/application.h"

namespace norvu::inline ui {

namespace {

constexpr int byte_format = 8;
constexpr int atom_format = 32;

struct ownership {
  // Giving the selection up needs the time at which it was taken, so that a newer ownership is not
  // ended by mistake.
  Time since;
  std::vector<selection_offer> offers;
  ui_action lost;
};

std::optional<ownership> owned;

struct request {
  Atom target;
  std::function<void(std::optional<std::string>)> receive;
};

/// Xlib remembers the atoms that it has asked for.
Atom atom(const char* name) {
  return XInternAtom(top_display(), name, False);
}

/// A copy that the toolkit frees once it is sent.
template <class Item>
XtPointer toolkit_copy(std::span<const Item> items) {
  auto* copy = reinterpret_cast<Item*>(XtMalloc(static_cast<Cardinal>(items.size_bytes())));
  std::copy(items.begin(), items.end(), copy);
  return copy;
}

Boolean convert(Widget, Atom*, Atom* target, Atom* type, XtPointer* value, unsigned long* length,
                int* format) {
  bool converted = false;
  run_guarded([&] {
    if (!owned) return;
    // The list of targets itself comes first, so the offers start at index 1: a match at index 2
    // means `offers[1]`.
    std::vector<Atom> targets{atom("TARGETS")};
    for (const selection_offer& offer : owned->offers) targets.push_back(atom(offer.target));
    const auto found = std::find(targets.begin(), targets.end(), *target);
    if (found == targets.end()) return;

    if (found == targets.begin()) {
      *value = toolkit_copy<Atom>(targets);
      *length = targets.size();
      *type = XA_ATOM;
      *format = atom_format;
    } else {
      // A copy, since making the content may end the ownership.
      const selection_offer offer = owned->offers[found - targets.begin() - 1];
      const std::string content = offer.content();
      *value = toolkit_copy<char>(content);
      *length = content.size();
      *type = *target;
      *format = byte_format;
    }
    // Set last, so every earlier return leaves it false and the request is refused.
    converted = true;
  });
  return converted;
}

void lose(Widget, Atom*) {
  // `owned` is emptied before `lost` runs, so the callback finds the ownership already ended.
  if (const auto former = std::exchange(owned, std::nullopt)) run_guarded(former->lost);
}

void deliver(Widget, XtPointer client, Atom*, Atom* type, XtPointer value, unsigned long* length,
             int* format) {
  // Takes back the request that `primary_request` released, so it is freed on every way out.
  const std::unique_ptr<request> asked{static_cast<request*>(client)};
  const std::unique_ptr<char, decltype(&XtFree)> bytes{static_cast<char*>(value), XtFree};
  // The type must be the one asked for, except that a request for STRING accepts any type made of
  // bytes.
  const bool usable = bytes != nullptr && *format == byte_format &&
                      (*type == asked->target || asked->target == XA_STRING);
  run_guarded([&] {
    asked->receive(usable ? std::optional{std::string{bytes.get(), *length}} : std::nullopt);
  });
}

}  // namespace

bool primary_own(Widget owner, Time time, std::vector<selection_offer> offers, ui_action lost) {
  // The former ownership ends without a call of its `lost`: if Xt calls `lose` while the selection
  // changes hands, it finds nothing. If taking it fails, nothing is owned.
  owned.reset();
  // The last argument names no procedure for finished transfers, so Xt frees the converted values
  // itself; they must come from XtMalloc.
  if (!XtOwnSelection(owner, XA_PRIMARY, time, convert, lose, nullptr)) return false;
  owned = {time, std::move(offers), std::move(lost)};
  return true;
}

void primary_disown(Widget owner) {
  // Emptying `owned` first keeps `lost` from being called for an ownership that is given up on
  // purpose.
  if (const auto former = std::exchange(owned, std::nullopt)) {
    XtDisownSelection(owner, XA_PRIMARY, former->since);
  }
}

void primary_request(Widget requestor, const char* target, Time time,
                     std::function<void(std::optional<std::string>)> receive) {
  auto asked = std::make_unique<request>(request{atom(target), std::move(receive)});
  // The answer may arrive before this call returns, so the caller must be ready for `receive` by
  // then.
  XtGetSelectionValue(requestor, XA_PRIMARY, atom(target), deliver, asked.release(), time);
}

}  // namespace norvu::inline ui
