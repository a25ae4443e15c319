#pragma once

namespace zek::core {

/// Lowers the window's `FormReady` for its lifetime, so that option clicks raised by code in
/// between do not rebuild eaw.ini, and raises it again however the scope is left: an error in
/// between cannot leave the window deaf to the player's option clicks.
class FormReadyPause {
  public:
    /// What `FormReady` becomes at the end of the scope.
    enum class After { Ready, AsBefore };

    FormReadyPause(bool& formReady, After after)
        : formReady_(formReady), after_(after == After::Ready ? true : formReady) {
        formReady_ = false;
    }
    FormReadyPause(const FormReadyPause&) = delete;
    FormReadyPause& operator=(const FormReadyPause&) = delete;
    ~FormReadyPause() { formReady_ = after_; }

  private:
    bool& formReady_;
    bool after_;
};

}  // namespace zek::core
