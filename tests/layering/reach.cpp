// Compiled by the Layering tests with the include directories of one
// library: it compiles only when HEADER is reachable from there exactly
// when REACHABLE says so.
#if __has_include(HEADER) != REACHABLE
#error "this library's include directories do not follow the layering"
#endif
int main() {}
