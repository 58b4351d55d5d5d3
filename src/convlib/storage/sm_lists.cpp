/*
 * Files free blocks in an area's lists by payload size and takes them out again. A head is a node
 * like a block, so linking and unlinking need no special case for an empty list.
 */
#include "convlib/storage/sm_heap.h"

// Lists are circular and doubly linked through their heads; a node's next link is its first
// word and its previous link its second.

namespace norvu::inline convlib {

namespace {

std::byte* next_of(const std::byte* node) {
  return sm_at(sm_load_link(node));
}

void set_next(std::byte* node, const std::byte* next) {
  sm_store_link(node, sm_link_of(next));
}

void set_previous(std::byte* node, const std::byte* previous) {
  sm_store_link(node + 4, sm_link_of(previous));
}

/// Puts p between two adjacent nodes.
void link_between(std::byte* p, std::byte* before, std::byte* after) {
  set_next(p, after);
  set_previous(p, before);
  set_previous(after, p);
  set_next(before, p);
}

}  // namespace

// Payload 8 gives list 1 and 256 gives list 32; from 264 on, blocks share the large list.
int sm_list_for(std::int32_t payload) {
  return payload / 8 <= sm_small_lists ? payload / 8 : sm_large_list;
}

void sm_list_unlink(std::byte* p) {
  std::byte* const next = next_of(p);
  std::byte* const previous = sm_at(sm_load_link(p + 4));
  set_next(previous, next);
  set_previous(next, previous);
}

void sm_list_push_front(sm_area& area, int list, std::byte* p) {
  std::byte* const head = sm_list_head_node(area, list);
  link_between(p, head, next_of(head));
}

// In the large list a block goes to the front unless the first one is smaller, and then to second
// place. Filing 400, 300 and 500 gives 300, 500, 400, so the rest is unsorted.
void sm_list_file(sm_area& area, std::byte* p, std::int32_t payload) {
  const int list = sm_list_for(payload);
  std::byte* const first = sm_list_first(area, list);
  if (list != sm_large_list || first == nullptr || sm_header(first) >= payload) {
    sm_list_push_front(area, list, p);
  } else {
    link_between(p, first, next_of(first));
  }
}

void sm_lists_empty_all(sm_area& area) {
  for (int list = 0; list < sm_list_count; ++list) {
    std::byte* const head = sm_list_head_node(area, list);
    set_next(head, head);
    set_previous(head, head);
  }
}

// Writes the two size words alone; filing the block in a list is a separate step.
void sm_mark_free(std::byte* p, std::int32_t payload) {
  sm_store(p - 4, payload);
  sm_store(sm_trailer_at(p, payload + 8), payload);
}

}  // namespace norvu::inline convlib
