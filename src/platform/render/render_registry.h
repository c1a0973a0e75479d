#pragma once
// What a scene draws, kept as its cameras, shapes, particle systems and canvases are enabled and disabled,
// so that no frame searches the scene for them. Platform sources only.
#include <vector>

#include "platform/scene.h"

namespace rl {

class Camera;
class Canvas;
class ParticleSystem;
class ShapeRenderer;

class RenderRegistry final : public SceneSystem {
public:
  explicit RenderRegistry(Scene& scene) : scene_(scene) {}
  [[nodiscard]] static RenderRegistry& Of(Scene& scene) { return scene.system<RenderRegistry>(); }

  void Add(Camera& c);
  void Remove(Camera& c);
  void Add(ShapeRenderer& s);
  void Remove(ShapeRenderer& s);
  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);
  void Add(Canvas& c);
  void Remove(Canvas& c);

  // Live components of this scene, in no particular order; objects waiting for their end-of-frame
  // destruction are still listed (callers skip them).
  [[nodiscard]] const std::vector<Camera*>& cameras();
  [[nodiscard]] const std::vector<ShapeRenderer*>& shapes();
  [[nodiscard]] const std::vector<ParticleSystem*>& particleSystems();
  [[nodiscard]] const std::vector<Canvas*>& canvases();

private:
  /// Once the scene is awake, its live renderers are taken in one search (objects kept from the last
  /// scene arrive without being enabled again); enables and disables keep the lists after that.
  void EnsureListed();
  template <class T>
  void ListLive(std::vector<T*>& list);
  template <class T>
  void Enabled(std::vector<T*>& list, T& c);
  template <class T>
  void Disabled(std::vector<T*>& list, T& c);
  template <class T>
  static void Insert(std::vector<T*>& list, T& c);
  template <class T>
  static void Erase(std::vector<T*>& list, T& c);

  Scene& scene_;
  bool listed_ = false;
  std::vector<Camera*> cameras_;
  std::vector<ShapeRenderer*> shapes_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Canvas*> canvases_;
};

} // namespace rl
