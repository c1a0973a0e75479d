// Child process for the save store kill test: keeps writing until it is killed
// and acknowledges each step on stdout only after its writes have returned.
// Step i writes int key "k<i>" = i, string key "s<i>", then "next" = i + 1, so a
// restarted writer carries on where the file says it stopped.
#include <cstdio>
#include <string>

#include "platform/save_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <store file>\n", argv[0]);
    return 2;
  }
  rl::SaveStore store{argv[1]};
  if (store.file().empty() || store.recovered()) return 3;  // the parent checks the file, not a stand-in
  for (int i = store.GetInt("next");; ++i) {
    const std::string n = std::to_string(i);
    store.SetInt("k" + n, i);
    store.SetString("s" + n, "step " + n + " çğış");
    store.SetInt("next", i + 1);
    std::printf("%d\n", i);
    std::fflush(stdout);
  }
}
