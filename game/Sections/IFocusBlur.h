#pragma once
// Something the section activator focuses and blurs: a section placeholder or a deity panel.
#include <string>

namespace Kestrane::Sections {

class IFocusBlur {
public:
    virtual ~IFocusBlur() = default;
    virtual void Focus() = 0;
    virtual void Blur() = 0;
    [[nodiscard]] virtual bool IsFocused() const = 0;
    [[nodiscard]] virtual std::string SectionName() const = 0;
};

} // namespace Kestrane::Sections
