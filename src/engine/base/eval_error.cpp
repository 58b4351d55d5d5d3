#include "engine/base/eval_error.h"

void func_raise(message code, int extra) {
  throw eval_error{code, extra};
}
