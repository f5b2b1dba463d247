// A best-fit heap in one arena, with ownership tracking.
#include "platform/heap.h"

#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/runtime.h"

namespace qm {

// Hands out pieces of one arena and keeps all bookkeeping outside it, in tables of offsets. Free
// blocks are listed twice, by offset to join neighbours and by size to find a fit, and both lists
// must change together. Used blocks are listed by offset, which is how a release is checked. Until
// InitHeap has run there is nothing to hand out, and running it again makes all earlier pointers
// invalid.
HeapErrorFunction HeapError = nullptr;

static unsigned char* arena = nullptr;
static uint32_t budget = 0;
static std::map<uint32_t, uint32_t> freeBlocks;            // offset -> size
static std::set<std::pair<uint32_t, uint32_t>> freeSizes;  // (size, offset) of the free blocks
static std::unordered_map<uint32_t, uint32_t> usedBlocks;  // offset -> size
static uint32_t usedTotal = 0;

static uint32_t RoundUp8(uint32_t n) { return (n + 7u) & ~7u; }

static void AddFree(uint32_t offset, uint32_t size)
{
    auto next = freeBlocks.lower_bound(offset);
    // Joins the block with its free neighbours, so no two free blocks ever touch. With 0-15 and
    // 32-47 free, releasing 16-31 first takes in the upper block, giving size 32, and then extends
    // the lower one to 48.
    if (next != freeBlocks.end() && offset + size == next->first) {
        size += next->second;
        freeSizes.erase({next->second, next->first});
        next = freeBlocks.erase(next);
    }
    if (next != freeBlocks.begin()) {
        auto prev = std::prev(next);
        if (prev->first + prev->second == offset) {
            freeSizes.erase({prev->second, prev->first});
            prev->second += size;
            freeSizes.insert({prev->second, prev->first});
            return;
        }
    }
    freeBlocks.emplace(offset, size);
    freeSizes.insert({size, offset});
}

void InitHeap(uint32_t newBudget)
{
    std::free(arena);
    budget = newBudget & ~7u;
    arena = static_cast<unsigned char*>(std::calloc(budget ? budget : 8, 1));
    freeBlocks.clear();
    freeSizes.clear();
    usedBlocks.clear();
    usedTotal = 0;
    if (budget)
        AddFree(0, budget);
}

uint32_t HeapBudget() { return budget; }

// Takes the smallest free block that fits (the lowest of equal ones), so that a long script's
// many small holes cost a lookup, not a walk.
static void* TakeBlock(uint32_t size)
{
    auto fit = freeSizes.lower_bound({size, 0});
    if (fit == freeSizes.end())
        return nullptr;
    auto [blockSize, offset] = *fit;
    freeSizes.erase(fit);
    freeBlocks.erase(offset);
    // The unused tail stays free: 24 bytes taken from a block of 64 leave 40 at offset + 24.
    if (blockSize > size)
        AddFree(offset + size, blockSize - size);
    usedBlocks.emplace(offset, size);
    usedTotal += size;
    return arena + offset;
}

void* HeapAlloc(uint16_t size)
{
    // A request of 0 still gets a block of its own, of 8 bytes. 65535 rounds up to 65536, which
    // needs the wider type.
    uint32_t rounded = RoundUp8(size ? size : 1);
    for (;;) {
        // An answer of 2 comes back to this test, so a hook that frees nothing is simply asked
        // again.
        if (rounded <= MaxAvail())
            return TakeBlock(rounded);
        int answer = HeapError ? HeapError(size) : 0;
        if (answer == 1)
            return nullptr;
        if (answer != 2)
            RunError(203);
    }
}

void HeapFree(void* block, uint16_t)
{
    auto* p = static_cast<unsigned char*>(block);
    if (!arena || p < arena || p >= arena + budget)
        RunError(204);
    // Only the exact start of a used block is found, so a pointer into its middle or a second
    // release ends in error 204.
    auto it = usedBlocks.find(static_cast<uint32_t>(p - arena));
    if (it == usedBlocks.end())
        RunError(204);
    uint32_t offset = it->first, size = it->second;
    usedBlocks.erase(it);
    usedTotal -= size;
    AddFree(offset, size);
}

bool HeapOwns(const void* block)
{
    auto* p = static_cast<const unsigned char*>(block);
    return arena && p >= arena && p < arena + budget && usedBlocks.count(static_cast<uint32_t>(p - arena));
}

uint32_t MaxAvail() { return freeSizes.empty() ? 0 : freeSizes.rbegin()->first; }

uint32_t MemAvail() { return budget - usedTotal; }

} // namespace qm
