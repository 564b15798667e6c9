// A handle owned through ReleaseWith goes back to its library once, and a null one not at all.

#include "common/releasewith.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// releaseHandle only notes the id in released and frees nothing, so the handles can live on the
// stack. The tests that read this shared list clear it first; its contents then show how often and
// in what order OwnedHandle released.
struct Handle {
    int id;
};

std::vector<int> released;

void releaseHandle(Handle* handle) {
    released.push_back(handle->id);
}

using OwnedHandle = std::unique_ptr<Handle, skiffmate::ReleaseWith<releaseHandle>>;

} // namespace

TEST(ReleaseWith, ReleasesOnceAtEndOfScope) {
    released.clear();
    Handle handle{7};
    {
        OwnedHandle owned(&handle);
        EXPECT_TRUE(released.empty());
    }
    EXPECT_EQ(released, std::vector<int>{7});
}

TEST(ReleaseWith, ResetReleasesTheOldHandle) {
    released.clear();
    Handle first{1}, second{2};
    OwnedHandle owned(&first);
    owned.reset(&second);
    EXPECT_EQ(released, std::vector<int>{1});
    owned.reset();
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
}

TEST(ReleaseWith, NullIsNotReleased) {
    released.clear();
    { OwnedHandle owned; }
    EXPECT_TRUE(released.empty());
}

// The function is a template argument of the deleter, not a stored pointer, so only the handle
// takes room.
TEST(ReleaseWith, TakesNoRoomBesideThePointer) {
    EXPECT_EQ(sizeof(OwnedHandle), sizeof(Handle*));
}
