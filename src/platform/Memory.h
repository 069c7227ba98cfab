// How the process hands freed memory back to the system.
#pragma once

/// Large blocks, such as decoded pictures and their scaled copies, go back to the system as soon as they are
/// freed. The C library would otherwise raise its threshold for that after the first few were freed, keep the
/// later ones in its heap, and let the resident size of a long session creep up with every picture seen.
void returnLargeBlocksWhenFreed();
