/*
 * Puts a line of text on a dark band at the bottom of a scene, built as a canvas, a band and a
 * label, and returns the root object so that the caller can act on the whole note.
 */
#include "app/screen_note.h"

#include "platform/scene.h"
#include "platform/ui.h"

namespace rl::app {

GameObject& ShowNote(Scene& scene, const std::string& text) {
  GameObject& root = scene.CreateObject("ScreenNote");
  root.AddComponent<RectTransform>().Set({0.5f, 0.5f}, {0, 0}, Canvas::canvasSize());
  // Higher than the replay viewer's 9000, so the note is drawn over its band.
  root.AddComponent<Canvas>().sortingOrder = 10000;

  GameObject& band = scene.CreateObject("Band", &root.transform());
  band.AddComponent<RectTransform>().Set({0.5f, 0}, {0, 10}, {1180, 40}, {0.5f, 0});
  auto& image = band.AddComponent<Image>();
  image.color = {0.05f, 0.05f, 0.07f, 0.78f};
  image.cornerRadius = 12;
  // Keeps the band from taking clicks meant for what lies under it.
  image.raycastTarget = false;

  GameObject& label = scene.CreateObject("Text", &band.transform());
  auto& r = label.AddComponent<RectTransform>();
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {-24, 0};
  auto& t = label.AddComponent<Text>();
  t.SetText(text);
  t.fontSize = 20;
  t.color = {1, 1, 1, 1};
  return root;
}

} // namespace rl::app
