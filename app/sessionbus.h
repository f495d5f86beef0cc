// A session bus that cannot be there, told as such before the window
// shows. Qt's accessibility bridge asks for the session bus while the
// window is built, and where none is named libdbus would start a program
// to look for one, which the first frame waits for. When that program
// (dbus-launch) is not installed either, the search can only fail, and it
// is spared: for the window's start only, the bus's address is one that
// fails at once. A bus that can be found is looked for as before.
#pragma once

// Before the application: true when no session bus can be found, and the
// bridge is to be told so.
bool ShortenMissingSessionBus();
// Once the window has shown: the environment as it was.
void RestoreSessionBusAddress();
