#pragma once

namespace zek::core {

/// The interface level the player chose on the general settings (app), offered where the
/// edition's window has the choice of an Experts' Interface.
class InterfaceLevel {
  public:
    virtual ~InterfaceLevel() = default;
    /// True while the Experts' Interface is chosen.
    virtual bool expertsInterface() const = 0;
};

}  // namespace zek::core
