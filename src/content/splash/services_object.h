#pragma once
// The object that carries the services for the whole run: the ads controller with the desktop package and
// its cards, and the analytics and push start-up. Any scene may hold one; the first to load keeps it
// across loads, and a later scene's copy removes itself.
namespace rl {
class GameObject;
class Scene;
} // namespace rl

inline constexpr char kServicesObject[] = "Services";

rl::GameObject& BuildServices(rl::Scene& s);
