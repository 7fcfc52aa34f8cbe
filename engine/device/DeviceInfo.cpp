/*
 * Answers device queries from one of two sources: a set of facts held in world state when one was
 * set, otherwise Linux files and system calls. The device getters test the override first, while
 * version and data path come straight from Application. The model is kept for the life of the
 * process and the identifier per data folder; host name and battery are read afresh on each call.
 * Readings that fail turn into a fallback value rather than an error.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/core/Application.h"
#include "engine/core/WorldContext.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* POWER_SUPPLY_FOLDER = "/sys/class/power_supply";
constexpr const char* DMI_FOLDER = "/sys/class/dmi/id";
constexpr const char* INSTALLATION_ID_FILE = "installation-id";
// Counted in hex digits, so 32 of them carry 128 bits. Generating and checking share this length;
// changing it makes identifiers already stored fail the check and be replaced.
constexpr size_t INSTALLATION_ID_LENGTH = 32;

// An empty optional means that the real readings are used.
struct OverrideState {
    std::optional<DeviceFacts> Facts;
};

// Gives a reference into the world's state, so SetFacts assigns through it and ResetFacts clears
// it in place.
std::optional<DeviceFacts>& Override() { return WorldState<OverrideState>().Facts; }

std::string Trim(std::string text) {
    auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

// A file that cannot be opened reads as empty text, the same as a blank one, so callers need only
// one test for "nothing known".
std::string ReadSmallFile(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return {};
    std::string text;
    // With NUL as the delimiter the read runs past newlines to the end of a text file. Trim then
    // drops the final newline, so "Battery\n" compares equal to "Battery".
    std::getline(in, text, '\0');
    return Trim(text);
}

// Upper-case digits pass too, although NewInstallationId writes lower case. A truncated or empty
// file fails on its length.
bool IsInstallationId(const std::string& text) {
    return text.size() == INSTALLATION_ID_LENGTH &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string NewInstallationId() {
    // Not the game's shared generator: tests seed that one, and ids must differ per installation.
    std::random_device device;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    // The mask keeps the low four bits, an index of 0 to 15: 0x2B gives 11, which is 'b'.
    for (size_t i = 0; i < INSTALLATION_ID_LENGTH; ++i) id.push_back(HEX[device() & 0x0F]);
    return id;
}

BatteryStatus ParseStatus(const std::string& text) {
    if (text == "Charging") return BatteryStatus::Charging;
    if (text == "Discharging") return BatteryStatus::Discharging;
    if (text == "Not charging") return BatteryStatus::NotCharging;
    if (text == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

std::string LinuxModel() {
    std::string product = ReadSmallFile(fs::path(DMI_FOLDER) / "product_name");
    std::string vendor = ReadSmallFile(fs::path(DMI_FOLDER) / "sys_vendor");
    // Product "Board" with vendor "Maker" gives "Board (Maker)". A vendor without a product is not
    // used, and the kernel's machine name stands in, as in "Linux x86_64".
    if (!product.empty()) return vendor.empty() ? product : product + " (" + vendor + ")";
    utsname names{};
    if (uname(&names) == 0) return std::string("Linux ") + names.machine;
    return "Linux";
}

std::string LinuxHostName() {
    char name[256] = {};
    // The zeroed buffer and the byte held back keep the name terminated even when gethostname cuts
    // a long one short.
    if (gethostname(name, sizeof(name) - 1) != 0) return "localhost";
    return name;
}

} // namespace

DeviceType DeviceInfo::GetDeviceType() { return Override() ? Override()->Type : DeviceType::Desktop; }

std::string DeviceInfo::DeviceModel() {
    if (Override()) return Override()->Model;
    // Initialised on the first call that gets past the override, so overridden facts never end up
    // in the cached model.
    static const std::string model = LinuxModel();
    return model;
}

std::string DeviceInfo::DeviceName() { return Override() ? Override()->Name : LinuxHostName(); }

std::string DeviceInfo::DeviceUniqueIdentifier() {
    if (Override()) return Override()->UniqueIdentifier;
    // One read per data folder: tests give every test a folder of its own.
    static std::map<std::string, std::string> byFolder;
    const std::string folder = Application::PersistentDataPath();
    auto found = byFolder.find(folder);
    if (found != byFolder.end()) return found->second;
    // The right side is evaluated first, so the folder gets its map entry only once an identifier
    // exists.
    return byFolder[folder] = ReadOrCreateInstallationId(folder);
}

float DeviceInfo::BatteryLevel() { return Override() ? Override()->Battery.Level : ReadBattery(POWER_SUPPLY_FOLDER).Level; }

BatteryStatus DeviceInfo::GetBatteryStatus() {
    return Override() ? Override()->Battery.Status : ReadBattery(POWER_SUPPLY_FOLDER).Status;
}

std::string DeviceInfo::ApplicationVersion() { return Application::Version(); }
std::string DeviceInfo::PersistentDataPath() { return Application::PersistentDataPath(); }

void DeviceInfo::SetFacts(DeviceFacts facts) { Override() = std::move(facts); }

void DeviceInfo::ResetFacts() { Override().reset(); }

BatteryState DeviceInfo::ReadBattery(const std::string& powerSupplyFolder) {
    std::error_code error;
    std::vector<fs::path> supplies;
    // The error_code overload turns a folder that cannot be opened into an empty range instead of
    // an exception, which ends in the unknown state below.
    for (const auto& entry : fs::directory_iterator(powerSupplyFolder, error)) supplies.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same battery win on every call, BAT0
    // before BAT1.
    std::sort(supplies.begin(), supplies.end());
    for (const fs::path& supply : supplies) {
        if (ReadSmallFile(supply / "type") != "Battery") continue;
        // Batteries of attached devices (mice, pads) report scope "Device"; only the system's counts.
        if (ReadSmallFile(supply / "scope") == "Device") continue;
        BatteryState state;
        state.Status = ParseStatus(ReadSmallFile(supply / "status"));
        const std::string capacity = ReadSmallFile(supply / "capacity");
        std::istringstream in(capacity);
        int percent = -1;
        // "87" gives 0.87. Text that does not parse, or a number outside 0..100, leaves Level at
        // -1 while the status is still reported.
        if (in >> percent && percent >= 0 && percent <= 100) state.Level = static_cast<float>(percent) / 100.0f;
        return state;
    }
    return {};
}

std::string DeviceInfo::ReadOrCreateInstallationId(const std::string& folder) {
    const fs::path path = fs::path(folder) / INSTALLATION_ID_FILE;
    std::string id = ReadSmallFile(path);
    if (IsInstallationId(id)) return id;
    id = NewInstallationId();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Written beside the target and then renamed over it, so a reader finds the old file or the
    // new one, not a half-written one. The inner block closes the stream, which flushes it, before
    // the rename.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        if (!out) return id; // an unwritable folder still gives an id for this run
    }
    fs::rename(temp, path, ignored);
    return id;
}

} // namespace engine
