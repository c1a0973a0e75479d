/*
 * Open refills the rows from the replay hooks and remembers each shown file, and WatchRow later
 * looks the pressed row up in that memory. Both hooks may be unset: the list is then empty and a
 * press does nothing.
 */
#include "menu/replay_list.h"

#include "foundation/replay_hooks.h"

void replay_list::Open() {
  if (panel) panel->SetActive(true);
  const std::vector<replay_hooks::Listed> kept =
      replay_hooks::list ? replay_hooks::list() : std::vector<replay_hooks::Listed>{};
  files_.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    rl::GameObject* row = rows[i];
    if (!row) continue;
    // With 3 replays and 5 rows, rows 0 to 2 show and the rest hide; replays beyond the last row
    // are not listed.
    row->SetActive(i < kept.size());
    if (i >= kept.size()) continue;
    files_.push_back(kept[i].file);
    if (auto* t = row->GetComponentInChildren<rl::Text>()) t->SetText(kept[i].label);
  }
  if (emptyText) emptyText->gameObject().SetActive(kept.empty());
}

void replay_list::Close() {
  if (panel) panel->SetActive(false);
}

void replay_list::WatchRow(int index) {
  // Before the first Open files_ is empty, so every index is refused.
  if (index < 0 || static_cast<size_t>(index) >= files_.size() || !replay_hooks::watchFile) return;
  replay_hooks::watchFile(files_[static_cast<size_t>(index)]);
}

void replay_list::Bind(rl::Binder<replay_list>& b) {
  b.field("panel", &replay_list::panel)
      .field("rows", &replay_list::rows)
      .field("emptyText", &replay_list::emptyText)
      .handler("Open", &replay_list::Open)
      .handler("Close", &replay_list::Close)
      .handler("WatchRow", &replay_list::WatchRow);
}
