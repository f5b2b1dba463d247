// A sequence held in one array with a gap where it was last changed. A writer's edits follow one
// another through the script, so a change near the one before it moves only the items between
// the two places, however long the sequence is; the items lying in the gap are empty values.
#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace qm {

template <typename T>
class GapVector {
public:
    size_t size() const { return items.size() - (gapEnd - gapStart); }
    bool empty() const { return size() == 0; }
    T& operator[](size_t i) { return items[i < gapStart ? i : i + (gapEnd - gapStart)]; }
    const T& operator[](size_t i) const { return items[i < gapStart ? i : i + (gapEnd - gapStart)]; }
    const T& back() const { return (*this)[size() - 1]; }
    // Whether item i lies before the gap (the items after it were last moved across it).
    bool BeforeGap(size_t i) const { return i < gapStart; }

    void Assign(std::vector<T> from)
    {
        items = std::move(from);
        gapStart = gapEnd = items.size();
    }
    void Clear() { Assign({}); }

    // Puts `with` in the place of the `count` items from `at` on. Each item that crosses the gap on
    // the way is handed to crossed.
    template <typename Crossed>
    void Replace(size_t at, size_t count, const std::vector<T>& with, Crossed crossed)
    {
        MoveGapTo(at, crossed);
        for (size_t i = 0; i < count; ++i)
            items[gapEnd++] = T{};
        MakeRoom(with.size());
        for (const T& item : with)
            items[gapStart++] = item;
    }
    void Replace(size_t at, size_t count, const std::vector<T>& with)
    {
        Replace(at, count, with, [](T&) {});
    }

private:
    // An empty gap moves without moving an item (which would be moved onto itself).
    template <typename Crossed>
    void MoveGapTo(size_t at, Crossed& crossed)
    {
        const bool moves = gapStart != gapEnd;
        while (gapStart > at) {
            --gapStart;
            --gapEnd;
            if (moves)
                items[gapEnd] = std::move(items[gapStart]);
            crossed(items[gapEnd]);
        }
        while (gapStart < at) {
            if (moves)
                items[gapStart] = std::move(items[gapEnd]);
            crossed(items[gapStart]);
            ++gapStart;
            ++gapEnd;
        }
    }
    // Widens the gap to hold at least n items, with room to spare for the changes to come.
    void MakeRoom(size_t n)
    {
        if (gapEnd - gapStart >= n)
            return;
        size_t more = n + std::max<size_t>(64, size() / 8);
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(gapEnd), more, T{});
        gapEnd += more;
    }

    std::vector<T> items;
    size_t gapStart = 0;
    size_t gapEnd = 0;
};

} // namespace qm
