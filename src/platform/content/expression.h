// The "$name" and "$(a + b)" forms within content texts. docs/content.md describes them.
#pragma once

#include "platform/content/value.h"

namespace voidlark {

/// The variables that an expression can see: a map, within the scope around it.
struct Scope {
  Value variables;
  const Scope* outer = nullptr;
};

/// Works out the expressions in a scalar. One that is nothing but an expression may give a list, a map or null.
Value Substitute(const Value& scalar, const Scope& scope);

/// False for null, false, 0, an empty text and an empty list.
bool IsTrue(const Value& value);

Value NumberValue(double number, const Value::Source& source);

}  // namespace voidlark
