// A writer process killed at random moments: what it had confirmed is kept.
#include "platform/save_store.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "helpers/store_writer.h"
#include "platform/save_store_test_util.h"

extern char** environ;

namespace rl {
namespace {

using namespace rl::test;

// ---------------------------------------------------------------------------
// A writer process killed at random moments never loses an acknowledged write.

#ifdef RIDGELINE_STORE_WRITER

struct Child {
  pid_t pid = -1;
  int out = -1; // read end of its stdout
};

Child SpawnWriter(const fs::path& db, const char* mode) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::string exe = RIDGELINE_STORE_WRITER;
  std::string arg = db.string();
  std::string mode_arg = mode != nullptr ? mode : "";
  char* argv[] = {exe.data(), arg.data(), mode != nullptr ? mode_arg.data() : nullptr, nullptr};
  Child child;
  if (posix_spawn(&child.pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  child.out = fds[0];
  return child;
}

// Reads whatever is available until `deadline` (or EOF when no deadline).
void Drain(int fd, std::string& into, std::optional<std::chrono::steady_clock::time_point> deadline) {
  char buf[4096];
  for (;;) {
    if (deadline) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    }
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    into.append(buf, static_cast<std::size_t>(n));
  }
}

// Runs a writer for `delay`, kills it, and returns the whole lines it printed
// (it may die halfway through printing one).
void RunUntilKilled(const fs::path& db, const char* mode, std::chrono::milliseconds delay, std::string& lines) {
  Child child = SpawnWriter(db, mode);
  ASSERT_GT(child.pid, 0) << "cannot start " << RIDGELINE_STORE_WRITER;
  std::string output;
  Drain(child.out, output, std::chrono::steady_clock::now() + delay);
  ::kill(child.pid, SIGKILL);
  Drain(child.out, output, std::nullopt); // lines written before the kill
  ::close(child.out);
  int status = 0;
  ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with status " << WEXITSTATUS(status);
  lines = output.substr(0, output.rfind('\n') + 1);
}

TEST(SaveStoreKill, AcknowledgedWritesSurviveSigkill) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(Numbered("seed ", seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_ms(0, 300);

  int acknowledged = -1; // highest step any writer has confirmed
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(Numbered("round ", round));
    std::string output;
    ASSERT_NO_FATAL_FAILURE(RunUntilKilled(db, nullptr, std::chrono::milliseconds(delay_ms(rng)), output));
    std::istringstream lines(output);
    int previous = -1;
    for (int step; lines >> step;) {
      if (previous < 0) {
        EXPECT_GT(step, acknowledged) << "writer restarted behind what it had confirmed";
      } else {
        EXPECT_EQ(step, previous + 1);
      }
      previous = step;
    }
    if (previous >= 0) acknowledged = previous;

    SaveStore store(db);
    ASSERT_FALSE(store.recovered()) << "a killed writer left a damaged file";
    ASSERT_FALSE(store.file().empty());
    EXPECT_GT(store.GetInt("next"), acknowledged);
    int missing = 0;
    for (int i = 0; i <= acknowledged; ++i) {
      const std::string n = std::to_string(i);
      if (store.GetInt("k" + n) != i || store.GetString("s" + n) != "step " + n + " çğış") ++missing;
    }
    ASSERT_EQ(missing, 0) << "of " << acknowledged + 1 << " acknowledged steps";
  }
  EXPECT_GT(acknowledged, 100) << "the writer hardly ran; the test proved little";
}

// Every batch writes the same keys with its own step number, so a batch cut
// in half by the kill would leave keys from two steps.
TEST(SaveStoreKill, BatchIsKeptWholeOrNotAtAll) {
  TempDir dir;
  const fs::path db = dir / "progress.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(Numbered("seed ", seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay_ms(0, 300);

  int acknowledged = -1;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(Numbered("round ", round));
    std::string output;
    ASSERT_NO_FATAL_FAILURE(RunUntilKilled(db, "batch", std::chrono::milliseconds(delay_ms(rng)), output));
    std::istringstream lines(output);
    for (int step; lines >> step;) acknowledged = step;

    SaveStore store(db);
    ASSERT_FALSE(store.recovered()) << "a killed writer left a damaged file";
    ASSERT_FALSE(store.file().empty());
    const int last = store.GetInt("next") - 1; // the newest batch the file holds; -1 for none
    EXPECT_GE(last, acknowledged) << "a confirmed batch was lost";
    int wrong = 0;
    for (int j = 0; j < kBatchInts; ++j) {
      const std::string key = Numbered("b", j);
      if (last < 0 ? store.HasKey(key) : store.GetInt(key) != last) ++wrong;
    }
    for (int j = 0; j < kBatchStrings; ++j) {
      const std::string key = Numbered("t", j);
      if (last < 0 ? store.HasKey(key) : store.GetString(key) != BatchText(last)) ++wrong;
    }
    ASSERT_EQ(wrong, 0) << "keys that are not from batch " << last;
  }
  EXPECT_GT(acknowledged, 100) << "the writer hardly ran; the test proved little";
}

#endif // RIDGELINE_STORE_WRITER

} // namespace
} // namespace rl
