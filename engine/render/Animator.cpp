/*
 * Keeps animator parameters in two parallel lists, declarations and values, and finds a value by
 * name and kind together. Setters go through the non-const Find, which warns when nothing matches;
 * getters go through the const one, which stays silent and lets them return false or zero.
 * Parameters must therefore be declared before they are set.
 */
#include "engine/render/Animator.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    for (const auto& p : m_parameters) {
        if (p.Name == name) return;
    }
    // Both lists grow together, because Find uses the index of one in the other.
    m_parameters.push_back({std::move(name), type});
    m_values.emplace_back();
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return Find(name, type) != nullptr;
}

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        // The pointer goes into m_values, so it must not be kept across AddParameter, which may
        // move the values.
        if (m_parameters[i].Name == name && m_parameters[i].Type == type) return &m_values[i];
    }
    return nullptr;
}

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type) {
    // The cast to const selects the silent overload; without it this would call itself without
    // end.
    Value* found = const_cast<Value*>(static_cast<const Animator*>(this)->Find(name, type));
    if (found == nullptr) Log::Warning(Format("Parameter '{0}' does not exist.", std::string(name)));
    return found;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) {
        v->Flag = true;
        // The history grows on each successful call, even if the flag was already set: two calls
        // leave one flag and two entries. ResetTrigger clears the flag but not the history.
        m_fired.emplace_back(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger)) v->Flag = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Trigger);
    return v != nullptr && v->Flag;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool)) v->Flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Bool);
    return v != nullptr && v->Flag;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float)) v->Number = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Float);
    return v != nullptr ? v->Number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int)) v->Integer = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Find(name, AnimatorParameterType::Int);
    return v != nullptr ? v->Integer : 0;
}

} // namespace engine
