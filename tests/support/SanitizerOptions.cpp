// The sanitized build's settings, compiled into each of its programs so that every way of running
// one (CTest, by hand, the end-to-end tests) checks alike.

#include <dlfcn.h>

extern "C" {

// NOLINTBEGIN(bugprone-reserved-identifier): the names the sanitizer runtimes look up.
// intercept_tls_get_addr=0: this runtime takes a thread's dynamic TLS block that glibc happens to
// place 16 bytes past a page boundary for one with a pre-2.25 header, reads a bogus range from the
// two words before it, and LeakSanitizer's tracer then dies of a segmentation fault at exit (about
// 1 run of the program in 15 on llvmpipe's threads). Those blocks are malloc'd by glibc today, so
// the leak check still follows pointers kept in them.
const char* __asan_default_options() {
  return "detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1:"
         "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}

// Leaks outside the project, each with its reason. Qt's Wayland backend leaves libwayland-client's
// proxies behind at exit under weston; the program makes no Wayland object itself. Qt's
// accessibility bridge now and then leaves a libdbus message behind when the program ends while a
// screen reader's bus is connected; the program calls no D-Bus itself. This LeakSanitizer still
// reports what that suppressed block's bytes point at, as indirect leaks with no direct one above
// them: Qt's array data and an OpenGL context group (some ends with Orca started after the
// program). A leak of the project's own still shows as the direct leak of the object that holds
// them.
const char* __lsan_default_suppressions() {
  return "leak:libwayland-client.so\nleak:libdbus-1.so\n"
         "leak:QOpenGLContextGroup::QOpenGLContextGroup\nleak:QOpenGLContextPrivate::adopt\n"
         "leak:QArrayData::allocate\nleak:QArrayData::reallocateUnaligned\n";
}
// NOLINTEND(bugprone-reserved-identifier)
}

namespace {

// Mesa's software driver, loaded once for good: unloaded at exit, it leaves 2 x 56 bytes behind
// whose stacks LeakSanitizer can no longer read, so no suppression could name them (a bare Qt
// window with an OpenGL context shows the same). Mesa's own loading then finds it in place.
[[gnu::constructor]] void KeepMesaDriverLoaded() {
  dlopen(MEROVIN_MESA_DRIVER, RTLD_NOW | RTLD_NODELETE);
}

}  // namespace
