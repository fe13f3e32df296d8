// Mesa's software driver loses a few bytes of its own when it compiles some shaders. Only allocations made inside the
// driver are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           // Where there is no session bus, this library loses a buffer when SDL tries to connect.
           "leak:libdbus-1.so\n";
}

/// Tests read the program's standard error, which a list of the suppressed leaks would add to.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
