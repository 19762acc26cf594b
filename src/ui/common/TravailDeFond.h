// A long piece of engine work run on a thread of its own while the window's thread goes on
// running its events (repaints, the progress bars' clock), so that the window never freezes
// on a large key. The call returns when the work is done, with its exceptions passed on: for
// the caller it reads as a plain call.
//
// The work must not touch widgets. The window's events run meanwhile, so the caller keeps its
// commands from acting on what the work reads or writes (the user's input can be held back
// until the end, see `Saisies`).
#pragma once

#include <functional>

namespace arbolys::ui {

enum class Saisies {
  Traitees,  // clicks and keys act during the work (the caller has blocked what must wait)
  Differees  // clicks and keys wait until the work is done
};

// Runs `travail` on a worker thread and the window's events on this one until it ends;
// rethrows what `travail` threw. Without an application object, runs `travail` here.
void executerEnFond(const std::function<void()>& travail, Saisies saisies = Saisies::Differees);

// From the worker thread of executerEnFond: runs `f` on the window's thread and waits for it
// (a question to the user, a view to bring up to date). Called on the window's thread, runs
// `f` at once. Rethrows what `f` threw.
void executerSurFilFenetre(const std::function<void()>& f);

}  // namespace arbolys::ui
