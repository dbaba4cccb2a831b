// Lets the game start while this panel has no source yet. Goes when it has.
extern "C" {
[[gnu::weak]] void* _ZTIN5ember8BeStrongE[3];
}
