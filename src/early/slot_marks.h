#pragma once

#include <string_view>

namespace zek::early {

/// The marks of the thirty skin slots, for the start-up's replay of the loaded list and the
/// complete reset: they change what the slots show and record, never a file.
class SkinSlotMarks {
  public:
    virtual ~SkinSlotMarks() = default;

    /// Selects every slot option captioned exactly `name` and records it as the slot's loaded
    /// skin; no file moves. Returns whether an option was.
    virtual bool markLoaded(std::string_view name) = 0;
    /// Deselects every slot option, forgets every slot's loaded skin and hides every slot
    /// frame; no file moves.
    virtual void clearAll() = 0;
};

}  // namespace zek::early
