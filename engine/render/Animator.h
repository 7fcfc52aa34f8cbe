#pragma once
// Stand-in for a state-machine animator: it holds the parameters its controller declares
// (triggers, booleans, floats, integers) and the values set on them, with the playback speed.
// It runs no states; tests read what was set.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType : uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Trigger;
};

class Animator final : public Component {
public:
    float Speed = 1.0f;  // playback speed factor

    // Declares a parameter (the controller's job); a name declared again keeps its first kind.
    void AddParameter(std::string name, AnimatorParameterType type);
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const noexcept { return m_parameters; }
    [[nodiscard]] bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    // Setting an undeclared name, or one of another kind, changes nothing and logs a warning.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;

    // Every trigger set so far, in order (what the stand-in's state machine would consume).
    [[nodiscard]] const std::vector<std::string>& FiredTriggers() const noexcept { return m_fired; }

private:
    struct Value {
        bool Flag = false;  // trigger or bool
        float Number = 0.0f;
        int Integer = 0;
    };
    Value* Find(std::string_view name, AnimatorParameterType type);
    const Value* Find(std::string_view name, AnimatorParameterType type) const;

    std::vector<AnimatorParameter> m_parameters;
    std::vector<Value> m_values;  // parallel to m_parameters
    std::vector<std::string> m_fired;
};

} // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorParameterType, "AnimatorControllerParameterType",
                  {engine::AnimatorParameterType::Float, "Float"}, {engine::AnimatorParameterType::Int, "Int"},
                  {engine::AnimatorParameterType::Bool, "Bool"}, {engine::AnimatorParameterType::Trigger, "Trigger"})
