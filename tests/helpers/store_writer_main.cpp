// Child process for the save store kill tests: keeps writing until it is
// killed and acknowledges each step on stdout only after its writes have
// returned.
//
// store_writer <file>: step i writes int key "k<i>" = i, string key "s<i>",
// then "next" = i + 1, one call each, so a restarted writer carries on where
// the file says it stopped.
//
// store_writer <file> batch: step i writes, in one batch, the same keys every
// time (store_writer.h): ints "b<j>" = i, strings "t<j>" = BatchText(i), and
// "next" = i + 1. A batch cut in half would leave keys that disagree.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/save_store.h"
#include "store_writer.h"

namespace {

using rl::test::BatchText;
using rl::test::kBatchInts;
using rl::test::kBatchStrings;

int WriteSingles(rl::SaveStore& store) {
  for (int i = store.GetInt("next");; ++i) {
    const std::string n = std::to_string(i);
    store.SetInt("k" + n, i);
    store.SetString("s" + n, "step " + n + " çğış");
    store.SetInt("next", i + 1);
    std::printf("%d\n", i);
    std::fflush(stdout);
  }
}

int WriteBatches(rl::SaveStore& store) {
  std::vector<std::string> keys;
  for (int j = 0; j < kBatchInts; ++j) keys.push_back("b" + std::to_string(j));
  for (int j = 0; j < kBatchStrings; ++j) keys.push_back("t" + std::to_string(j));
  std::vector<rl::StoreWrite> batch;
  for (int i = store.GetInt("next");; ++i) {
    const std::string text = BatchText(i);
    batch.clear();
    for (int j = 0; j < kBatchInts; ++j) batch.push_back({keys[j], i});
    for (int j = 0; j < kBatchStrings; ++j) batch.push_back({keys[kBatchInts + j], std::string_view(text)});
    batch.push_back({"next", i + 1});
    store.SetBatch(batch);
    std::printf("%d\n", i);
    std::fflush(stdout);
  }
}

} // namespace

int main(int argc, char** argv) {
  const bool batches = argc == 3 && std::string_view(argv[2]) == "batch";
  if (argc != 2 && !batches) {
    std::fprintf(stderr, "usage: %s <store file> [batch]\n", argv[0]);
    return 2;
  }
  rl::SaveStore store{argv[1]};
  if (store.file().empty() || store.recovered()) return 3; // the parent checks the file, not a stand-in
  return batches ? WriteBatches(store) : WriteSingles(store);
}
