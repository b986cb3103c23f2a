#pragma once

#include <cstdint>

namespace voidlark::bench {

/// How often this thread has asked the heap for memory, through `new` or from within a C library.
int64_t AllocationCount();

}  // namespace voidlark::bench
