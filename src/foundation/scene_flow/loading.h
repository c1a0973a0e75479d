#pragma once
// The loading screen of a race: on first activation it reads "oyun_modu" and "Seviye" and loads the
// stage's scene asynchronously, showing the progress as the width of `full` and a percentage in `teext`.
#include "platform/ui.h"

class loading final : public rl::Component {
  RL_COMPONENT(loading)
  rl::Ref<rl::Image> full;
  rl::Ref<rl::Text> teext;

  /// The scene build index of stage `stage` (1 to 35); 0 when the table has none.
  [[nodiscard]] static int SceneOfStage(int stage);

  void Start();
  /// Loads scene `scene` across frames; a scene that does not exist is refused with a log line and the
  /// screen stays.
  rl::Task load(int scene);
  static void Bind(rl::Binder<loading>& b);

private:
  void Show(float progress);
};
