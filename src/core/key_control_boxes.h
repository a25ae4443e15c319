#pragma once

namespace zek::core {

/// The key-control boxes of the first edition's selection screen (early): each ticked box takes
/// one group of the game's key controls away.
class KeyControlBoxes {
  public:
    virtual ~KeyControlBoxes() = default;
    /// The ticked boxes, box i as bit i.
    virtual int tickedBoxes() const = 0;
    /// Unticks every box, from the last to the first; each box that changes runs its click.
    virtual void untickAll() = 0;
};

}  // namespace zek::core
