#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zek::core {

/// What one subsystem offers the others on a window, by type: a small interface of `core`
/// (the loaded rows of a grid, the online code, ...) that its owner provides when the window
/// holds its page. Another subsystem asks for it with `find<T>()` and gets null exactly where
/// the edition lacks that page.
class PortRegistry {
  public:
    /// Registers `port` as the one provider of `T`; throws `std::logic_error` on a second one.
    template <typename T>
    void provide(T& port) {
        if (find<T>() != nullptr) {
            throw std::logic_error(std::string("A second provider of the port ") +
                                   typeid(T).name() + ".");
        }
        entries_.emplace_back(std::type_index(typeid(T)), static_cast<void*>(&port));
    }
    /// Puts a stand-in in the provider's place (or provides it): for tests that feed a reader.
    template <typename T>
    void replace(T& port) {
        for (auto& [type, provider] : entries_) {
            if (type == std::type_index(typeid(T))) {
                provider = static_cast<void*>(&port);
                return;
            }
        }
        entries_.emplace_back(std::type_index(typeid(T)), static_cast<void*>(&port));
    }
    /// The provider of `T`; null when no page of the window offers it.
    template <typename T>
    T* find() const {
        for (const auto& [type, port] : entries_) {
            if (type == std::type_index(typeid(T))) {
                return static_cast<T*>(port);
            }
        }
        return nullptr;
    }

  private:
    std::vector<std::pair<std::type_index, void*>> entries_;
};

}  // namespace zek::core
