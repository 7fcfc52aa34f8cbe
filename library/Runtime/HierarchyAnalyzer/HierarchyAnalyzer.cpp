#include "library/Runtime/HierarchyAnalyzer/HierarchyAnalyzer.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "library/Runtime/HierarchyAnalyzer/AnalyzerComponent.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Quintaro::HierarchyAnalyzer {

namespace {

// The type as source can name it, or empty (a type local to one file cannot be named).
std::string QualifiedName(const engine::Component& component) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : "";
    std::free(demangled);
    if (name.find('(') != std::string::npos || name.find('{') != std::string::npos) return "";
    return name;
}

} // namespace

const std::vector<std::type_index>& HierarchyAnalyzer::IgnoredComponents() {
    static const std::vector<std::type_index> ignored{std::type_index(typeid(AnalyzerComponent)),
                                                      std::type_index(typeid(engine::Transform))};
    return ignored;
}

bool HierarchyAnalyzer::IsScriptComponent(const engine::Component& component) {
    return component.IsScripted() || dynamic_cast<const engine::VirtualCameraBase*>(&component) != nullptr;
}

SceneObjectList HierarchyAnalyzer::AnalyzeHierarchy(const engine::GameObject* root) {
    SceneObjectList list;
    AnalyzeRecursively(root, 0, list);
    return list;
}

void HierarchyAnalyzer::AnalyzeRecursively(const engine::GameObject* current, int depth, SceneObjectList& results) {
    if (current == nullptr || !current->IsAlive()) {
        engine::Log::WarningFormat("AnalyzeRecursively: currentGO is null @ depth of {0}", depth);
        return;
    }
    auto node = std::make_shared<SceneObjectNode>();
    node->Label = current->GetName();
    node->Level = depth;
    results.Add(node);

    const auto& ignored = IgnoredComponents();
    for (const engine::Component* component : current->GetAllComponents()) {
        if (component == nullptr || !component->IsAlive()) continue;
        // Exact types only: a subtype of an ignored type is listed.
        if (std::find(ignored.begin(), ignored.end(), std::type_index(typeid(*component))) != ignored.end()) continue;
        node->AddComponentNode(component->TypeName(), IsScriptComponent(*component));
        node->Components[node->Components.Count() - 1]->QualifiedTypeName = QualifiedName(*component);
    }

    const engine::Transform& transform = current->GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        AnalyzeRecursively(&transform.GetChild(i).GetGameObject(), depth + 1, results);
    }
}

} // namespace Quintaro::HierarchyAnalyzer
