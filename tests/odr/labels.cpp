// One of two objects that define `piece` differently, as two layers once did. The check of the
// programs' link must refuse to link them together.

#include <string>
#include <vector>

struct piece {
  std::string text;
  double width = 0;
};

std::size_t label_pieces(std::vector<piece>& pieces) {
  pieces.push_back({"label", 1.5});
  return pieces.size();
}
