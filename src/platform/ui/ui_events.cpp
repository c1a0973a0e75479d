/*
 * Finds what lies under the pointer and turns moves, presses and releases into enter, exit, down,
 * up and click events. Presses and releases first run as moves, so hovering, slider drags and row
 * swipes are up to date before their own event goes out. The hovered object, the pressed object
 * and the row being swiped are kept per scene, while the last point is shared by all scenes.
 */
#include "platform/ui_events.h"

#include <algorithm>

#include "platform/class_field.h"
#include "platform/replay/replay_tap.h"
#include "platform/scene.h"
#include "platform/scroll_rect.h"
#include "platform/ui.h"

namespace rl {
namespace {

ClassField<glm::vec2> g_lastPoint{glm::vec2(0.0f)};

/// Who the pointer is over and what it pressed, per scene so a scene change forgets them.
class PointerState final : public SceneSystem {
public:
  explicit PointerState(Scene&) {}
  Ref<GameObject> hovered;
  Ref<GameObject> pressed;
  Ref<ScrollRect> scroller; // the row a held press may drag
};

bool HiddenCanvas(const GameObject& o) {
  for (const Canvas* c : o.GetComponents<Canvas>()) {
    if (!c->enabled()) return true;
  }
  return false;
}

// `node` is passed by value, so what a CanvasGroup changes reaches its descendants but not its
// siblings: two nested groups at alpha 0.5 give 0.25. An inactive object ends the walk for its
// whole subtree.
void Walk(GameObject& o, UiNode node, const std::function<void(const UiNode&)>& visit) {
  if (!o.activeInHierarchy() || HiddenCanvas(o)) return;
  for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    node.alpha *= g->alpha;
    node.interactable = node.interactable && g->interactable;
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
  }
  node.object = &o;
  visit(node);
  for (Transform* c : o.transform().children()) Walk(c->gameObject(), node, visit);
}

bool UnderCanvas(const GameObject& o) {
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

bool TakesPointer(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    for (auto fn : c->type().run.pointer) {
      if (fn) return true;
    }
  }
  return false;
}

bool IsRaycastTarget(const GameObject& o) {
  if (auto* b = o.GetComponent<Button>(); b && b->enabled()) return true;
  if (auto* i = o.GetComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
  if (auto* s = o.GetComponent<Slider>(); s && s->enabled()) return true;
  if (auto* s = o.GetComponent<Scrollbar>(); s && s->enabled()) return true;
  return false;
}

void Send(GameObject* o, PointerEvent e) {
  // An earlier handler may have switched the object off, in which case the event is dropped.
  if (o && o->activeInHierarchy()) o->DispatchPointer(e);
}

void Drag(GameObject* o, glm::vec2 p) {
  if (!o) return;
  if (auto* s = o->GetComponent<Slider>()) s->DragTo(p);
  if (auto* s = o->GetComponent<Scrollbar>()) s->DragTo(p);
}

ScrollRect* RowAbove(GameObject* o) {
  // Starts at the object itself and passes over disabled rows, so an outer row can take the swipe.
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (auto* r = o->GetComponent<ScrollRect>(); r && r->isActiveAndEnabled()) return r;
  }
  return nullptr;
}

} // namespace

void VisitInterface(Scene& scene, const std::function<void(const UiNode&)>& visit) {
  std::vector<Canvas*> tops;
  for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
    // Nested canvases are reached by the walk from their top canvas; listing them here would visit
    // them twice.
    if (!UnderCanvas(c->gameObject())) tops.push_back(c);
  }
  // A stable sort keeps canvases with equal sortingOrder in the order they were found.
  std::stable_sort(tops.begin(), tops.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  GameObject* last = nullptr;
  for (Canvas* c : tops) {
    if (&c->gameObject() == last) continue; // two Canvas components on one object
    last = &c->gameObject();
    Walk(c->gameObject(), UiNode{nullptr, 1, true, true}, visit);
  }
}

GameObject* UiEvents::RaycastTarget(Scene& scene, glm::vec2 p) {
  GameObject* hit = nullptr;
  VisitInterface(scene, [&](const UiNode& n) {
    if (!n.blocksRaycasts || !IsRaycastTarget(*n.object)) return;
    const auto* r = n.object->GetComponent<RectTransform>();
    // Visits run from back to front, so the last match is the topmost. CanvasGroup interactable is
    // not looked at: a switched-off button still covers what is behind it.
    if (r && r->Contains(p)) hit = n.object;
  });
  return hit;
}

GameObject* UiEvents::HandlerAt(Scene& scene, glm::vec2 p) {
  // Climbs from the topmost target alone, so an image that takes no pointer events, nor has a
  // parent that does, still blocks the objects behind it.
  for (GameObject* o = RaycastTarget(scene, p); o;) {
    if (TakesPointer(*o)) return o;
    Transform* up = o->transform().parent();
    o = up ? &up->gameObject() : nullptr;
  }
  return nullptr;
}

void UiEvents::PointerMove(Scene& scene, glm::vec2 p) {
  const replay_tap::Feed heard({InputEvent::Kind::UiMove, 0, false, p});
  g_lastPoint = p;
  auto& st = scene.system<PointerState>();
  GameObject* now = HandlerAt(scene, p);
  GameObject* before = st.hovered.get();
  if (now != before) {
    // Stored before the events go out, so a handler that asks for hovered() gets the new object.
    st.hovered.reset(now);
    Send(before, PointerEvent::Exit);
    Send(now, PointerEvent::Enter);
  }
  // Follows the pressed object even after the pointer has left it, so a slider can be dragged from
  // outside its rectangle.
  Drag(st.pressed.get(), p);
  if (ScrollRect* row = st.scroller.get(); row && row->PressMovedTo(p)) {
    // The press became a swipe of the row: the button it started on lets go without a click.
    if (GameObject* was = st.pressed.get(); was && was != &row->gameObject()) {
      // Forgetting the press makes PointerUp skip Up and Click, and the Exit clears the button's
      // own pressed state. With hovered cleared too, the next move sends Enter again.
      st.pressed.reset();
      st.hovered.reset();
      Send(was, PointerEvent::Exit);
    }
  }
}

void UiEvents::PointerDown(Scene& scene, glm::vec2 p) {
  const replay_tap::Feed heard({InputEvent::Kind::UiDown, 0, false, p});
  PointerMove(scene, p);
  auto& st = scene.system<PointerState>();
  GameObject* target = st.hovered.get();
  st.pressed.reset(target);
  // Searched from the raycast target, not the handler, so a row can be swiped from a card that
  // takes no pointer events itself.
  st.scroller.reset(RowAbove(RaycastTarget(scene, p)));
  if (ScrollRect* row = st.scroller.get()) row->BeginPress(p);
  Send(target, PointerEvent::Down);
}

void UiEvents::PointerUp(Scene& scene, glm::vec2 p) {
  const replay_tap::Feed heard({InputEvent::Kind::UiUp, 0, false, p});
  PointerMove(scene, p);
  auto& st = scene.system<PointerState>();
  GameObject* pressedObj = st.pressed.get();
  st.pressed.reset();
  // Comes before the early return below, since after a swipe the pressed object is already gone
  // but the row must still be let go.
  if (ScrollRect* row = st.scroller.get()) row->EndPress();
  st.scroller.reset();
  if (!pressedObj) return;
  const bool stillOver = st.hovered.get() == pressedObj;
  // Up may destroy the object, so Click is sent if it is still alive and the pointer was over it
  // at release.
  auto life = pressedObj->lifeToken();
  Send(pressedObj, PointerEvent::Up);
  if (!life.expired() && stillOver) Send(pressedObj, PointerEvent::Click);
}

GameObject* UiEvents::hovered(Scene& scene) { return scene.system<PointerState>().hovered.get(); }
GameObject* UiEvents::pressed(Scene& scene) { return scene.system<PointerState>().pressed.get(); }
glm::vec2 UiEvents::lastPoint() { return g_lastPoint; }

} // namespace rl
