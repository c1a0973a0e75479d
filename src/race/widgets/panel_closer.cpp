/*
 * Deactivates its own object when the bound Close handler is called.
 */
#include "race/widgets/panel_closer.h"

void PanelCloser::Close() { gameObject().SetActive(false); }
void PanelCloser::Bind(rl::Binder<PanelCloser>& b) { b.handler("Close", &PanelCloser::Close); }
