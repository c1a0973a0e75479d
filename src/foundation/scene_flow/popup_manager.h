#pragma once
// A pop-up's own manager: rewarded pop-ups open one at a time; the pop-up's controls close it or switch
// scene behind a loading pop-up.
#include <string>

#include "platform/class_field.h"
#include "platform/ui.h"

class PopupManager final : public rl::Component {
  RL_COMPONENT(PopupManager)
  /// The rewarded pop-up open now. A weak reference: a pop-up destroyed by a scene switch or a load no
  /// longer counts, so the next one may open.
  static inline rl::ClassField<rl::Ref<PopupManager>> m_instance{};

  bool m_isRewarded = false;
  rl::Ref<rl::GameObject> m_LoadingPopup;
  float m_WaitLoad = 0;
  rl::Ref<rl::GameObject> m_Completed;
  rl::Ref<rl::GameObject> m_Failed;
  rl::Ref<rl::Text> m_GainedText;

  void Start();
  void DestroyPopup();
  rl::Task DestroyGoScene(std::string scene);
  static void Bind(rl::Binder<PopupManager>& b);
};
