/*
 * Declares the call that registers the ad components.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterAds(Registry& registry);

}  // namespace voidlark
