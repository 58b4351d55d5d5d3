#pragma once

// How a text handed to the engine, or asked of it, is spelled. Every call that takes or gives a
// label or a formula's text says which; nothing about a sheet changes it.

namespace norvu::inline engine {

/// What a label or a string constant is.
enum class text_form {
  typed,  ///< As typed: backslash escapes stand for the characters they name.
  final,  ///< What is stored, taken as it is.
};

enum class formula_dialect {
  native,  ///< With the operators of C.
  lotus,   ///< Without them; "^" is the power.
};

/// The spelling of a formula's text: its operators, and what its string constants are.
struct formula_syntax {
  formula_dialect dialect = formula_dialect::native;
  text_form strings = text_form::typed;
};

/// As the edit line and our own files have formulas.
inline constexpr formula_syntax typed_syntax{};

}  // namespace norvu::inline engine
