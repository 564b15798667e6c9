#include "parallelsearch.h"

#include "common/fileio.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace appimage {
namespace update {
namespace zsync {

namespace {

// Positions per segment: enough that handing segments over costs little (each hand-over may
// wake a thread), few enough that the buffers stay small.
constexpr size_t defaultSegmentPositions = 128 * 1024;
// More workers than this gain little: the matcher, the page cache and the memory bus are shared.
constexpr unsigned maxWorkers = 4;
// Positions a worker's scan sums at a time: its tables take half the memory of the scan in one
// thread, for a little more work at each tile's end.
constexpr size_t workerTilePositions = 16384;

} // namespace

ParallelSearch::ParallelSearch(int fd, off_t offset, bool afterData, const CandidateScan::Setup& setup,
                               CandidateScan::Method method, Check check, unsigned workers, size_t segmentPositions)
    : _fd(fd), _offset(offset), _afterData(afterData), _check(std::move(check)),
      _positions(std::max(segmentPositions ? segmentPositions : defaultSegmentPositions,
                          size_t(setup.pairs ? 2 : 1) << setup.shift)),
      _window(size_t(setup.pairs ? 2 : 1) << setup.shift) {
    workers = std::max(workers, 1u);
    // Two spare segments: one the matcher holds, one ready for it while the workers go on.
    // Fresh memory is costly to touch, so each worker makes its own tables and fills the
    // segments' buffers as it first uses them, all at the same time.
    _slots.resize(workers + 1);
    for (unsigned i = 0; i < workers; ++i) {
        try {
            _threads.emplace_back([this, setup, method] {
                CandidateScan scan(setup, method, workerTilePositions);
                work(scan);
            });
        } catch (const std::system_error&) {
            break; // the threads there are do the work; with none, started() says so
        }
    }
}

ParallelSearch::~ParallelSearch() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _slotFree.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

unsigned ParallelSearch::workersFor(uint64_t fileSize) {
    const uint64_t segments = fileSize / defaultSegmentPositions;
    if (segments < 4)
        return 0; // over in about a millisecond: threads would not pay
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores < 2)
        return 0;
    return unsigned(std::min<uint64_t>({maxWorkers, cores, segments}));
}

const ParallelSearch::Segment* ParallelSearch::next() {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_holding) {
        _slots[_consumed % _slots.size()].ready = false;
        ++_consumed;
        _holding = false;
        _slotFree.notify_one();
    }
    const Slot& slot = _slots[_consumed % _slots.size()];
    _segmentReady.wait(lock, [&] { return _consumed >= _end || (slot.ready && slot.index == _consumed); });
    if (_consumed >= _end)
        return nullptr;
    _holding = true;
    return &slot.segment;
}

void ParallelSearch::work(CandidateScan& scan) {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        // A slot is free once the matcher is done with the segment that used it before.
        _slotFree.wait(lock, [&] { return _stop || _claimed >= _end || _claimed < _consumed + _slots.size(); });
        if (_stop || _claimed >= _end)
            return;
        const uint64_t index = _claimed++;
        Slot& slot = _slots[index % _slots.size()];
        lock.unlock();
        fill(scan, index, slot.segment);
        lock.lock();
        slot.index = index;
        slot.ready = true;
        if (slot.segment.last && index + 1 < _end) {
            _end = index + 1; // segments claimed beyond it are never taken
            _slotFree.notify_all();
        }
        if (index == _consumed || _consumed >= _end)
            _segmentReady.notify_one();
    }
}

// Reads segment `index` and lists its candidates. Past the end of the file the bytes are
// zeros, as the matcher pads the last block; a position counts while its window starts no
// later than the file's end, except in an empty file.
void ParallelSearch::fill(CandidateScan& scan, uint64_t index, Segment& s) const {
    s.start = index * _positions;
    s.candidates.clear();
    s.error = 0;
    const size_t want = _positions + _window;
    s.bytes.resize(want);
    const ssize_t n = skiffmate::preadAll(_fd, s.bytes.data(), want, _offset + off_t(s.start));
    if (n < 0) {
        s.error = errno;
        s.last = true;
        s.positions = 0;
        return;
    }
    const size_t got = size_t(n);
    std::memset(s.bytes.data() + got, 0, want - got);
    s.last = got < _positions;
    s.positions = !s.last ? _positions : index == 0 && got == 0 && !_afterData ? 0 : got + 1;
    if (s.positions == 0)
        return;

    scan.forget();
    const uint8_t* data = s.bytes.data();
    const size_t limit = s.positions - 1;
    uint32_t k0 = 0, k1 = 0;
    for (size_t from = 0; from <= limit;) {
        const size_t at = scan.next(data, from, limit, k0, k1);
        if (at == CandidateScan::none)
            break;
        if (!_check || _check(data + at, k0, k1))
            s.candidates.push_back({uint32_t(at), k0, k1});
        from = at + 1;
    }
}

} // namespace zsync
} // namespace update
} // namespace appimage
