// expect: OnPointerClick
// A run point declared with the wrong signature would never be called: it must not compile.
#include "platform/binder.h"

struct Wrong : rl::Component {
  void OnPointerClick(int) {}
};

const rl::TypeInfo& info = rl::TypeOf<Wrong>();
