#pragma once

#include <QByteArray>
#include <QString>

namespace falblok::test {

// Turns the history at `path`, of this build's schema, into one of the first schema, as
// the first release wrote it: without what later versions added. False when it cannot.
bool MakeFirstSchema(const QString& path);

// Makes a history of 50 games at `path`, then scrambles every page but the first two
// (the header and schema, and the recordings' root): the file still opens as a history,
// and storing a game finds the games' pages damaged. Its bytes.
QByteArray DamagedHistory(const QString& path);

}  // namespace falblok::test
