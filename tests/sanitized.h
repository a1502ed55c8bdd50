#pragma once
// Whether the tests were built with the address sanitizer, whose runtime does
// things of its own (reads files, catches uses of memory marked out of bounds).

namespace mathsol::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace mathsol::testing
