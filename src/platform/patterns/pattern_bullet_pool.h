#pragma once

namespace voidlark {

/// Keeps the bullets that shot patterns fire.
// TODO: comes with the bullet patterns. Until then there are none to release.
class PatternBulletPool {
 public:
  static void ReleaseAll() {}
};

}  // namespace voidlark
