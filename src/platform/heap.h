// The program's heap: one arena of a fixed budget, allocated best-fit in 8-byte units, so that
// the largest free block and the total free memory are real measurements, and a release of a
// block the heap does not own is caught (run-time error 204) instead of corrupting memory.
#pragma once
#include <cstdint>

namespace qm {

// Heap failure hook: called with the requested size when no block fits. Answers: 0 ends the
// program with run-time error 203, 1 returns no block to the caller, 2 tries again.
using HeapErrorFunction = int (*)(uint16_t size);
extern HeapErrorFunction HeapError;

// Sets up an empty heap of `budget` bytes (rounded down to 8); releases every block of the old one.
void InitHeap(uint32_t budget);
uint32_t HeapBudget();
// A block of `size` bytes (rounded up to 8), or nullptr as the failure hook decides.
void* HeapAlloc(uint16_t size);
// Releases a block. `size` is the size the caller believes it has; the heap frees the block it
// recorded. A pointer the heap did not hand out raises run-time error 204.
void HeapFree(void* block, uint16_t size);
bool HeapOwns(const void* block);
// Size of the largest free block, and the total free, in bytes.
uint32_t MaxAvail();
uint32_t MemAvail();

} // namespace qm
