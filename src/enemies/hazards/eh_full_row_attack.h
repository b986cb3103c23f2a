#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class ExtraNehezitesMove;

/// Seven enemies line up at the top edge and dive together: the way through has to be shot open.
class EH_FullRow_Attack : public Component {
 public:
  static void Describe(Type<EH_FullRow_Attack>& type);

  Ref<ExtraNehezitesMove> enemyPrefab;
  /// Seconds until they appear, and from then until they dive. The dive begins as far down as `speed` would have
  /// taken them in that second wait, so keep it short.
  float startDelay = 0, StartLaunchTime = 1;
  float speed = 2;
  /// From one enemy to the next.
  float kovetkezoElemtavolsaga = 0.8f;

 private:
  void Start() override;
  Routine Attack();
};

}  // namespace voidlark
