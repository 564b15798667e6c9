#pragma once

// The search of a local file on worker threads, ahead of the block matcher. Each worker reads
// a segment of the file with pread, a window's worth past its end included (zeros past the
// end of the file), and lists the positions whose windows pass the key filter and the
// caller's check. Whether a position passes depends only on its window's bytes, so the lists
// are exactly what a scan in one thread would find; the matcher takes the segments in file
// order and still decides alone what matches and where to look next.

#include "candidatescan.h"
#include "common/noncopyable.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace appimage {
namespace update {
namespace zsync {

class ParallelSearch : skiffmate::NonCopyable {
public:
    struct Candidate {
        uint32_t offset; // position in the segment
        uint32_t k0, k1; // the masked checksums, as CandidateScan::next gives them
    };
    struct Segment {
        uint64_t start = 0;     // position of bytes[0] from where the search began
        size_t positions = 0;   // window positions that start in this segment
        bool last = false;      // the file ends in this segment (or a read failed)
        int error = 0;          // errno of a failed read; then nothing else counts
        std::vector<uint8_t> bytes;
        std::vector<Candidate> candidates; // in order of position
    };
    // Called on the worker threads for each position the filter lets through; true keeps it.
    // It must read nothing that changes while the search runs.
    using Check = std::function<bool(const uint8_t* window, uint32_t k0, uint32_t k1)>;

    // Searches fd from offset on. afterData: the file has bytes before offset, so that its end
    // is a position even right at offset (in an empty file there is none). segmentPositions:
    // positions per segment (at least the window).
    ParallelSearch(int fd, off_t offset, bool afterData, const CandidateScan::Setup& setup,
                   CandidateScan::Method method, Check check, unsigned workers, size_t segmentPositions);
    ~ParallelSearch();

    // Whether any worker thread could be started; without one, next() must not be called.
    bool started() const { return !_threads.empty(); }

    // The next segment in file order, waiting for it if need be; the one returned before is
    // handed back to the workers. nullptr after the last one.
    const Segment* next();

    // Workers that pay for themselves on a file of this size (0: search in the caller's thread).
    static unsigned workersFor(uint64_t fileSize);

private:
    struct Slot {
        uint64_t index = 0;
        bool ready = false;
        Segment segment;
    };

    void work(CandidateScan& scan);
    void fill(CandidateScan& scan, uint64_t index, Segment& segment) const;

    const int _fd;
    const off_t _offset;
    const bool _afterData;
    const Check _check;
    const size_t _positions;
    const size_t _window;

    std::mutex _mutex;
    std::condition_variable _segmentReady; // the matcher waits on it
    std::condition_variable _slotFree;     // the workers wait on it
    std::vector<Slot> _slots;   // segment i lives in slot i % size
    uint64_t _claimed = 0;      // segments handed to workers so far
    uint64_t _consumed = 0;     // segments the matcher is done with
    uint64_t _end = UINT64_MAX; // one past the last segment, once known
    bool _holding = false;      // the matcher holds segment _consumed
    bool _stop = false;

    std::vector<std::thread> _threads; // last member: joined before the rest goes
};

} // namespace zsync
} // namespace update
} // namespace appimage
