/*
 * Polls every frame, and the comparison is exact: a child scale of 0.001 still keeps the object.
 */
#include "world/cleanup/DestroyScript.h"

#include "platform/scene.h"

void DestroyScript::Update() {
  if (coin != "coin" || transform().childCount() == 0) return;
  if (transform().GetChild(0)->localScale().x == 0) scene().Destroy(gameObject());
}

void DestroyScript::Bind(rl::Binder<DestroyScript>& b) { b.field("coin", &DestroyScript::coin); }
