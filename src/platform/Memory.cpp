#include "platform/Memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void returnLargeBlocksWhenFreed()
{
#if defined(M_MMAP_THRESHOLD)
    // The C library's starting threshold; fixing it turns off the adjustment that keeps freed pictures.
    constexpr int LARGE_BLOCK = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}
