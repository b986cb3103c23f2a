/*
 * Feeds small pieces of YAML through the content system, from single expressions up to whole
 * scenes, and inspects what comes out. Templates and tables are handed over as text first, then
 * scenes that refer to them are loaded, and the resulting components are compared with what was
 * written. Probe components serve as the target: their fields show which values, references and
 * calls arrived. The last test goes the other way and checks that bad content is refused with its
 * place and a helpful message.
 */
#include "platform/content/builder.h"
#include "platform/content/expander.h"
#include "platform/scene/probe.h"

namespace voidlark {
namespace {

using ContentFormat = ProbeTest;

TEST_F(ContentFormat, ExpressionsAndRepetition) {
  Content::Get().Provide("tables/birds", "[{name: lark, cost: 10}, {name: kite}]");
  const std::pair<const char*, const char*> cases[] = {
      {"$(1 + 2 * -(3 - 5) % 3)", "2"},
      {"$(0.1 * 30) for $$5", "3 for $5"},
      {"$tables.birds[0].name.svg", "lark.svg"},
      {"$(tables.birds[1].cost ?? max(len(tables.birds), 1))", "2"},
      {"\"$(2 <= 1 ? tables.birds[9] : 'safe')\"", "safe"},
      {"[{repeat: {count: 4, as: i, from: 1}, if: $(i != 2), item: $(i * i)}]", "[1, 9, 16]"},
      {"[{repeat: {over: $tables.birds, as: bird, index: i}, let: {n: $(i + 1)}, $bird.name: $n}]",
       "[{lark: 1}, {kite: 2}]"},
      {"[a, {splice: [b, c]}, {if: false}]", "[a, b, c]"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(Evaluate(Value::Parse(written, "case")).ToString(), expected);
}

TEST_F(ContentFormat, TemplatesExtendTakeParametersAndAreOverridden) {
  AddTemplate("base", R"(
    params: {size: 1, twice: $(2 * size), body: []}
    Probe: {count: $twice, mood: Angry, parts: ./*}
    children: [{name: Lamp, Probe: {count: 1}, EarlyProbe: {}}, {splice: $body}])");
  AddTemplate("group", "children: [{name: Loose, Probe: {other: //Lamp}}]");
  LoadScene(R"(
    - name: Thing
      from: base
      with: {size: 4, body: [{name: Given}]}
      Probe: {other: ./Lamp Probe}
      children: [{name: Added}]
      override: {Lamp: {Probe: {mood: 5}, EarlyProbe: false}}
    - {include: group})");
  const auto thing = The<Probe>("Thing");
  // The default of `twice` is worked out from the size passed in, not the default size: 2 * 4 = 8.
  EXPECT_EQ(thing->count, 8);
  EXPECT_EQ(thing->mood, Probe::Mood::Angry);
  // The wildcard sees the finished list of children, in order: the template's own, those spliced
  // in through `body`, then those the scene adds.
  EXPECT_THAT(thing->parts, testing::ElementsAre(Find("Lamp"), Find("Given"), Find("Added")));
  // An override merges field by field: the Lamp keeps its count of 1 and changes only its mood.
  // Setting a component to false removes it.
  EXPECT_EQ(thing->other->count, 1);
  EXPECT_EQ(thing->other->mood, Probe::Mood::Angry);
  EXPECT_FALSE(The<EarlyProbe>("Lamp"));
  // The included group's child lands at the top of the scene, and its //Lamp finds the one nested
  // below Thing.
  EXPECT_EQ(The<Probe>("/Loose")->other, thing->other);
}

TEST_F(ContentFormat, CallsRunInOrderBeforeListenersAndSkipWhatIsGone) {
  LoadScene(R"yaml(
    - name: Button
      Probe: {fired: [Probe.Add(1), //Gone Probe.Add(9), Probe.Add, any EarlyProbe.Tick(), ./Lamp SetActive(false)]}
      children: [{name: Lamp}]
    - {name: Gone, Probe: {}})yaml");
  const auto button = The<Probe>("Button");
  // Made after the scene was loaded, so `any` has to look for its targets when the call runs.
  const auto newcomer = SceneObject::Create("Newcomer")->AddComponent<EarlyProbe>();
  button->fired.Subscribe(button, [button](int) { button->Add(3); });
  DestroyImmediate(Find("Gone"));
  button->fired(2);
  // The digits record the order: 1 from the first written call, 2 from the event's own argument
  // passed to the bare Probe.Add, 3 from the listener. A 9 would mean that the call on the
  // destroyed object still ran.
  EXPECT_EQ(button->count, 123);
  EXPECT_EQ(newcomer->count, 1);
  EXPECT_FALSE(Find("Lamp"));
}

TEST_F(ContentFormat, AMistakeNamesItsFileAndLineAndWhatWasExpected) {
  // Has one parameter and no Probe, which the cases about a wrong reference and a misspelt
  // parameter rely on.
  AddTemplate("plain", "params: {size: 1}");
  const std::pair<std::string, const char*> cases[] = {
      {"Prob: {}", "unknown component 'Prob'"},
      {"Probe: {cont: 1}", "Probe has no field 'cont'; it has: count, mood"},
      {"Probe: {count: 1.5}", "expected a whole number"},
      {"Probe: {mood: Sad}", "expected one of Calm, Angry"},
      {"Probe: {other: ./Nothing}", "there is no object at './Nothing'"},
      {"Probe: {other: plain}", "plain has no Probe"},
      {"Probe: {fired: Probe.Jump()}", "Probe has no method 'Jump'"},
      {"Probe: {fired: Probe.Add(many)}", "expected a number"},
      {"children: [{name: X}, {name: X}, {Probe: {parts: [//X]}}]", "could mean"},
      {"from: nowhere", "unknown template 'nowhere'"},
      {"from: faulty", "used within itself"},
      {"children: [{from: plain, with: {sise: 2}}]", "no parameter 'sise'; it has: size"},
      {"at: [$x, 0]", "'x' is neither a variable"},
      {"layer: attic", "unknown layer 'attic'"},
      // An alias may stand for itself, or for nine of another that stands for nine more.
      {"children: &a [*a]", "anchors (&) and aliases (*) are not allowed"},
      {"Probe: {count: &one 1, other: *one}", "anchors (&) and aliases (*) are not allowed"},
      {"children: " + std::string(3000, '[') + std::string(3000, ']'), "nested too deeply"},
  };
  for (const auto& [line, message] : cases) {
    const auto load = [this, text = "name: Faulty\n" + line] {
      AddTemplate("faulty", text);
      LoadTemplate("faulty");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::AllOf(
                          testing::StartsWith("templates/faulty.yaml:2: "), testing::HasSubstr(message))));
  }
}

}  // namespace
}  // namespace voidlark
