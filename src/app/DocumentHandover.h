// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document opened while Velnora already runs on the same data folder goes
// to the running copy instead of being dropped with the second start.
//
// The running copy listens on a local socket named after its data folder
// (two homes never share one), in the user's own run-time folder
// (shell::özelÇalışmaKlasörü: never a shared one like /tmp, where another
// user could take the name first and receive our paths). A second copy sends
// the document's path (UTF-8, nothing else) and ends:
//   running copy:  belgeAlıcısınıBaşlat(&giriş, [](const QString& yol) { ... });
//                  ... belgeAlıcısınıKapat();   // at exit: the socket goes
//   second copy:   belgeyiÇalışanKopyayaVer(yol);
// A received path is only a name: the receiver opens it through
// shell::belgeOku, which reads regular files of sane size only.

#include <QString>

#include <functional>

class QObject;

namespace velnora::app {

// The socket's full path for the current data folder; empty when the user
// has no run-time folder of their own (then no document is handed over).
QString belgeSoketiAdı();

// Listens for documents, the server a child of `sahibi`. `alındı` gets each
// path received. A socket file left by a copy that died (nothing answers on
// it) is replaced; one that answers is left alone. False when the socket
// cannot be opened (the program goes on without it).
bool belgeAlıcısınıBaşlat(QObject* sahibi, std::function<void(const QString& yol)> alındı);
// Stops listening and removes the socket file; nothing when none listens.
// Called at exit (and safe to call more than once).
void belgeAlıcısınıKapat();

// Sends the path to the copy running on this data folder; false when none
// answers or the path did not go through.
bool belgeyiÇalışanKopyayaVer(const QString& yol);

}  // namespace velnora::app
