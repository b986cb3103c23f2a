#pragma once

#include "platform/content/value.h"

namespace voidlark {

/// Works a wave such as `{boss: rustclaw, again: true}` out into the squads that bring that boss, or its twins.
/// `heat` is 0 on normal, 1 on hard and 2 on insane. See docs/bosses.md.
Value BossSquads(const Value& wave, int heat);

}  // namespace voidlark
