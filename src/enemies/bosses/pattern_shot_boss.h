// The sequencer of the bosses that fire bullet patterns: it goes by the clock.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// One attack: whenever it is activated, it starts its emitters one after another.
class PatternShotList : public Component {
 public:
  struct g_shotList {
    static void Describe(Type<g_shotList>& type);

    /// Carries a `PatternShotController`.
    Ref<SceneObject> shotType;
    /// Seconds after the entry before it.
    float shot_list_delay_offset = 0;
  };

  static void Describe(Type<PatternShotList>& type);

  std::vector<g_shotList> shotList;
  /// On the speed of every bullet, besides what the player's skill does to it.
  float speedFactor = 1;

 private:
  void OnEnable() override;
};

/// Activates one attack after another.
class PatternShotBoss : public Component {
 public:
  /// A random draw never takes the last list.
  enum class s_mode { Normal, Random };

  struct shotClips {
    static void Describe(Type<shotClips>& type);

    Ref<PatternShotList> shot_List;
    /// Seconds until the next.
    float shot_list_delay = 0;
  };

  static void Describe(Type<PatternShotBoss>& type);

  bool isLoop = true;
  s_mode shotMode = s_mode::Normal;
  float FirstShotDelay = 0;
  std::vector<shotClips> Shot_list_elements;

 private:
  void OnEnable() override;
  void OnDisable() override { running_.Stop(); }
  Routine Run();
  Routine startLinear(int clip);
  void HideLists();

  RoutineHandle running_;
  /// Random draws beyond the first of a pass. There are only so many in all, and then each pass is one list.
  int randomCall = 0;
};

}  // namespace voidlark
