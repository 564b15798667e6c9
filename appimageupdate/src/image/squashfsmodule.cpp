// The module that links libsquashfs: the squashfs image behind a type-2 runtime, read with
// squashfs-tools-ng through a file object that starts at the image's offset
// (squashfsimage_p.h).

#include "image/squashfsimage_p.h"
#include "io/unixfile.h"

#include "common/loadablemodule.h"
#include "common/releasewith.h"

#include <sqfs/block.h>
#include <sqfs/compressor.h>
#include <sqfs/data_reader.h>
#include <sqfs/dir.h>
#include <sqfs/dir_reader.h>
#include <sqfs/error.h>
#include <sqfs/inode.h>
#include <sqfs/io.h>
#include <sqfs/super.h>

#include <algorithm>
#include <sys/stat.h>

namespace appimage {
namespace update {

namespace {

using SqfsDeleter = skiffmate::ReleaseWith<sqfs_destroy>;
using SqfsFree = skiffmate::ReleaseWith<sqfs_free>;
using Inode = std::unique_ptr<sqfs_inode_generic_t, SqfsFree>;

// libsquashfs reads through this: offsets count from the image's start. The descriptor
// stays the caller's.
struct ImageFile {
    sqfs_file_t base; // first, so that a sqfs_file_t* is an ImageFile*
    int fd = -1;
    uint64_t offset = 0;
    uint64_t size = 0;

    // The caller must have checked that imageOffset is not beyond fileSize, or the size would
    // wrap. A file of 1000 bytes with the image at 200 gives a size of 800.
    ImageFile(int descriptor, uint64_t imageOffset, uint64_t fileSize)
        : base{}, fd(descriptor), offset(imageOffset), size(fileSize - imageOffset) {
        // This object is a member of SquashfsImage and owns nothing, so there is nothing to
        // release.
        base.base.destroy = [](sqfs_object_t*) {};
        base.read_at = [](sqfs_file_t* file, sqfs_u64 at, void* buffer, size_t length) -> int {
            const auto* self = reinterpret_cast<ImageFile*>(file);
            // With a size of 800, 200 bytes at 700 are refused since 100 remain; adding at and
            // length instead could wrap.
            if (at > self->size || length > self->size - at)
                return SQFS_ERROR_OUT_OF_BOUNDS;
            // The one place where an image offset becomes a file offset: 700 in an image that
            // starts at 200 is read at 900. A short read counts as an error.
            const ssize_t n = preadRetrying(self->fd, buffer, length, off_t(self->offset + at));
            return n == ssize_t(length) ? 0 : SQFS_ERROR_IO;
        };
        base.write_at = [](sqfs_file_t*, sqfs_u64, const void*, size_t) -> int { return SQFS_ERROR_IO; };
        base.get_size = [](const sqfs_file_t* file) -> sqfs_u64 {
            return reinterpret_cast<const ImageFile*>(file)->size;
        };
        base.truncate = [](sqfs_file_t*, sqfs_u64) -> int { return SQFS_ERROR_IO; };
    }
};

// Basic and extended inodes differ in layout but not in kind. Devices, pipes and sockets become
// Other, which the readers in ImageFileSystem refuse.
ImageFileSystem::Node::Kind kindOf(const sqfs_inode_generic_t& inode) {
    switch (inode.base.type) {
        case SQFS_INODE_FILE:
        case SQFS_INODE_EXT_FILE:
            return ImageFileSystem::Node::Kind::File;
        case SQFS_INODE_DIR:
        case SQFS_INODE_EXT_DIR:
            return ImageFileSystem::Node::Kind::Directory;
        case SQFS_INODE_SLINK:
        case SQFS_INODE_EXT_SLINK:
            return ImageFileSystem::Node::Kind::Link;
        default:
            return ImageFileSystem::Node::Kind::Other;
    }
}

// A node's handle is an index into _inodes, so a node means something only to the image that made
// it. Calls change the readers' state and that list, so one image is not for several threads at
// once.
class SquashfsImage : public ImageFileSystem {
public:
    SquashfsImage(int fd, uint64_t imageOffset, uint64_t fileSize) : _file(fd, imageOffset, fileSize) {}

    // The superblock comes first because it names the compression and block size that the rest is
    // set up with. The other methods use the readers unchecked, so they may be called only after
    // this returned true.
    bool open() {
        sqfs_file_t* file = &_file.base;
        if (sqfs_super_read(&_super, file) != 0)
            return false;
        sqfs_compressor_config_t config{};
        if (sqfs_compressor_config_init(&config, SQFS_COMPRESSOR(_super.compression_id), _super.block_size,
                                        SQFS_COMP_FLAG_UNCOMPRESS) != 0)
            return false;
        sqfs_compressor_t* compressor = nullptr;
        if (sqfs_compressor_create(&config, &compressor) != 0)
            return false;
        // Owned from here on, so that a later failure releases it too.
        _compressor.reset(compressor);
        _directories.reset(sqfs_dir_reader_create(&_super, compressor, file, 0));
        _data.reset(sqfs_data_reader_create(file, _super.block_size, compressor, 0));
        // The order counts: the readers must exist before one is used, and the table's size is
        // checked before libsquashfs allocates it.
        return _directories && _data && fragmentTableFits() &&
               sqfs_data_reader_load_fragment_table(_data.get(), &_super) == 0;
    }

    std::optional<Node> root() override {
        sqfs_inode_generic_t* inode = nullptr;
        if (sqfs_dir_reader_get_root_inode(_directories.get(), &inode) != 0)
            return std::nullopt;
        return keep(Inode(inode));
    }

    std::optional<std::vector<Entry>> list(const Node& directory) override {
        if (sqfs_dir_reader_open_dir(_directories.get(), _inodes[directory.handle].get(), 0) != 0)
            return std::nullopt;
        std::vector<Entry> entries;
        for (;;) {
            sqfs_dir_entry_t* raw = nullptr;
            const int status = sqfs_dir_reader_read(_directories.get(), &raw);
            // Positive means the end of the directory, negative an error, zero an entry. An error
            // discards the entries gathered so far, so a partial listing is never returned.
            if (status > 0)
                return entries;
            if (status < 0)
                return std::nullopt;
            const std::unique_ptr<sqfs_dir_entry_t, SqfsFree> entry(raw);
            sqfs_inode_generic_t* inode = nullptr;
            // Fetches the inode of the entry just read, so it has to follow that read and come
            // before the next.
            if (sqfs_dir_reader_get_inode(_directories.get(), &inode) != 0)
                return std::nullopt;
            // The format stores the name's length less one: a size of 4 stands for 5 bytes. The
            // name is copied, as the raw entry is freed at the end of this round.
            entries.push_back(
                {std::string(reinterpret_cast<const char*>(entry->name), size_t(entry->size) + 1), keep(Inode(inode))});
        }
    }

    std::optional<std::string> read(const Node& file) override {
        std::string contents(size_t(file.size), '\0');
        uint64_t done = 0;
        while (done < file.size) {
            // Pieces of at most 1 MiB fit the 32-bit count: 2.5 MiB are asked for as 1, 1 and 0.5.
            // A shorter answer is fine, as the next round goes on from done.
            const sqfs_u32 piece = sqfs_u32(std::min<uint64_t>(file.size - done, 1u << 20));
            const sqfs_s32 n =
                sqfs_data_reader_read(_data.get(), _inodes[file.handle].get(), done, &contents[done], piece);
            // Zero before the end is a failure as well: it would repeat forever, and the rest of
            // the string would be only the zeros it was filled with.
            if (n <= 0)
                return std::nullopt;
            done += uint64_t(n);
        }
        return contents;
    }

private:
    // Nodes refer to inodes kept here for as long as the image is open.
    Node keep(Inode inode) {
        Node node;
        node.kind = kindOf(*inode);
        // Only files get a size and only links a target; a directory keeps size 0, as it is opened
        // through its inode.
        if (node.kind == Node::Kind::File) {
            sqfs_u64 size = 0;
            sqfs_inode_get_file_size(inode.get(), &size);
            node.size = size;
        } else if (node.kind == Node::Kind::Link) {
            const sqfs_u32 length = inode->base.type == SQFS_INODE_SLINK ? inode->data.slink.target_size
                                                                         : inode->data.slink_ext.target_size;
            // Copies no more than the inode really carries: a claimed length of 500 with 12 bytes
            // of payload gives 12.
            node.linkTarget.assign(reinterpret_cast<const char*>(inode->extra),
                                   std::min<size_t>(length, inode->payload_bytes_used));
        }
        // The index is taken before the inode is added: the first gets 0, the next 1. Inodes are
        // only ever appended, so an index stays right when the vector grows.
        node.handle = _inodes.size();
        _inodes.push_back(std::move(inode));
        return node;
    }

    // The readers hold a pointer to this member, so the image must not be moved or copied once
    // open() has run; openImage() passes on only the pointer to it.
    ImageFile _file;
    // libsquashfs allocates the whole fragment table as the superblock sizes it before reading
    // any of it, up to 64 GiB for a forged entry count. The table's index (one 8-byte location
    // per metadata block) must lie in the image, which bounds the table by the image's size.
    bool fragmentTableFits() const {
        if (_super.fragment_entry_count == 0 || (_super.flags & SQFS_FLAG_NO_FRAGMENTS) ||
            _super.fragment_table_start == ~sqfs_u64(0))
            return true;
        // Widened before multiplying. With 16 bytes per fragment, 1000 fragments take 16000 bytes,
        // which is two metadata blocks of 8192 and so an index of 16 bytes.
        const uint64_t tableBytes = uint64_t(_super.fragment_entry_count) * sizeof(sqfs_fragment_t);
        const uint64_t indexBytes = (tableBytes + SQFS_META_BLOCK_SIZE - 1) / SQFS_META_BLOCK_SIZE * sizeof(sqfs_u64);
        return _super.fragment_table_start <= _file.size && indexBytes <= _file.size - _super.fragment_table_start;
    }

    sqfs_super_t _super{};
    // Members are destroyed in reverse order, so both readers go before the compressor, superblock
    // and file they were created with. Keep them declared in this order.
    std::unique_ptr<sqfs_compressor_t, SqfsDeleter> _compressor;
    std::unique_ptr<sqfs_dir_reader_t, SqfsDeleter> _directories;
    std::unique_ptr<sqfs_data_reader_t, SqfsDeleter> _data;
    std::vector<Inode> _inodes;
};

// The offset is tested here because ImageFile subtracts it from the size. An offset equal to the
// size passes, but leaves an empty image whose superblock cannot be read.
std::unique_ptr<ImageFileSystem> openImage(int fd, uint64_t imageOffset) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || uint64_t(st.st_size) < imageOffset)
        return nullptr;
    auto image = std::make_unique<SquashfsImage>(fd, imageOffset, uint64_t(st.st_size));
    if (!image->open())
        return nullptr;
    return image;
}

const SquashfsTable squashfsTable{&openImage};

} // namespace
} // namespace update
} // namespace appimage

// The exported name must stay the same as the string in SKIFFMATE_SQUASHFS_IMAGE_ENTRY, by which
// the updater asks for it.
SKIFFMATE_MODULE_ENTRY(skiffmate_squashfs_image, appimage::update::SquashfsTable, appimage::update::squashfsTable,
                       appimage::update::SQUASHFS_TABLE_VERSION)
