#pragma once
// Shared set-up of the telemetry tests: fixed device facts, a known version, and the two
// settings taken out of (or put into) the environment for the test's length.
#include "engine/core/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/testing/Harness.h"
#include "library/Runtime/Telemetry/ActivitySender.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kestrane_test {

inline const std::string TEST_TOKEN = "Zq7Lm2Xv9Rt4Wc8Nb3Hy6Kd1Fs5Gp0JaTe2Uo7Ui";

class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class TelemetryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_version = engine::Application::Version();
        engine::Application::SetVersion("1.0.3");
        engine::DeviceInfo::SetFacts(
            {engine::DeviceType::Desktop, "Model", "Name", "0123456789abcdefXYZ", {0.87f, engine::BatteryStatus::Discharging}});
    }
    void TearDown() override { engine::Application::SetVersion(m_version); }

    engine::testing::Harness h;

private:
    std::string m_version;
};

} // namespace kestrane_test
