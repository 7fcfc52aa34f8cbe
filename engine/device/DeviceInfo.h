#pragma once
// Facts about the device and the installation, read on Linux: device type (always Desktop),
// model (from the firmware tables), host name, a per-installation identifier kept in the
// persistent data folder, and the battery from /sys/class/power_supply where one is present.
// Tests replace the whole set with SetFacts.
#include "engine/core/EnumNames.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

enum class DeviceType : int32_t { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
enum class BatteryStatus : int32_t { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

struct BatteryState {
    float Level = -1.0f; // 0..1; -1 when unknown
    BatteryStatus Status = BatteryStatus::Unknown;
};

struct DeviceFacts {
    DeviceType Type = DeviceType::Desktop;
    std::string Model;
    std::string Name;
    std::string UniqueIdentifier;
    BatteryState Battery;
};

class DeviceInfo {
public:
    DeviceInfo() = delete;

    [[nodiscard]] static DeviceType GetDeviceType();
    [[nodiscard]] static std::string DeviceModel();
    [[nodiscard]] static std::string DeviceName();
    // 32 hex digits made once per installation and kept in PersistentDataPath()/installation-id.
    [[nodiscard]] static std::string DeviceUniqueIdentifier();
    // 0..1, or -1 when the device reports no battery.
    [[nodiscard]] static float BatteryLevel();
    [[nodiscard]] static BatteryStatus GetBatteryStatus();
    // The application's facts, here so one place answers "what is running where".
    [[nodiscard]] static std::string ApplicationVersion();
    [[nodiscard]] static std::string PersistentDataPath();

    // Replaces every device fact until ResetFacts or the end of the world.
    static void SetFacts(DeviceFacts facts);
    static void ResetFacts();

    // The readers behind the facts, open for tests on folders of their own.
    // `powerSupplyFolder` is laid out like /sys/class/power_supply.
    [[nodiscard]] static BatteryState ReadBattery(const std::string& powerSupplyFolder);
    // Reads the identifier kept in `folder`, or makes and stores a new one.
    [[nodiscard]] static std::string ReadOrCreateInstallationId(const std::string& folder);
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::DeviceType, "DeviceType", {engine::DeviceType::Unknown, "Unknown"},
                  {engine::DeviceType::Handheld, "Handheld"}, {engine::DeviceType::Console, "Console"},
                  {engine::DeviceType::Desktop, "Desktop"})
ENGINE_ENUM_NAMES(engine::BatteryStatus, "BatteryStatus", {engine::BatteryStatus::Unknown, "Unknown"},
                  {engine::BatteryStatus::Charging, "Charging"}, {engine::BatteryStatus::Discharging, "Discharging"},
                  {engine::BatteryStatus::NotCharging, "NotCharging"}, {engine::BatteryStatus::Full, "Full"})
