// The ThreadSanitizer build's settings, compiled into each of its programs so that every way of
// running one (CTest, by hand, the end-to-end tests) checks alike.

extern "C" {

// NOLINTBEGIN(bugprone-reserved-identifier): the name the sanitizer runtime looks up.
// Mesa's and Qt's libraries are not instrumented: their own threads would report what they
// synchronise in ways the runtime cannot see. die_after_fork=0: a child forked by a death test or
// by QProcess may start threads before it ends or execs; the runtime does not check such a child,
// the parent stays checked. halt_on_error=0 lets a run show every report; any report still ends
// the process with a failure status.
const char* __tsan_default_options() {
  return "ignore_noninstrumented_modules=1:die_after_fork=0:halt_on_error=0:"
         "second_deadlock_stack=1:"
         "suppressions=" MEROVIN_TSAN_SUPPRESSIONS;
}
// NOLINTEND(bugprone-reserved-identifier)
}
