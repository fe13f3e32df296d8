// Mesa's software driver loses a few bytes of its own when it compiles some shaders. Only allocations made inside the
// driver are excused.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
