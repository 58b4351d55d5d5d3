// The other definition of `piece`; see labels.cpp.

#include <string>
#include <vector>

struct piece {
  std::string text;
  int level = 0;
};

// An ordinary linker matches this by its name and the names of its parameter types, so the
// differing members of `piece` go unnoticed.
std::size_t label_pieces(std::vector<piece>& pieces);

std::size_t formula_pieces(std::vector<piece>& pieces) {
  pieces.push_back({"A1", 3});
  return pieces.size();
}

int main() {
  std::vector<piece> pieces;
  return static_cast<int>(formula_pieces(pieces) + label_pieces(pieces));
}
