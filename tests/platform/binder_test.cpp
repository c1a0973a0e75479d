// The binder: lists of values and references by name and index, copies that re-point list references,
// class-wide fields, the wiring check, and run points whose signatures are checked at compile time.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"

namespace {

// Something for the component references to point at. It binds no fields, so its id cannot be
// reached by name.
class Part final : public rl::Component {
  RL_COMPONENT(Part)
public:
  int id = 0;
};

// Has lists of values, lists of references, a fixed array, single references and a class-wide
// field, so one component covers the kinds the tests need. The strings given in Bind are the names
// used for lookup and in the wiring messages.
class Rack final : public rl::Component {
  RL_COMPONENT(Rack)
public:
  std::vector<int> counts;
  std::vector<float> speeds;
  std::vector<std::string> names;
  std::vector<bool> flags;
  std::vector<glm::vec3> points;
  std::vector<rl::GameObject*> objects;
  std::vector<rl::Ref<rl::GameObject>> refs;
  std::vector<rl::Transform*> transforms;
  std::vector<Part*> parts;
  std::vector<rl::Ref<Part>> partRefs;
  std::array<rl::GameObject*, 2> pair{};
  Part* single = nullptr;
  rl::Ref<rl::GameObject> optional;
  // One value shared by all racks, starting at 7; a test that changes it relies on the next engine
  // to put it back.
  static inline rl::ClassField<int> shared = 7;
  static void Bind(rl::Binder<Rack>& b) {
    b.field("counts", &Rack::counts).field("speeds", &Rack::speeds).field("names", &Rack::names);
    b.field("flags", &Rack::flags).field("points", &Rack::points);
    b.field("objects", &Rack::objects).field("refs", &Rack::refs).field("transforms", &Rack::transforms);
    b.field("parts", &Rack::parts).field("partRefs", &Rack::partRefs).field("pair", &Rack::pair);
    // Only optional may stay unset; single is reported by the wiring check when it is null.
    b.field("single", &Rack::single).field("optional", &Rack::optional, rl::Null::Allowed);
    b.classField("shared", &Rack::shared);
  }
};

class BinderTest : public ::testing::Test {
public:
  // Empties the captured log so that a test which compares it sees only its own lines.
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
  }
  // Public and static so that the ClassFields tests, which do not use this fixture, can call it
  // too. It throws on an unknown name, which fails the test with that name instead of following a
  // null pointer.
  static const rl::FieldInfo& Field(const char* name) {
    const rl::FieldInfo* f = rl::TypeOf<Rack>().FindField(name);
    if (!f) throw std::runtime_error(std::string("no field ") + name);
    return *f;
  }
  rl::Engine engine;
  rl::Scene& scene = engine.NewEmptyScene();
};

TEST_F(BinderTest, ListsOfValuesReadAndSetByNameAndIndex) {
  Rack& r = scene.CreateObject("rack").AddComponent<Rack>();
  r.counts = {4, 5, 6};
  r.names = {"a", "b"};
  r.flags = {false, true};
  r.points = {{1, 2, 3}};
  EXPECT_EQ(Field("counts").kind, rl::FieldKind::List);
  EXPECT_EQ(Field("counts").elementKind, rl::FieldKind::Int);
  EXPECT_EQ(std::get<int>(Field("counts.size").get(r)), 3);
  EXPECT_EQ(std::get<int>(Field("counts[1]").get(r)), 5);
  // The lookup succeeds for an index past the end because the length belongs to the object, not
  // the type; only reading or setting can tell.
  EXPECT_EQ(std::get<int>(Field("counts[9]").get(r)), 0) << "past the end reads empty";
  EXPECT_TRUE(Field("counts[2]").set(r, 60));
  EXPECT_FALSE(Field("counts[3]").set(r, 1)) << "past the end is refused";
  EXPECT_FALSE(Field("counts[0]").set(r, std::string("text")));
  // The two refused sets left no trace: only the last element changed.
  EXPECT_EQ(r.counts, (std::vector<int>{4, 5, 60}));
  EXPECT_TRUE(Field("names[1]").set(r, std::string("z")));
  EXPECT_EQ(r.names[1], "z");
  // A vector of bool packs its elements, so there is no bool to point at and it needs its own
  // case.
  EXPECT_TRUE(Field("flags[0]").set(r, true));
  EXPECT_TRUE(r.flags[0]);
  EXPECT_EQ(std::get<glm::vec3>(Field("points[0]").get(r)), glm::vec3(1, 2, 3));
  EXPECT_TRUE(Field("speeds.size").set(r, 2)) << "setting the count resizes";
  EXPECT_EQ(r.speeds.size(), 2u);
  EXPECT_FALSE(Field("speeds").set(r, -1));
  EXPECT_FALSE(Field("pair.size").set(r, 3)) << "an array keeps its length";
  // A count equal to the fixed length is accepted, as nothing has to change.
  EXPECT_TRUE(Field("pair.size").set(r, 2));
  // These fail at lookup, whatever the object holds: broken or negative indexes, a field that does
  // not exist, and an index on a field that is no list.
  for (const char* bad : {"counts[]", "counts[x]", "counts[1", "nothing[0]", "single[0]", "counts[-1]"}) {
    EXPECT_EQ(rl::TypeOf<Rack>().FindField(bad), nullptr) << bad;
  }
}

TEST_F(BinderTest, ListsOfReferencesReadAndSetThroughTheirObjects) {
  Rack& r = scene.CreateObject("rack").AddComponent<Rack>();
  rl::GameObject& a = scene.CreateObject("a");
  rl::GameObject& b = scene.CreateObject("b");
  Part& pb = b.AddComponent<Part>();
  r.objects = {&a, nullptr};
  r.parts = {nullptr};
  r.partRefs = {&pb};
  r.transforms = {&b.transform()};
  EXPECT_EQ(std::get<rl::GameObject*>(Field("objects[0]").get(r)), &a);
  EXPECT_EQ(std::get<rl::GameObject*>(Field("objects[1]").get(r)), nullptr);
  // A component reference reads as the object that carries it, so partRefs and transforms both
  // give b.
  EXPECT_EQ(std::get<rl::GameObject*>(Field("partRefs[0]").get(r)), &b);
  EXPECT_EQ(std::get<rl::GameObject*>(Field("transforms[0]").get(r)), &b);
  // Setting works the other way: it takes an object and stores the component of the right type
  // found on it, or refuses if there is none.
  EXPECT_TRUE(Field("parts[0]").set(r, &b));
  EXPECT_EQ(r.parts[0], &pb);
  EXPECT_FALSE(Field("parts[0]").set(r, &a)) << "a has no Part";
  // The list is empty, so it needs a slot before an element can be set.
  EXPECT_TRUE(Field("refs.size").set(r, 1));
  EXPECT_TRUE(Field("refs[0]").set(r, &a));
  EXPECT_EQ(r.refs[0].get(), &a);
  EXPECT_TRUE(Field("pair[1]").set(r, &b));
  EXPECT_EQ(r.pair[1], &b);
}

TEST_F(BinderTest, CopiesRepointListsIntoTheCopiedTree) {
  rl::GameObject& tpl = scene.CreateObject("vehicle");
  rl::GameObject& wheel = scene.CreateObject("wheel", &tpl.transform());
  rl::GameObject& outside = scene.CreateObject("ground");
  Part& first = wheel.AddComponent<Part>();
  // With two of one type on the wheel, a copy that looked only for the first Part would send both
  // references to the same one.
  Part& second = wheel.AddComponent<Part>(); // the second of its type on one object
  second.id = 2;
  Rack& r = tpl.AddComponent<Rack>();
  // The three cases for a copied reference: inside the tree, outside it, and null, which stays
  // null and keeps its place.
  r.objects = {&wheel, &outside, nullptr};
  r.refs = {rl::Ref<rl::GameObject>(&wheel)};
  r.transforms = {&wheel.transform()};
  // Listed in the opposite order to the components, so matching by position in the list would give
  // the wrong result.
  r.parts = {&second, &first};
  r.partRefs = {rl::Ref<Part>(&second)};
  r.pair = {&tpl, &outside};
  r.single = &second;

  rl::GameObject& copy = scene.Instantiate(tpl);
  Rack& c = *copy.GetComponent<Rack>();
  rl::GameObject& copiedWheel = copy.transform().GetChild(0)->gameObject();
  // The components come in the order they were added, so index 0 is the copy of first and index 1
  // that of second.
  const std::vector<Part*> copiedParts = copiedWheel.GetComponents<Part>();
  ASSERT_EQ(copiedParts.size(), 2u);
  EXPECT_EQ(c.objects, (std::vector<rl::GameObject*>{&copiedWheel, &outside, nullptr}));
  EXPECT_EQ(c.refs[0].get(), &copiedWheel);
  EXPECT_EQ(c.transforms[0], &copiedWheel.transform());
  EXPECT_EQ(c.parts, (std::vector<Part*>{copiedParts[1], copiedParts[0]})) << "each component to its own copy";
  EXPECT_EQ(c.partRefs[0].get(), copiedParts[1]);
  EXPECT_EQ(c.single, copiedParts[1]);
  EXPECT_EQ(c.pair[0], &copy);
  EXPECT_EQ(c.pair[1], &outside) << "references out of the tree stay";
  EXPECT_EQ(r.objects[0], &wheel) << "the template keeps its own";
}

TEST(ClassFields, ReadLikeTheirValuesAndANewEngineRestoresThem) {
  // A class field need not be bound or belong to a component to be restored; this one is a static
  // inside the test.
  static rl::ClassField<std::string> label = std::string("start");
  {
    rl::Engine engine;
    Rack& r = engine.NewEmptyScene().CreateObject("rack").AddComponent<Rack>();
    // Assignment and arithmetic act on the value itself: 40, plus 2, plus 1 gives 43, while the
    // start value stays 7.
    Rack::shared = 40;
    Rack::shared += 2;
    ++Rack::shared;
    EXPECT_EQ(Rack::shared, 43);
    EXPECT_EQ(Rack::shared.startValue(), 7);
    const rl::FieldInfo& f = BinderTest::Field("shared");
    EXPECT_EQ(std::get<int>(f.get(r)), 43);
    // Set through one rack, but the value changes for the whole class.
    EXPECT_TRUE(f.set(r, 11));
    EXPECT_EQ(Rack::shared, 11);
    label->append("ed");
    EXPECT_EQ(label.value(), "started");
  }
  // Making an engine puts the class fields back to their start values, which keeps one test's
  // changes out of the next.
  rl::Engine next; // as each test fixture and the program do
  EXPECT_EQ(Rack::shared, 7);
  EXPECT_EQ(label.value(), "start");
}

// What a replay's run changes in class-wide state (a flag the menu reads, say) goes back once it is watched.
TEST(ClassFields, ASnapshotPutsBackTheValuesItSawAndNotTheStartValues) {
  static rl::ClassField<std::string> note = std::string("start");
  rl::Engine engine;
  // Differs from the start value 7, so the check at the end can tell a loaded snapshot from a
  // plain reset.
  Rack::shared = 21;
  note = std::string("before");
  const rl::ClassFields::Snapshot saved = rl::ClassFields::Save();
  // Must leave the snapshot alone: the saved values are a copy, not a view of the fields.
  rl::ClassFields::RestoreAll(); // as a replay starts from the start values
  Rack::shared = 99;
  note = std::string("during");
  rl::ClassFields::Load(saved);
  EXPECT_EQ(Rack::shared, 21);
  EXPECT_EQ(note.value(), "before");
}

TEST_F(BinderTest, WiringCheckNamesEveryUnsetReferenceOnceByTypeAndField) {
  engine.RegisterScene("Wired", [](rl::Scene& s) {
    rl::GameObject& target = s.CreateObject("target");
    // All three racks get the same hole in objects, to be reported once with the first object's
    // name and a count of the others.
    for (const char* name : {"one", "two", "three"}) {
      Rack& r = s.CreateObject(name).AddComponent<Rack>();
      r.single = &target.AddComponent<Part>();
      r.objects = {&target, nullptr}; // a hole in a list
      r.pair = {&target, &target};
    }
    // The first rack keeps its reference, so this message has to start at two and count one more.
    s.FindPath("two")->GetComponent<Rack>()->single = nullptr;
    s.FindPath("three")->GetComponent<Rack>()->single = nullptr;
  });
  ASSERT_TRUE(engine.LoadSceneNow("Wired"));
  const std::vector<std::string> log = rl::LogCapture::Take();
  // The whole log is compared, so an extra line or another order fails as well. Messages follow
  // the fields, not the objects.
  EXPECT_EQ(log, (std::vector<std::string>{"Wiring (Wired): Rack.objects[1] is not set on one and 2 more.",
                                           "Wiring (Wired): Rack.single is not set on two and 1 more."}))
      << "empty lists and Null::Allowed fields are fine";
}

// ---- run points: a member named like a run point must have its signature ----

struct GoodPoints : rl::Component {
  // Signatures that must be accepted, including a noexcept one and parameters taken by reference
  // or by value.
  void Awake() {}
  void Update() noexcept {}
  void OnTriggerEnter(const rl::Collider&) {}
  void OnCollisionEnter(rl::Collision) {}
  void Start(int) {} // overloaded: cannot be inspected, only matched
  void Start() {}
};
struct UpdateWithArgument : rl::Component {
  void Update(int) {}
};
struct TriggerWithoutCollider : rl::Component {
  void OnTriggerEnter() {}
};
struct StartAsSequence : rl::Component {
  rl::Task Start() { co_return; }
};
struct PointerWithArgument : rl::Component {
  void OnPointerClick(int) {}
};
// A data member with a run point's name can never be called, so it has to be rejected like a wrong
// signature.
struct FieldNamedLikeARunPoint : rl::Component {
  float LateUpdate = 0;
};

static_assert(rl::detail::kRunPointsFit<GoodPoints>);
// The check is a constant that can be false, so the bad types can be tested here without breaking
// the build.
static_assert(!rl::detail::kRunPointsFit<UpdateWithArgument>);
static_assert(!rl::detail::kRunPointsFit<TriggerWithoutCollider>);
static_assert(!rl::detail::kRunPointsFit<StartAsSequence>, "a Task-returning Start would never run");
static_assert(!rl::detail::kRunPointsFit<PointerWithArgument>);
static_assert(!rl::detail::kRunPointsFit<FieldNamedLikeARunPoint>);

TEST(RunPoints, MatchingRunPointsAreFound) {
  const rl::RunPoints& run = rl::TypeOf<GoodPoints>().run;
  EXPECT_NE(run.awake, nullptr);
  EXPECT_NE(run.start, nullptr);
  EXPECT_NE(run.update, nullptr);
  // Index 0 is the slot that the Enter handlers fill.
  EXPECT_NE(run.trigger[0], nullptr);
  EXPECT_NE(run.collision[0], nullptr);
  // GoodPoints declares no LateUpdate, so its slot stays null.
  EXPECT_EQ(run.lateUpdate, nullptr);
}

} // namespace
