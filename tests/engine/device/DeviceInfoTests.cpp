/*
 * Feeds the battery reader small folder trees shaped like the Linux power supply directory, and
 * checks the installation identifier and the override of device facts. Each test writes below the
 * harness's data folder, so the machine's own battery plays no part in the battery readings. The
 * identifier is kept in a file in that folder, which is why repeated reads must agree and a
 * different folder gives a different value.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/core/Application.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
void WriteFile(const fs::path& path, const std::string& text) {
    // An ofstream does not create directories, so the folder has to exist before the file is
    // opened.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Writes one supply as a folder with a file per property. An empty capacity, status or scope
// leaves its file out altogether, which is how a mains adapter without a capacity is made. The
// texts end in a newline, so the reader has to cope with the line end.
void AddSupply(const fs::path& root, const std::string& name, const std::string& type, const std::string& capacity,
               const std::string& status, const std::string& scope = "") {
    WriteFile(root / name / "type", type + "\n");
    if (!capacity.empty()) WriteFile(root / name / "capacity", capacity + "\n");
    if (!status.empty()) WriteFile(root / name / "status", status + "\n");
    if (!scope.empty()) WriteFile(root / name / "scope", scope + "\n");
}
} // namespace

TEST(DeviceInfo, ReadsTheSystemBatteryAndSkipsMainsAndDeviceBatteries) {
    engine::testing::Harness h;
    const fs::path root = fs::path(h.DataFolder()) / "power_supply";
    AddSupply(root, "AC", "Mains", "", "");
    AddSupply(root, "BAT0", "Battery", "87", "Discharging");
    // Also of type Battery, but its scope says that it powers a peripheral. Were it picked, the
    // level would be 0.05 instead of 0.87.
    AddSupply(root, "0-hid-mouse", "Battery", "5", "Discharging", "Device");
    BatteryState state = DeviceInfo::ReadBattery(root.string());
    EXPECT_FLOAT_EQ(state.Level, 0.87f);
    EXPECT_EQ(state.Status, BatteryStatus::Discharging);
}

TEST(DeviceInfo, BatteryStatusTextsAndMissingBatteries) {
    engine::testing::Harness h;
    struct Case {
        std::string status;
        BatteryStatus expected;
    } cases[] = {{"Charging", BatteryStatus::Charging},
                 {"Discharging", BatteryStatus::Discharging},
                 {"Not charging", BatteryStatus::NotCharging},
                 {"Full", BatteryStatus::Full},
                 {"Unknown", BatteryStatus::Unknown},
                 {"gibberish", BatteryStatus::Unknown}};
    int n = 0;
    for (const Case& c : cases) {
        // A new folder for each case, ps0, ps1 and so on, so a reading never sees the supply of
        // the case before.
        const fs::path root = fs::path(h.DataFolder()) / ("ps" + std::to_string(n++));
        AddSupply(root, "BAT1", "Battery", "100", c.status);
        BatteryState state = DeviceInfo::ReadBattery(root.string());
        EXPECT_EQ(state.Status, c.expected) << c.status;
        EXPECT_FLOAT_EQ(state.Level, 1.0f);
    }

    const fs::path noBattery = fs::path(h.DataFolder()) / "desktop";
    AddSupply(noBattery, "AC", "Mains", "", "");
    // -1 stands for an unknown level and lies outside the normal range of 0 to 1. A folder without
    // a battery and a folder that does not exist both give it, without an exception.
    EXPECT_FLOAT_EQ(DeviceInfo::ReadBattery(noBattery.string()).Level, -1.0f);
    EXPECT_FLOAT_EQ(DeviceInfo::ReadBattery((fs::path(h.DataFolder()) / "absent").string()).Level, -1.0f);

    const fs::path broken = fs::path(h.DataFolder()) / "broken";
    AddSupply(broken, "BAT0", "Battery", "lots", "Full");
    BatteryState state = DeviceInfo::ReadBattery(broken.string());
    EXPECT_FLOAT_EQ(state.Level, -1.0f) << "an unreadable capacity is an unknown level";
    // Capacity and status are read independently: text that is no number costs the level but not
    // the status.
    EXPECT_EQ(state.Status, BatteryStatus::Full);
}

TEST(DeviceInfo, InstallationIdIsMadeOnceAndKeptInTheDataFolder) {
    engine::testing::Harness h;
    const std::string id = DeviceInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // No position found means that each of the 32 characters is a lower-case hexadecimal digit.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), id);
    // A later process reads the same file.
    EXPECT_EQ(DeviceInfo::ReadOrCreateInstallationId(Application::PersistentDataPath()), id);

    // A damaged file is replaced by a fresh identifier; another folder is another installation.
    const fs::path other = fs::path(h.DataFolder()) / "other";
    // The file exists but does not hold a well-formed identifier, so its mere presence must not be
    // enough for the reader to accept it.
    WriteFile(other / "installation-id", "not an id");
    const std::string fresh = DeviceInfo::ReadOrCreateInstallationId(other.string());
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    // Reading again gives the same value, which shows that the replacement was written back and
    // not just returned.
    EXPECT_EQ(DeviceInfo::ReadOrCreateInstallationId(other.string()), fresh);
}

TEST(DeviceInfo, LinuxFactsAndTheTestOverride) {
    engine::testing::Harness h;
    EXPECT_EQ(DeviceInfo::GetDeviceType(), DeviceType::Desktop);
    EXPECT_FALSE(DeviceInfo::DeviceModel().empty());
    EXPECT_FALSE(DeviceInfo::DeviceName().empty());
    EXPECT_EQ(DeviceInfo::ApplicationVersion(), Application::Version());
    EXPECT_EQ(DeviceInfo::PersistentDataPath(), h.DataFolder());
    EXPECT_EQ(EnumName(DeviceType::Handheld), "Handheld");
    // The enum name has no space, unlike the status text "Not charging" that the battery reader
    // parses; the two spellings are not interchangeable.
    EXPECT_EQ(EnumName(BatteryStatus::NotCharging), "NotCharging");

    // Values go by position: type, model, name, identifier, then the battery's level and status.
    // The identifier is passed through as given, so the four characters here are not held to the
    // 32-digit form.
    DeviceInfo::SetFacts({DeviceType::Handheld, "Model", "Name", "0123", {0.5f, BatteryStatus::Charging}});
    EXPECT_EQ(DeviceInfo::GetDeviceType(), DeviceType::Handheld);
    EXPECT_EQ(DeviceInfo::DeviceModel(), "Model");
    EXPECT_EQ(DeviceInfo::DeviceName(), "Name");
    EXPECT_EQ(DeviceInfo::DeviceUniqueIdentifier(), "0123");
    EXPECT_FLOAT_EQ(DeviceInfo::BatteryLevel(), 0.5f);
    EXPECT_EQ(DeviceInfo::GetBatteryStatus(), BatteryStatus::Charging);
    // Drops the override, after which the getters report the real device again; the type going
    // from Handheld back to Desktop shows it.
    DeviceInfo::ResetFacts();
    EXPECT_EQ(DeviceInfo::GetDeviceType(), DeviceType::Desktop);
}
