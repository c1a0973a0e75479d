/*
 * Keeps rewarded pop-ups to one through the shared m_instance: Start claims it when it is empty or
 * destroys the newcomer, and DestroyPopup gives it back. Pop-ups that are not rewarded never touch
 * it. DestroyGoScene is the other way out, covering the scene switch with a copy of the loading
 * pop-up for a random wait.
 */
#include "foundation/scene_flow/popup_manager.h"

#include "foundation/scene_names.h"
#include "platform/engine.h"
#include "platform/random.h"

void PopupManager::Start() {
  if (!m_isRewarded) return;
  PopupManager* open = m_instance->get();
  if (!open)
    m_instance = rl::Ref<PopupManager>(this);
  else if (open != this)
    scene().Destroy(gameObject());
}

void PopupManager::DestroyPopup() {
  // The identity test keeps a duplicate on its way out from clearing the claim of the pop-up that
  // holds it.
  if (m_isRewarded && m_instance->get() == this) m_instance = rl::Ref<PopupManager>();
  scene().Destroy(gameObject());
}

rl::Task PopupManager::DestroyGoScene(std::string sceneName) {
  if (rl::GameObject* tpl = m_LoadingPopup.get()) {
    rl::GameObject* canvas = scene().Find(names::Canvas);
    rl::GameObject& copy = scene().Instantiate(*tpl, canvas ? &canvas->transform() : nullptr);
    copy.SetActive(true);
  }
  // Drawn anew on each call, so a value bound to the field does not set the wait.
  m_WaitLoad = rl::Random::Range(2.5f, 5.0f);
  co_await rl::WaitForSeconds(m_WaitLoad);
  // "At once" is the frame boundary: nothing is replaced in the middle of a frame.
  rl::SceneManager::LoadScene(sceneName);
  scene().Destroy(gameObject());
}

void PopupManager::Bind(rl::Binder<PopupManager>& b) {
  b.field("m_isRewarded", &PopupManager::m_isRewarded)
      .field("m_LoadingPopup", &PopupManager::m_LoadingPopup, rl::Null::Allowed)
      .field("m_WaitLoad", &PopupManager::m_WaitLoad)
      .field("m_Completed", &PopupManager::m_Completed, rl::Null::Allowed)
      .field("m_Failed", &PopupManager::m_Failed, rl::Null::Allowed)
      .field("m_GainedText", &PopupManager::m_GainedText, rl::Null::Allowed)
      .handler("DestroyPopup", &PopupManager::DestroyPopup)
      .handler("DestroyGoScene", &PopupManager::DestroyGoScene);
}
