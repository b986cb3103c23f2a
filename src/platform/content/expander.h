// Turns content as it is written into plain values. docs/content.md describes the forms. Safe on any thread.
#pragma once

#include <vector>

#include "platform/content/expression.h"

namespace voidlark {

/// Works out every expression, `let`, `if`, `repeat` and `splice`.
Value Evaluate(const Value& value, const Scope& scope = {});

/// The variables of each round of a `repeat`.
std::vector<Value> Rounds(const Value& repeat, const Scope& scope);

/// Works `from`, `with`, `override` and `include` into an evaluated object, or a list of them.
Value ResolveObject(const Value& object);
Value ResolveObjects(const Value& objects);

/// Guards against a file that uses itself.
class NestingGuard {
 public:
  explicit NestingGuard(const Value& where) {
    if (depth_ >= 40) where.Fail("this is used within itself");
    ++depth_;
  }
  ~NestingGuard() { --depth_; }

 private:
  static inline thread_local int depth_ = 0;
};

}  // namespace voidlark
