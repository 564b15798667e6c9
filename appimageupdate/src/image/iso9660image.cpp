// The ISO 9660 image of a type-1 AppImage (ECMA-119), with the names and symbolic links of
// the Rock Ridge extensions (IEEE P1282, on the System Use Sharing Protocol P1281).

#include "image/imagefilesystem.h"
#include "io/unixfile.h"

#include <algorithm>
#include <sys/stat.h>

namespace appimage {
namespace update {

namespace {

// Byte 32768: the first 16 sectors are left to the system. Sectors here count 2048 bytes, whatever
// block size the descriptor itself then gives.
constexpr uint64_t primaryVolumeDescriptor = 16 * 2048;
// A directory listing of more than this is no listing of an AppImage's top.
constexpr uint64_t maxDirectoryBytes = 16u << 20;

// Numbers in the image are stored little-endian first, then again big-endian; callers point at the
// first half. Putting bytes together needs no alignment and no particular host order: 01 02 00 00
// gives 513.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A node's handle is the number of the block where its data starts, so list() and read() find
// their bytes from the node alone and no table of nodes is kept. The descriptor is borrowed and
// must stay open as long as the image is used.
class Iso9660Image : public ImageFileSystem {
public:
    Iso9660Image(int fd, uint64_t fileSize) : _fd(fd), _fileSize(fileSize) {}

    // Has to succeed before the other methods are called: it sets the block size and the root
    // node, which root() then hands out unchecked.
    bool open() {
        unsigned char pvd[2048];
        if (!readAt(primaryVolumeDescriptor, pvd, sizeof pvd) || pvd[0] != 1 ||
            std::string(pvd + 1, pvd + 6) != "CD001")
            return false;
        _blockSize = uint32_t(pvd[128]) | uint32_t(pvd[129]) << 8;
        // Only 512, 1024 and 2048 pass. For 1536 the test gives 0x600 & 0x5FF = 0x400, so it is
        // refused. A block size of zero would also break the division in list().
        if (_blockSize < 512 || _blockSize > 2048 || (_blockSize & (_blockSize - 1)) != 0)
            return false;
        // The descriptor embeds the root's directory record, laid out like the records in list():
        // first block at byte 2, length in bytes at byte 10.
        const unsigned char* rootRecord = pvd + 156;
        _root.kind = Node::Kind::Directory;
        _root.handle = le32(rootRecord + 2);
        _root.size = le32(rootRecord + 10);
        return true;
    }

    std::optional<Node> root() override { return _root; }

    std::optional<std::vector<Entry>> list(const Node& directory) override {
        // The size comes from a 32-bit field of the image, so it is bounded before memory is set
        // aside for it.
        if (directory.size > maxDirectoryBytes)
            return std::nullopt;
        std::string listing(size_t(directory.size), '\0');
        // The handle has 64 bits, so the product cannot wrap: it stays below 2^32 * 2048.
        if (!readAt(directory.handle * _blockSize, &listing[0], listing.size()))
            return std::nullopt;
        const auto* data = reinterpret_cast<const unsigned char*>(listing.data());
        std::vector<Entry> entries;
        for (size_t at = 0; at < listing.size();) {
            const size_t length = data[at];
            if (length == 0) { // records do not cross a block: the rest of this one is padding
                // With blocks of 2048, position 2000 moves to 2048, and 2048 itself moves to 4096,
                // so the loop always advances.
                at = (at / _blockSize + 1) * _blockSize;
                continue;
            }
            // 33 fixed bytes and at least one of name make 34. The order of the tests matters: the
            // name length at byte 32 is read only once the record is known to lie inside the
            // listing.
            if (length < 34 || at + length > listing.size() || 33 + size_t(data[at + 32]) > length)
                return std::nullopt;
            const unsigned char* record = data + at;
            at += length;
            const size_t nameLength = record[32];
            if (nameLength == 1 && (record[33] == 0 || record[33] == 1))
                continue; // "." and ".."
            Entry entry;
            // A first answer only: an "SL" entry found by readRockRidge() turns the node into a
            // link.
            entry.node.kind = (record[25] & 0x02) ? Node::Kind::Directory : Node::Kind::File;
            entry.node.handle = le32(record + 2);
            entry.node.size = le32(record + 10);
            entry.name = isoName(record + 33, nameLength);
            // An even name length is followed by a padding byte, so that this area starts at an
            // even offset: 11 name bytes give 44, 12 give 46.
            const size_t systemUse = 33 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
            // The padding may be missing at the end of a record: 12 name bytes in a record of 45
            // give 46, and the subtraction would wrap without this test.
            if (systemUse < length)
                readRockRidge(record + systemUse, length - systemUse, entry, 0);
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    std::optional<std::string> read(const Node& file) override {
        std::string contents(size_t(file.size), '\0');
        if (!readAt(file.handle * _blockSize, &contents[0], contents.size()))
            return std::nullopt;
        return contents;
    }

private:
    // Reads all of length or fails. Comparing with what is left after offset avoids a sum that
    // could wrap: in a file of 100 bytes, 20 bytes at 90 are refused because only 10 remain.
    bool readAt(uint64_t offset, void* buffer, size_t length) const {
        if (offset > _fileSize || length > _fileSize - offset)
            return false;
        return preadRetrying(_fd, buffer, length, off_t(offset)) == ssize_t(length);
    }

    // Without Rock Ridge: "NAME.EXT;1" becomes "NAME.EXT" (and "NAME." becomes "NAME").
    static std::string isoName(const unsigned char* name, size_t length) {
        std::string text(reinterpret_cast<const char*>(name), length);
        const auto version = text.find(';');
        if (version != std::string::npos)
            text.erase(version);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    }

    // System Use entries: "NM" gives the name, "SL" makes the entry a link, "CE" continues
    // in another block. Unknown entries are skipped by their length.
    void readRockRidge(const unsigned char* area, size_t size, Entry& entry, int continuations) {
        std::string name;
        bool haveName = false;
        // Carries the "continues" flag from one "SL" entry to the next in this area, since a
        // component may be split between them.
        bool componentContinues = false;
        for (size_t at = 0; at + 4 <= size;) {
            const unsigned char* field = area + at;
            const size_t length = field[2];
            // Four bytes are the entry's own header. A smaller length is refused because a length
            // of zero would keep the loop in place.
            if (length < 4 || at + length > size)
                break;
            // Moves on before the entry is handled; field still points at the current one.
            at += length;
            const std::string signature(field, field + 2);
            if (signature == "NM" && length >= 5) {
                if (!(field[4] & 0x06)) // not "." or ".."
                    name.append(reinterpret_cast<const char*>(field + 5), length - 5);
                haveName = true;
            } else if (signature == "SL" && length >= 5) {
                entry.node.kind = Node::Kind::Link;
                appendLinkComponents(field + 5, length - 5, entry.node.linkTarget, componentContinues);
            } else if (signature == "CE" && length >= 28 && continuations < 8) {
                const uint64_t block = le32(field + 4), offset = le32(field + 12), extent = le32(field + 20);
                // At most one block is read, however large an extent the image claims. The nesting
                // limit ends a chain of areas that leads back to itself. If the read fails, the
                // entry keeps what it has so far.
                std::string more(std::min<size_t>(extent, _blockSize), '\0');
                if (readAt(block * _blockSize + offset, &more[0], more.size()))
                    readRockRidge(reinterpret_cast<const unsigned char*>(more.data()), more.size(), entry,
                                  continuations + 1);
            } else if (signature == "ST") {
                break;
            }
        }
        // Replaces the name from isoName() only when an "NM" entry was seen.
        if (haveName)
            entry.name = name;
    }

    // Component records of "SL": flags, length, text; flags say "." (2), ".." (4) or the
    // root (8); flag 1 continues the component in the next record.
    static void appendLinkComponents(const unsigned char* data, size_t size, std::string& target, bool& continued) {
        for (size_t at = 0; at + 2 <= size;) {
            const unsigned flags = data[at];
            const size_t length = data[at + 1];
            if (at + 2 + length > size)
                break;
            // "usr" and "share" become "usr/share", but "sha" with flag 1 followed by "re" becomes
            // "share". After the root the slash is already there.
            if (!continued && !target.empty() && target.back() != '/')
                target += '/';
            // Assigned, not appended: the root starts the target afresh. The resulting absolute
            // target is what ImageFileSystem declines to follow.
            if (flags & 0x08)
                target = "/";
            else if (flags & 0x02)
                target += ".";
            else if (flags & 0x04)
                target += "..";
            else
                target.append(reinterpret_cast<const char*>(data + at + 2), length);
            continued = flags & 0x01;
            at += 2 + length;
        }
    }

    int _fd;
    uint64_t _fileSize;
    uint32_t _blockSize = 2048;
    Node _root;
};

} // namespace

// Null when the file's size cannot be had or open() finds no usable descriptor. The size taken
// here bounds every later read.
std::unique_ptr<ImageFileSystem> openIso9660Image(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return nullptr;
    auto image = std::make_unique<Iso9660Image>(fd, uint64_t(st.st_size));
    if (!image->open())
        return nullptr;
    return image;
}

} // namespace update
} // namespace appimage
