// Sanitizer settings for the suites that embed Mono, compiled into their test programs only.
//
// Mono never frees what it allocates for the life of the process (it is never shut down), and the
// class library's native helpers (libgdiplus with fontconfig, loaded by System.Drawing) keep caches
// of their own: those allocations are not leaks of ours. Stacks through Mono's frames cannot be
// unwound, so a suppression names the library that made the allocation.
//
// The quarantine of freed blocks is kept small: a suite here checks that the resident set stays flat
// over hundreds of thousands of calls, and a large quarantine would count as growth.
#if defined(__SANITIZE_ADDRESS__)

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "quarantine_size_mb=8";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libmonosgen-2.0.so\n"
           "leak:libgdiplus.so\n"
           "leak:libfontconfig.so\n"
           // Mono's TLS library keeps the state of connections whose managed objects are never finalized.
           "leak:libmono-btls-shared.so\n"
           // Mono formats messages with vasprintf and keeps them; the unwinder stops at Mono's frames.
           "leak:__vasprintf_internal\n";
}

}  // extern "C"

#endif
