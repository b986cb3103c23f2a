/*
 * Works a boss's design out first, with the wave's `id`, `heat` and `again` in scope, and then
 * evaluates the shared squad source against it, once for a single boss or twice for twins.
 */
#include "enemies/bosses/boss_wave.h"

#include "platform/content/content.h"
#include "platform/content/expander.h"

namespace voidlark {

Value BossSquads(const Value& wave, int heat) {
  const Value& id = wave["boss"];
  const std::string file = "bosses/" + id.AsText();
  if (!Content::Get().Has(file)) id.Fail("there is no boss '" + id.AsText() + "' in bosses/");

  const auto number = [&](int value) { return NumberValue(value, wave.source()); };
  const Scope fight{
      Value::Map({{"id", id}, {"heat", number(heat)}, {"again", number(IsTrue(wave["again"]))}}, wave.source())};
  const Value design = Evaluate(Content::Get().Source(file), fight);
  // `side` is -1 for left, 1 for right and 0 for a boss alone; `fight` serves as the outer scope.
  const auto squad = [&](int side) {
    const Scope scope{Value::Map({{"design", design}, {"side", number(side)}}, wave.source()), &fight};
    return Evaluate(Content::Get().Source("bosses/squad"), scope);
  };
  if (IsTrue(design["twins"])) return Value::Map({{"left", squad(-1)}, {"right", squad(1)}}, wave.source());
  return Value::Map({{"boss", squad(0)}}, wave.source());
}

}  // namespace voidlark
