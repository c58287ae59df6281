// The few functions through which the standard library would throw.
//
// No exception could cross into the host, so throwing would end the process just as these do.
// Defining them here keeps the unwinder and its thread library out of the DLL: those install an
// exception handler in the host's process, and leave handles and memory behind on every unload.
#include <bits/functexcept.h>

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
  void* memory = std::malloc(size > 0 ? size : 1);
  if (!memory) std::abort();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

// NOLINTBEGIN(bugprone-reserved-identifier)
namespace std {

void __throw_bad_alloc() { abort(); }
void __throw_bad_array_new_length() { abort(); }
void __throw_length_error(const char*) { abort(); }
void __throw_logic_error(const char*) { abort(); }
void __throw_out_of_range_fmt(const char*, ...) { abort(); }

#ifdef _GLIBCXX_ASSERTIONS
void __glibcxx_assert_fail(const char*, int, const char*, const char*) noexcept {
  __builtin_trap();
}
#endif

}  // namespace std
// NOLINTEND(bugprone-reserved-identifier)
