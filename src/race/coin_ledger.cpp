/*
 * Works out what a run is owed and pays the difference into the wallet.
 */
#include "race/coin_ledger.h"

#include "foundation/prefs.h"

long long CoinLedger::Outstanding(int runCoins) const {
  const long long owed = static_cast<long long>(runCoins > 0 ? runCoins : 0) + bonus_;
  // With 100 credited, a later count of 80 owes 0, so nothing is taken back.
  return owed > credited_ ? owed - credited_ : 0;
}

long long CoinLedger::Settle(int runCoins) {
  const long long due = Outstanding(runCoins);
  if (due <= 0) return 0;
  prefs::AddMoney(due);
  credited_ += due;
  return due;
}

bool CoinLedger::Double(int runCoins) {
  if (doubled_) return false;
  doubled_ = true;
  bonus_ = runCoins > 0 ? runCoins : 0;
  Settle(runCoins);
  return true;
}
