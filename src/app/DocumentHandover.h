#pragma once
// A document opened while Velnora already runs on the same data folder goes
// to the running copy instead of being dropped with the second start.
//
// The running copy listens on a local socket named after its data folder
// (two homes never share one), open to this user only. A second copy sends
// the document's path (UTF-8, nothing else) and ends:
//   running copy:  belgeAlıcısınıBaşlat(&giriş, [](const QString& yol) { ... });
//   second copy:   belgeyiÇalışanKopyayaVer(yol);

#include <QString>

#include <functional>

class QObject;

namespace velnora::app {

// The socket's name for the current data folder.
QString belgeSoketiAdı();

// Listens for documents, the server a child of `sahibi`. `alındı` gets each
// path received. False when the socket cannot be opened (the program goes
// on without it).
bool belgeAlıcısınıBaşlat(QObject* sahibi, std::function<void(const QString& yol)> alındı);

// Sends the path to the copy running on this data folder; false when none
// answers or the path did not go through.
bool belgeyiÇalışanKopyayaVer(const QString& yol);

}  // namespace velnora::app
