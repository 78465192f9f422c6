#pragma once
// What a tool held over the mouth treats, asked of the tool itself: the teeth and candies it
// needs pulse while it is held, its stage is over once it needs none, and the autoplay rubs what
// it needs. The mouth knows tools only through this.
#include "engine/core/Event.h"

namespace game {

class Diente;
class Gominola;

class ToothTool {
public:
    // Raised with the tool when a child takes it up, and when it is let go.
    static inline engine::Event<const ToothTool*> Grapped;
    static inline engine::Event<> Dropped;

    // A tooth this tool still has work on.
    virtual bool Needs(Diente& diente) const { return false; }
    // A candy this tool still has to take.
    virtual bool Picks(Gominola& gominola) const { return false; }
    // The tooth to work on now: one it needs, unless the tool holds what only one tooth takes.
    virtual bool Targets(Diente& diente) const { return Needs(diente); }

protected:
    ~ToothTool() = default;
};

}  // namespace game
