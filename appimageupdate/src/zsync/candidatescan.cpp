#include "candidatescan.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CANDIDATESCAN_AVX2 1
#endif

namespace appimage {
namespace update {
namespace zsync {

namespace {

// The largest window tiles are used for: each tile sums its positions' windows from prefix
// sums over the tile plus one window, so a window much larger than the tile would be
// summed many times over.
constexpr size_t maxTileWindow = 16384;
constexpr size_t slack = 64; // vector loads and stores run up to this far past the end

#ifdef CANDIDATESCAN_AVX2

bool cpuHasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// Running sums of sixteen 16-bit lanes: within each 128-bit half, then the low half's
// total added to the high half.
__attribute__((target("avx2"))) inline __m256i inclusivePrefix(__m256i x, __m256i lastWord) {
    x = _mm256_add_epi16(x, _mm256_slli_si256(x, 2));
    x = _mm256_add_epi16(x, _mm256_slli_si256(x, 4));
    x = _mm256_add_epi16(x, _mm256_slli_si256(x, 8));
    const __m256i lowTotal = _mm256_shuffle_epi8(x, lastWord);
    return _mm256_add_epi16(x, _mm256_permute2x128_si256(lowTotal, lowTotal, 0x08));
}

// S[j]: the sum of the first j bytes; Q[j]: the sum of S[0..j). Modulo 2^16, which is all the
// checksums keep. For m bytes, S is filled up to S[m - 1] and Q up to Q[m]. Sixteen bytes
// at a time, the last few one by one.
__attribute__((target("avx2"))) void prefixSumsAvx2(const uint8_t* data, size_t m, uint16_t* S, uint16_t* Q) {
    const __m256i lastWord = _mm256_set1_epi16(0x0f0e); // word 7 of each half, for vpshufb
    __m256i carryS = _mm256_setzero_si256(), carryQ = _mm256_setzero_si256();
    S[0] = 0;
    Q[0] = 0;
    size_t j = 0;
    for (; j + 16 < m; j += 16) {
        const __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + j)));
        const __m256i s = _mm256_add_epi16(inclusivePrefix(d, lastWord), carryS);      // S[j+1 .. j+16]
        const __m256i before = _mm256_sub_epi16(s, d);                                 // S[j .. j+15]
        const __m256i q = _mm256_add_epi16(inclusivePrefix(before, lastWord), carryQ); // Q[j+1 .. j+16]
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(S + j + 1), s);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Q + j + 1), q);
        carryS = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(s, lastWord), 0xFF);
        carryQ = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(q, lastWord), 0xFF);
    }
    uint16_t s = S[j], q = Q[j];
    for (; j + 1 < m; ++j) {
        q = uint16_t(q + s);
        s = uint16_t(s + data[j]);
        S[j + 1] = s;
        Q[j + 1] = q;
    }
    Q[m] = uint16_t(q + s);
}

// The masked checksum of the window at each of the first `count` positions:
// a = S[i+bs] - S[i], b = Q[i+bs+1] - Q[i+1] - bs * S[i], key = (a << 16 | b) & mask.
// Sixteen positions at a time in 16-bit lanes; a multiple of 16 keys is written.
__attribute__((target("avx2"))) void keysAvx2(const uint16_t* S, const uint16_t* Q, size_t count, size_t bs, int shift,
                                              uint32_t mask, uint32_t* keys) {
    const __m256i maskA = _mm256_set1_epi16(int16_t(mask >> 16));
    const __m256i maskB = _mm256_set1_epi16(int16_t(mask & 0xffff));
    const __m128i shiftCount = _mm_cvtsi32_si128(shift); // 16 and more give 0, as modulo 2^16 should
    for (size_t i = 0; i < count; i += 16) {
        const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(S + i));
        const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(S + i + bs));
        const __m256i q0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Q + i + 1));
        const __m256i q1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(Q + i + bs + 1));
        __m256i a = _mm256_and_si256(_mm256_sub_epi16(s1, s0), maskA);
        __m256i b = _mm256_sub_epi16(_mm256_sub_epi16(q1, q0), _mm256_sll_epi16(s0, shiftCount));
        b = _mm256_and_si256(b, maskB);
        // Interleaving works within 128-bit lanes; reorder the quarters so that the low
        // and high halves come out as positions 0-7 and 8-15.
        a = _mm256_permute4x64_epi64(a, 0xD8);
        b = _mm256_permute4x64_epi64(b, 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(keys + i), _mm256_unpacklo_epi16(b, a));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(keys + i + 8), _mm256_unpackhi_epi16(b, a));
    }
}

// KeyFilter::mayContain (or the last key) for eight positions at a time; the first index in
// [from, end) that passes, or CandidateScan::none.
template <bool pairs>
__attribute__((target("avx2"))) size_t filterAvx2(const uint32_t* keys, size_t from, size_t end, size_t bs,
                                                  const KeyFilter& filter, uint64_t lastKey) {
    const __m256i mixFactor = _mm256_set1_epi32(int32_t(KeyFilter::mixFactor));
    const __m256i wordFactor = _mm256_set1_epi32(int32_t(KeyFilter::wordFactor));
    const __m256i bitFactor = _mm256_set1_epi32(int32_t(KeyFilter::bitFactor));
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i low5 = _mm256_set1_epi32(31);
    const __m128i wordShift = _mm_cvtsi32_si128(filter.wordShift());
    const bool haveLast = lastKey <= 0xffffffffu;
    const __m256i last = _mm256_set1_epi32(int32_t(uint32_t(lastKey)));
    const int* words = reinterpret_cast<const int*>(filter.words());
    for (size_t i = from; i < end; i += 8) {
        const __m256i k0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys + i));
        const __m256i k1 =
            pairs ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys + i + bs)) : _mm256_setzero_si256();
        const __m256i x = _mm256_add_epi32(_mm256_mullo_epi32(k0, mixFactor), k1);
        const __m256i word = _mm256_srl_epi32(_mm256_mullo_epi32(x, wordFactor), wordShift);
        const __m256i z = _mm256_mullo_epi32(x, bitFactor);
        const __m256i bits =
            _mm256_or_si256(_mm256_or_si256(_mm256_sllv_epi32(one, _mm256_srli_epi32(z, 27)),
                                            _mm256_sllv_epi32(one, _mm256_and_si256(_mm256_srli_epi32(z, 22), low5))),
                            _mm256_or_si256(_mm256_sllv_epi32(one, _mm256_and_si256(_mm256_srli_epi32(z, 17), low5)),
                                            _mm256_sllv_epi32(one, _mm256_and_si256(_mm256_srli_epi32(z, 12), low5))));
        const __m256i present = _mm256_i32gather_epi32(words, word, 4);
        __m256i hit = _mm256_cmpeq_epi32(_mm256_and_si256(present, bits), bits);
        if (haveLast)
            hit = _mm256_or_si256(hit, _mm256_cmpeq_epi32(k0, last));
        const unsigned lanes = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(hit)));
        if (lanes) {
            const size_t at = i + size_t(__builtin_ctz(lanes));
            return at < end ? at : CandidateScan::none;
        }
    }
    return CandidateScan::none;
}

#else

bool cpuHasAvx2() {
    return false;
}

#endif

// Moves the window(s) at w one byte on. Sums modulo 2^32; only their low 16 bits count,
// which wrap-around leaves right.
template <bool pairs>
inline void rollOn(const uint8_t* w, size_t bs, int shift, uint32_t& a0, uint32_t& b0, uint32_t& a1, uint32_t& b1) {
    const uint32_t out0 = w[0], in0 = w[bs];
    a0 += in0 - out0;
    b0 += a0 - (out0 << shift);
    if (pairs) {
        const uint32_t in1 = w[2 * bs];
        a1 += in1 - in0;
        b1 += a1 - (in0 << shift);
    }
}

} // namespace

CandidateScan::CandidateScan(const Setup& setup, Method method, size_t tilePositions)
    : _s(setup), _bs(size_t(1) << setup.shift), _window(setup.pairs ? 2 * _bs : _bs),
      _tilePositions(std::max(tilePositions, maxTileWindow)) {
    _vectorised = method == Method::Fastest && cpuHasAvx2() && _window <= maxTileWindow;
    if (_vectorised) {
        _sums.assign(_tilePositions + _window + slack, 0);
        _sumsOfSums.assign(_tilePositions + _window + slack, 0);
        _keys.assign(_tilePositions + _window + slack, 0);
    }
}

size_t CandidateScan::next(const uint8_t* data, size_t from, size_t limit, uint32_t& k0, uint32_t& k1) {
    if (from > limit)
        return none;
    if (_vectorised)
        return nextInTiles(data, from, limit, k0, k1);
    return _s.pairs ? nextRolling<true>(data, from, limit, k0, k1) : nextRolling<false>(data, from, limit, k0, k1);
}

// Rolls the sums on from position to position in plain locals; picks up where the last
// call stopped when asked for that position or the one after it.
template <bool pairs>
size_t CandidateScan::nextRolling(const uint8_t* data, size_t from, size_t limit, uint32_t& k0, uint32_t& k1) {
    const size_t bs = _bs;
    const int shift = _s.shift;
    uint32_t a0 = _a0, b0 = _b0, a1 = _a1, b1 = _b1;
    if (_rollValid && _rollPosition + 1 == from) {
        rollOn<pairs>(data + _rollPosition, bs, shift, a0, b0, a1, b1);
    } else if (!_rollValid || _rollPosition != from) {
        a0 = b0 = a1 = b1 = 0;
        for (size_t i = 0; i < bs; ++i) {
            a0 += data[from + i];
            b0 += a0;
            if (pairs) {
                a1 += data[from + bs + i];
                b1 += a1;
            }
        }
    }
    const uint32_t mask = _s.mask;
    const uint64_t lastKey = _s.lastKey;
    const KeyFilter& filter = *_s.filter;
    size_t p = from;
    size_t found = none;
    for (;; ++p) {
        const uint32_t key0 = ((a0 << 16) | (b0 & 0xffff)) & mask;
        const uint32_t key1 = pairs ? ((a1 << 16) | (b1 & 0xffff)) & mask : 0;
        if (filter.mayContain(key0, key1) || key0 == lastKey) {
            found = p;
            k0 = key0;
            k1 = key1;
            break;
        }
        if (p >= limit)
            break;
        rollOn<pairs>(data + p, bs, shift, a0, b0, a1, b1);
    }
    _rollValid = true;
    _rollPosition = p;
    _a0 = a0, _b0 = b0, _a1 = a1, _b1 = b1;
    return found;
}

size_t CandidateScan::nextInTiles(const uint8_t* data, size_t from, size_t limit, uint32_t& k0, uint32_t& k1) {
#ifdef CANDIDATESCAN_AVX2
    while (from <= limit) {
        if (from < _tileBegin || from >= _tileEnd)
            computeTile(data, from, std::min(limit + 1, from + _tilePositions));
        const size_t bs = _bs;
        const size_t end = std::min(_tileEnd, limit + 1);
        const size_t at =
            _s.pairs ? filterAvx2<true>(_keys.data(), from - _tileBegin, end - _tileBegin, bs, *_s.filter, _s.lastKey)
                     : filterAvx2<false>(_keys.data(), from - _tileBegin, end - _tileBegin, bs, *_s.filter, _s.lastKey);
        if (at != none) {
            k0 = _keys[at];
            k1 = _s.pairs ? _keys[at + bs] : 0;
            return _tileBegin + at;
        }
        from = end;
    }
#else
    (void)data, (void)from, (void)limit, (void)k0, (void)k1;
#endif
    return none;
}

// Keys of the positions [begin, end) and, with pairs, of the block after each.
void CandidateScan::computeTile(const uint8_t* data, size_t begin, size_t end) {
#ifdef CANDIDATESCAN_AVX2
    const size_t positions = end - begin;
    prefixSumsAvx2(data + begin, positions + _window, _sums.data(), _sumsOfSums.data());
    keysAvx2(_sums.data(), _sumsOfSums.data(), positions + _window - _bs, _bs, _s.shift, _s.mask, _keys.data());
#else
    (void)data;
#endif
    _tileBegin = begin;
    _tileEnd = end;
}

} // namespace zsync
} // namespace update
} // namespace appimage
