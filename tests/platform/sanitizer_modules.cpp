// Under the sanitizers, libraries the tests load stay loaded. Mesa's GL driver is unloaded with the last
// window, and what its globals held then looks leaked to the leak check, in every test that opens a
// window. Kept mapped, the check stays exact for the allocations that are ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
