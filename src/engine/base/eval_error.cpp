/*
 * Throws evaluation errors as exceptions; the shorter form adds the function name current at that
 * moment.
 */
#include "engine/base/eval_error.h"

namespace norvu::inline engine {

const char* eval_function_name = nullptr;

void func_raise(message code) {
  eval_raise_error(code, eval_function_name);
}

void eval_raise_error(message code, const char* function) {
  throw eval_error{code, function};
}

}  // namespace norvu::inline engine
