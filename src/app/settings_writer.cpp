#include "app/settings_writer.h"

#include "model/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

std::optional<QString> WriteSettingsFile(const QString& path, const std::function<void(QSettings&)>& write,
                                         const QByteArray& leading) {
    const QString target = QFileInfo(path).absoluteFilePath();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return "Cannot write " + target + ": no scratch folder (" + scratch.errorString() + ")";
    // Only a regular file holds settings worth keeping (a device would read forever), and only
    // one that QSettings can parse; otherwise the settings start afresh. Each try gets its own
    // name, as QSettings caches what it parsed per path.
    QString composedPath = scratch.filePath("fresh.ini");
    if (QFileInfo(target).isFile() && QFile::copy(target, scratch.filePath("kept.ini"))) {
        QSettings old(scratch.filePath("kept.ini"), QSettings::IniFormat);
        (void)old.allKeys(); // the file is parsed on first use, and only then is its status known
        if (old.status() == QSettings::NoError) composedPath = old.fileName();
    }
    QByteArray bytes;
    {
        QSettings ini(composedPath, QSettings::IniFormat);
        write(ini);
        ini.sync();
        QFile composed(composedPath);
        if (ini.status() != QSettings::NoError || !composed.open(QIODevice::ReadOnly))
            return "Cannot write " + target + ": the settings could not be composed";
        bytes = leading + composed.readAll();
    }
    const QByteArray local = QFile::encodeName(target);
    if (auto failure = dw::WriteFileAtomically(std::string(local.constData(), std::size_t(local.size())),
                                               std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return QString::fromLocal8Bit(failure->Line().c_str());
    return std::nullopt;
}
