/*
 * Adds the animation components, `Animator` and `Wobble`, to the registry it is given.
 */
#include "platform/animation/register.h"

#include "platform/animation/animator.h"
#include "platform/animation/wobble.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterAnimation(Registry& registry) { registry.Add<Animator, Wobble>(); }

}  // namespace voidlark
