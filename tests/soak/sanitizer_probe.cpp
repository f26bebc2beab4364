// Deliberate faults, one per argument, to show that the sanitizer build stops
// at the first report instead of running on.

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    const char *what = argc > 1 ? argv[1] : "";
    if (!std::strcmp(what, "heap")) {
        int *p = new int[4];
        delete[] p;
        volatile int v = p[1];   // use after free
        (void)v;
    } else if (!std::strcmp(what, "overflow")) {
        volatile int big = INT_MAX;
        volatile int v = big + 1;   // signed overflow
        (void)v;
    } else if (!std::strcmp(what, "leak")) {
        void *volatile p = std::malloc(4096);
        p = nullptr;   // lost; LeakSanitizer reports it at exit
        (void)p;
        std::puts("leaked");
        return 0;
    } else {
        std::fprintf(stderr, "usage: sanitizer_probe heap|overflow|leak\n");
        return 2;
    }
    std::puts("went on after the fault");
    return 0;
}
