#pragma once
// What the word processor's hand-off of a released document could not do: save it in the drafts
// folder (the folder and the reason are named), or show a saved one on the desktop (its full path is
// named). The user is told at once where the output procedure looks, else from the message loop, so
// that a document released by a failing run is reported too.

namespace composer {

// Starts listening to the word processor's hand-off; called once at start-up.
void watchHandOffs();

// Shows the message for every document that could not be saved or shown since the last call. True when
// there was one: the form that made it then stays on screen.
bool reportHandOffFaults();

} // namespace composer
