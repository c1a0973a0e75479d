#include "race/coin_ledger.h"

#include "foundation/prefs.h"

long long CoinLedger::Settle(int runCoins) {
  const long long owed = static_cast<long long>(runCoins > 0 ? runCoins : 0) + bonus_;
  const long long due = owed - credited_;
  if (due <= 0) return 0;
  prefs::AddMoney(due);
  credited_ = owed;
  return due;
}

bool CoinLedger::Double(int runCoins) {
  if (doubled_) return false;
  doubled_ = true;
  bonus_ = runCoins > 0 ? runCoins : 0;
  Settle(runCoins);
  return true;
}
