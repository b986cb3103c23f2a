/*
 * Provides a component that records its callbacks in one journal shared by all probes, and a
 * fixture that registers it and starts from an empty journal. Each callback goes through Note,
 * which writes the line first and then runs the action stored under that callback's name. Take
 * hands out the journal and empties it.
 */
#pragma once

#include "platform/content/bindings.h"
#include "support/engine_test.h"

namespace voidlark {

/// Writes down the callbacks that it gets, and lets a test act from within them.
class Probe : public Component {
 public:
  enum class Mood { Calm, Angry = 5 };

  // Scene and template texts use these names, as in "Probe: {count: 1}" or "./Barrel Probe.Add",
  // so both must change together.
  static void Describe(Type<Probe>& type) {
    type.Field("count", &Probe::count);
    type.Field("mood", &Probe::mood);
    type.Field("other", &Probe::other);
    type.Field("parts", &Probe::parts);
    type.Field("fired", &Probe::fired);
    type.Method("Add", &Probe::Add);
    type.Method("Tick", &Probe::Tick);
  }

  int count = 0;
  Mood mood = Mood::Calm;
  Ref<Probe> other;
  std::vector<Ref<SceneObject>> parts;
  AuthoredEvent<int> fired;
  std::map<std::string, std::function<void()>> on;

  // Appends a decimal digit, so the count also shows the order: 1 and then 2 give 12.
  void Add(int amount) { count = 10 * count + amount; }
  void Tick() { ++count; }

  /// The callbacks since the last call, as "object.Callback" with spaces between.
  static std::string Take() { return fmt::format("{}", fmt::join(std::exchange(journal_, {}), " ")); }
  // When false, this only keeps frame callbacks out of the journal; their actions still run.
  static inline bool notes_frames = false;

 private:
  void Note(const std::string& callback, bool write = true) {
    if (write) journal_.push_back(object().name() + "." + callback);
    if (const auto action = on.find(callback); action != on.end()) action->second();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate", notes_frames); }
  void Update() override { Note("Update", notes_frames); }
  void LateUpdate() override { Note("LateUpdate", notes_frames); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnFocus(bool focused) override { Note(focused ? "Focus" : "Blur", false); }

  static inline std::vector<std::string> journal_;
};

class EarlyProbe : public Probe {
 public:
  static void Describe(Type<EarlyProbe>& type) {
    type.Extends<Probe>();
    type.Priority(-1);
  }
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    engine.registry().Add<Probe, EarlyProbe>();
    // The journal and the flag are static and would otherwise carry over from an earlier test.
    Probe::Take();
    Probe::notes_frames = false;
  }

  /// A started probe on a new object, with the journal cleared.
  Ref<Probe> NewProbe(std::string_view name, Ref<SceneObject> parent = {}) {
    const Ref<Probe> probe = SceneObject::Create(name, parent)->AddComponent<Probe>();
    // Start comes with the first frame, so one has to pass before the journal is cleared.
    Frames(1);
    Probe::Take();
    return probe;
  }
};

}  // namespace voidlark
