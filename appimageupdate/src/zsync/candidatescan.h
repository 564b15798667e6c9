#pragma once

// The search of local data for blocks of the target, where it spends its time when little
// matches: the rolling checksums of every window position, each tested against the key
// filter. Only the positions that pass go on to the block index and the MD4s.

#include "keyfilter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace appimage {
namespace update {
namespace zsync {

class CandidateScan {
public:
    enum class Method {
        Fastest, // sums of many positions at once from prefix sums, tested with AVX2 where the CPU has it
        Rolling, // one position after the other, the plain rolling checksum
    };
    struct Setup {
        int shift = 0;        // log2 of the block size
        uint32_t mask = 0;    // the checksum bits the control file keeps
        bool pairs = false;   // the key is a block's checksum together with its successor's
        uint64_t lastKey = 0; // also a candidate: a window whose own checksum is this (above 32 bits: none)
        const KeyFilter* filter = nullptr;
    };
    static constexpr size_t none = ~size_t(0);

    // tilePositions: how many positions the vector scan sums at a time (at least 16384); fewer
    // take less memory and a little more time.
    explicit CandidateScan(const Setup& setup, Method method = Method::Fastest, size_t tilePositions = 32768);

    // The first position p in [from, limit] whose window data[p, p + window()) passes the
    // filter or has the last key, with its masked checksums (k1: the next block's, or 0);
    // none when no position does. Bytes up to limit + window() must be readable.
    size_t next(const uint8_t* data, size_t from, size_t limit, uint32_t& k0, uint32_t& k1);
    // The bytes behind the data pointer changed (the buffer was refilled).
    void forget() {
        _rollValid = false;
        _tileEnd = 0;
    }
    size_t window() const { return _window; }
    bool vectorised() const { return _vectorised; }

private:
    template <bool pairs>
    size_t nextRolling(const uint8_t* data, size_t from, size_t limit, uint32_t& k0, uint32_t& k1);
    size_t nextInTiles(const uint8_t* data, size_t from, size_t limit, uint32_t& k0, uint32_t& k1);
    void computeTile(const uint8_t* data, size_t begin, size_t end);

    Setup _s;
    size_t _bs;
    size_t _window;
    size_t _tilePositions;
    bool _vectorised = false;

    // Rolling: the sums at _rollPosition (only their low 16 bits count).
    bool _rollValid = false;
    size_t _rollPosition = 0;
    uint32_t _a0 = 0, _b0 = 0, _a1 = 0, _b1 = 0;

    // Tiles: keys of the positions [_tileBegin, _tileEnd), with pairs also of the block after.
    size_t _tileBegin = 0, _tileEnd = 0;
    std::vector<uint16_t> _sums, _sumsOfSums; // prefix sums of the bytes and of those
    std::vector<uint32_t> _keys;
};

} // namespace zsync
} // namespace update
} // namespace appimage
