// The type-2 AppImage digest exactly as libappimage computes it, with large reads.
//
// libappimage hashes ceil(size / 4096) pieces of 4096 bytes, all through one buffer that
// keeps its bytes from piece to piece. A piece whose range holds the start of ".digest_md5",
// ".sha256_sig" or ".sig_key" (strictly after the piece's first byte) reads the bytes before
// the section into the front of the buffer and seeks past it; the following pieces skip what
// is left of it. Those seeks move the read position away from the piece boundaries, and a
// piece that reads less than 4096 bytes (at the sections, at the end of the file) hashes the
// rest of the buffer as the previous piece left it. Other tools compare integrated names
// against that digest, so the pieces near the sections are replayed here step by step; the
// long runs of whole pieces between them are plain contiguous bytes, hashed with large reads.

#include "type2digest_p.h"

#include "common/elffile.h"
#include "common/fileio.h"

#include "common/digest.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include <fcntl.h>

namespace {

constexpr std::int64_t pieceSize = 4096;
constexpr std::size_t largeReadSize = std::size_t{1} << 20;

struct Section {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// In the order libappimage checks them within a piece.
constexpr std::string_view sectionNames[] = {".digest_md5", ".sha256_sig", ".sig_key"};
constexpr std::size_t sectionCount = std::size(sectionNames);
using Sections = std::array<Section, sectionCount>;

// Each section's offset and length; nothing when one is missing, named twice, holds no file
// bytes, or lies outside the file.
std::optional<Sections> findSections(const skiffmate::ElfFile& file) {
    const auto names = file.sectionNames(file.fileSize());
    if (!names)
        return std::nullopt;
    Sections sections;
    std::array<int, sectionCount> seen{};
    for (std::uint64_t i = 0; i < file.header().sectionHeaderCount; ++i) {
        const auto section = file.section(i);
        if (!section)
            return std::nullopt;
        const auto name = skiffmate::ElfFile::nameAt(*names, section->name);
        for (std::size_t k = 0; k < sectionCount; ++k) {
            if (name != sectionNames[k])
                continue;
            if (++seen[k] > 1 || !file.contentsFit(*section))
                return std::nullopt;
            sections[k] = {section->offset, section->size};
        }
    }
    for (const auto count : seen) {
        if (count != 1)
            return std::nullopt;
    }
    return sections;
}

// libappimage's stdio stream and piece buffer, replayed on a descriptor.
class PieceReader {
public:
    PieceReader(int fd, std::int64_t size, skiffmate::Digest& md5, const std::atomic<bool>* cancel)
        : _fd(fd), _size(size), _md5(md5), _cancel(cancel) {}

    std::int64_t position() const { return _position; }

    // fread(buffer + at, 1, count): short at the end of the file.
    bool read(std::int64_t at, std::int64_t count) {
        const auto available = std::max<std::int64_t>(0, std::min(count, _size - _position));
        if (available > 0 && !skiffmate::preadExact(_fd, _buffer.data() + at, static_cast<std::size_t>(available),
                                                    static_cast<off_t>(_position)))
            return false;
        for (std::int64_t i = at; i < at + available; ++i)
            _defined.set(static_cast<std::size_t>(i));
        _position += available;
        return true;
    }

    // fseek(SEEK_CUR), which refuses to go before the start.
    void seek(std::int64_t delta) {
        if (_position + delta >= 0)
            _position += delta;
    }

    // Hashes the buffer as it is; false when part of it was never read.
    bool hashBuffer() { return _defined.all() && _md5.add(_buffer.data(), _buffer.size()); }

    // Hashes count whole pieces read from the position on, leaving the last in the buffer.
    bool hashWholePieces(std::int64_t count) {
        if (count <= 0)
            return true;
        std::vector<char> chunk(largeReadSize);
        auto remaining = count * pieceSize;
        while (remaining > 0) {
            const auto size = static_cast<std::size_t>(std::min<std::int64_t>(remaining, chunk.size()));
            if ((_cancel && *_cancel) || !skiffmate::preadExact(_fd, chunk.data(), size, static_cast<off_t>(_position)) ||
                !_md5.add(chunk.data(), size))
                return false;
            _position += static_cast<std::int64_t>(size);
            remaining -= static_cast<std::int64_t>(size);
            if (remaining == 0)
                std::copy(chunk.data() + size - pieceSize, chunk.data() + size, _buffer.data());
        }
        _defined.set();
        return true;
    }

private:
    int _fd;
    std::int64_t _size;
    skiffmate::Digest& _md5;
    const std::atomic<bool>* _cancel;
    std::int64_t _position = 0;
    std::array<char, pieceSize> _buffer{};
    std::bitset<pieceSize> _defined;
};

// True when libappimage treats the section as starting inside the piece at position; its
// unsigned difference makes sections before the position never match.
bool startsInside(const Section& section, std::int64_t position) {
    const auto distance = section.offset - static_cast<std::uint64_t>(position);
    return section.offset != 0 && section.length != 0 && distance > 0 && distance < std::uint64_t(pieceSize);
}

// Whole pieces from position on that read plainly: no section starts inside them and they
// end inside the file.
std::int64_t plainPieces(const Sections& sections, std::int64_t position, std::int64_t size, std::int64_t piecesLeft) {
    auto count = std::min(piecesLeft, (size - position) / pieceSize);
    for (const auto& section : sections) {
        if (section.offset == 0 || section.length == 0 || section.offset <= std::uint64_t(position))
            continue;
        const auto distance = section.offset - std::uint64_t(position);
        if (distance % pieceSize != 0)
            count = std::min(count, static_cast<std::int64_t>(distance / pieceSize));
    }
    return std::max<std::int64_t>(count, 0);
}

} // namespace

std::optional<Md5Digest> type2DigestMd5(int fd, const std::atomic<bool>* cancel) {
    const auto file = skiffmate::ElfFile::read(fd);
    if (!file)
        return std::nullopt;
    const auto sections = findSections(*file);
    if (!sections)
        return std::nullopt;

    skiffmate::Digest md5(skiffmate::DigestAlgorithm::Md5);
    if (!md5.valid())
        return std::nullopt;

    const auto size = static_cast<std::int64_t>(file->fileSize());
    PieceReader reader(fd, size, md5, cancel);
    std::int64_t piecesLeft = (size + pieceSize - 1) / pieceSize;
    std::int64_t skipLater = 0; // bytes of a section still to be skipped by later pieces

    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    while (piecesLeft > 0) {
        if (skipLater == 0) {
            const auto plain = plainPieces(*sections, reader.position(), size, piecesLeft);
            if (!reader.hashWholePieces(plain))
                return std::nullopt;
            piecesLeft -= plain;
            if (piecesLeft == 0)
                break;
        }

        // One piece, step by step.
        const auto start = reader.position();
        std::int64_t left = pieceSize;
        if (skipLater > 0) {
            const auto skip = skipLater % pieceSize == 0 ? pieceSize : skipLater % pieceSize;
            left -= skip;
            skipLater -= skip;
            reader.seek(skip);
        }
        for (const auto& section : *sections) {
            if (!startsInside(section, start))
                continue;
            const auto before = static_cast<std::int64_t>(section.offset - std::uint64_t(start));
            if (!reader.read(0, before))
                return std::nullopt;
            left -= before + static_cast<std::int64_t>(section.length);
            if (left < 0) {
                skipLater = -left;
                left = 0;
            }
            reader.seek(pieceSize - left - before);
        }
        if (left > 0 && !reader.read(pieceSize - left, left))
            return std::nullopt;
        if (!reader.hashBuffer())
            return std::nullopt;
        --piecesLeft;
    }

    const auto bytes = md5.finish();
    Md5Digest digest{};
    if (bytes.size() != digest.size())
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), digest.begin());
    return digest;
}
