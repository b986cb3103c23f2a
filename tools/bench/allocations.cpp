#include "bench/allocations.h"

#include <cstddef>
#include <stdexcept>

// The address sanitizer has an allocator of its own, which cannot be wrapped like this.
#ifdef __SANITIZE_ADDRESS__

int64_t voidlark::bench::AllocationCount() { throw std::runtime_error("a sanitizer build cannot count allocations"); }

#else

namespace {
thread_local int64_t count = 0;
}

int64_t voidlark::bench::AllocationCount() { return count; }

// glibc's own names for its allocator, which the counting one below hands on to.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t items, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept { return ++count, __libc_malloc(size); }
void* calloc(size_t items, size_t size) noexcept { return ++count, __libc_calloc(items, size); }
void* realloc(void* block, size_t size) noexcept { return ++count, __libc_realloc(block, size); }
void* aligned_alloc(size_t alignment, size_t size) noexcept { return ++count, __libc_memalign(alignment, size); }
}
// NOLINTEND(bugprone-reserved-identifier)

#endif
