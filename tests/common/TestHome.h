// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test runs in its own temporary data folder and settings file:
// nothing touches the real home. Create one TestHome before anything reads
// settings or paths (e.g. as the first member of the test class, or in
// initTestCase()).

#include "shell/DataPaths.h"

#include <QSettings>
#include <QTemporaryDir>

namespace velnora::test {

class TestHome {
public:
    TestHome() {
        qputenv("VELNORA_HOME", dir_.path().toUtf8());
        velnora::shell::anaKlasörüBelirle(dir_.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("ayarlar")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("ayarlar")));
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toUtf8());
        // The desktop registration puts templates in ~/Templates.
        qputenv("HOME", dir_.filePath(QStringLiteral("home")).toUtf8());
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace velnora::test
