#pragma once

#include "platform/scene/background.h"

namespace voidlark {

/// An answer that a local service knows at once, delivered in a later frame as a real service's would be.
template <class T>
Pending<T> AnswerLater(T answer) {
  return Background::Run([answer] { return answer; });
}

}  // namespace voidlark
