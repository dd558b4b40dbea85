#include "platform/device/device_info.h"

#include "platform/core/file_io.h"
#include "platform/device/folders.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace vashtel {
namespace {

TEST(DeviceInfo, TheDeviceIdLastsPerDataFolder) {
    TestFolder root("device-id");
    Folders one = Folders::Under(root.path / "one");
    Folders two = Folders::Under(root.path / "two");
    EXPECT_TRUE(std::filesystem::is_directory(one.cache));
    std::string id = DeviceInfo::DeviceId(one.data);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DeviceInfo::DeviceId(one.data), id);
    EXPECT_NE(DeviceInfo::DeviceId(two.data), id);
    // A damaged id file gives a new id, which then lasts.
    WriteFileWhole(one.data / "device_id", "not an id");
    std::string fresh = DeviceInfo::DeviceId(one.data);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(DeviceInfo::DeviceId(one.data), fresh);
    EXPECT_FALSE(DeviceInfo::AppVersion().empty());
}

}  // namespace
}  // namespace vashtel
