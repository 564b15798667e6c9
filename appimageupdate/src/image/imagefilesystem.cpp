#include "image/imagefilesystem.h"
#include "io/elfsection.h"

#include "common/appimagemagic.h"

namespace appimage {
namespace update {

namespace {

// Links may point to links, but not forever, and a path is looked up in a bounded number of steps.
constexpr int maxLinkDepth = 16;
constexpr int maxLookups = 256;

// The names of a relative link's target, taken from the directory that holds the link;
// "." and ".." are settled by the names alone, and nothing leads above the top of the image.
std::vector<std::string> targetPath(const std::vector<std::string>& linkDirectory, const std::string& target) {
    std::vector<std::string> path = linkDirectory;
    std::size_t start = 0;
    while (start <= target.size()) {
        auto slash = target.find('/', start);
        if (slash == std::string::npos)
            slash = target.size();
        const std::string part = target.substr(start, slash - start);
        if (part == "..") {
            if (!path.empty())
                path.pop_back();
        } else if (!part.empty() && part != ".") {
            path.push_back(part);
        }
        start = slash + 1;
    }
    return path;
}

// An absolute link names a file of the running system once the image is mounted, not
// one inside the image.
bool isAbsolute(const std::string& target) {
    return target.empty() || target.front() == '/';
}

} // namespace

std::unique_ptr<ImageFileSystem> openAppImageFileSystem(int fd) {
    switch (skiffmate::appImageMagicType(fd)) {
        case 1:
            return openIso9660Image(fd);
        case 2:
            if (const auto offset = elfAppendedDataOffset(fd))
                return openSquashfsImage(fd, *offset);
            return nullptr;
        default:
            return nullptr;
    }
}

std::optional<std::string> ImageFileSystem::readTopFile(const std::string& suffix, std::size_t maxSize) {
    _lookupsLeft = maxLookups;
    const auto top = root();
    if (!top)
        return std::nullopt;
    const auto entries = list(*top);
    if (!entries)
        return std::nullopt;
    for (const Entry& entry : *entries) {
        const std::string& name = entry.name;
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::optional<Node> node = entry.node;
        if (node->kind == Node::Kind::Link && isAbsolute(node->linkTarget))
            return std::nullopt;
        if (node->kind == Node::Kind::Link) {
            const auto located = walk(targetPath({}, node->linkTarget), 1);
            node = located ? std::optional<Node>(located->node) : std::nullopt;
        }
        if (!node || node->kind != Node::Kind::File || node->size > maxSize)
            return std::nullopt;
        return read(*node);
    }
    return std::nullopt;
}

std::optional<std::string> ImageFileSystem::topFileName(const std::string& suffix) {
    const auto top = root();
    const auto entries = top ? list(*top) : std::nullopt;
    if (!entries)
        return std::nullopt;
    for (const Entry& entry : *entries) {
        const std::string& name = entry.name;
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return name;
    }
    return std::nullopt;
}

std::optional<std::string> ImageFileSystem::readFile(const std::string& path, std::size_t maxSize) {
    _lookupsLeft = maxLookups;
    const auto located = walk(targetPath({}, path), 0);
    if (!located || located->node.kind != Node::Kind::File || located->node.size > maxSize)
        return std::nullopt;
    return read(located->node);
}

// Goes down from the top one name at a time, following every link on the way.
std::optional<ImageFileSystem::Located> ImageFileSystem::walk(const std::vector<std::string>& path, int depth) {
    if (depth > maxLinkDepth)
        return std::nullopt;
    const auto top = root();
    if (!top)
        return std::nullopt;
    Located here{*top, {}};
    for (const std::string& name : path) {
        if (here.node.kind != Node::Kind::Directory || --_lookupsLeft < 0)
            return std::nullopt;
        const auto entries = list(here.node);
        if (!entries)
            return std::nullopt;
        const Entry* found = nullptr;
        for (const Entry& entry : *entries) {
            if (entry.name == name) {
                found = &entry;
                break;
            }
        }
        if (!found)
            return std::nullopt;
        if (found->node.kind == Node::Kind::Link) {
            if (isAbsolute(found->node.linkTarget))
                return std::nullopt;
            const auto target = walk(targetPath(here.path, found->node.linkTarget), depth + 1);
            if (!target)
                return std::nullopt;
            here = *target;
        } else {
            here.node = found->node;
            here.path.push_back(name);
        }
    }
    return here;
}

} // namespace update
} // namespace appimage
