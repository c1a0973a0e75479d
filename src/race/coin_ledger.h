#pragma once
// What one run has paid into the wallet. Several handlers may credit a run (the finish of a race, a won
// mission, doubling, each way of leaving); each asks the ledger to settle what the run is owed, and the
// ledger credits only what has not been credited yet, so a run is paid exactly once whichever runs first.

class CoinLedger {
public:
  /// Credits what the run is owed beyond what it was already paid: `runCoins` (the run's own coins) plus
  /// the doubling bonus once taken. Returns the coins credited now (0 when nothing more is owed).
  long long Settle(int runCoins);
  /// Doubles the run's coins as of now, once per run: the bonus equals `runCoins` and is credited at once
  /// with whatever else the run is owed. False (and nothing credited) when the run was doubled already.
  bool Double(int runCoins);

  /// What the run is still owed beyond what it was paid, with the doubling bonus once taken.
  [[nodiscard]] long long Outstanding(int runCoins) const;
  [[nodiscard]] bool doubled() const { return doubled_; }
  /// Coins this run has put into the wallet so far.
  [[nodiscard]] long long credited() const { return credited_; }

private:
  long long credited_ = 0;
  long long bonus_ = 0;
  bool doubled_ = false;
};
